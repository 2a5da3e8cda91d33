/*
 * The form for a tax area and the list of its taxes. Typed text goes straight to the bloc's area
 * edit state, and the page listens to that state for the level, the taxes and the errors. The
 * level (state, county or city) decides which rows are visible. The text fields are filled once
 * from the area given to the constructor and are not rewritten by later updates, apart from being
 * emptied when their level is removed. Taxes are added, picked and opened on further pages pushed
 * to the navigator.
 */
#include "pages/taxes/EditTaxAreaPage.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "blocs/taxes/TaxesBloc.h"
#include "pages/taxes/EditTaxPage.h"
#include "pages/taxes/TaxPanelHeader.h"
#include "ui/Navigator.h"
#include "ui/inputs/AppTextField.h"
#include "ui/pickers/TaxesPicker.h"
#include "ui/theme/ZizidTheme.h"

namespace olp {

namespace {

// No list at all means no error, the same as an empty list.
bool hasError(const std::optional<TaxAreaErrorList>& errors, TaxAreaErrors error)
{
    return errors && std::find(errors->begin(), errors->end(), error) != errors->end();
}

// An empty optional clears the field's error, so the result can go to setErrorText in both cases.
std::optional<QString> errorIf(bool wrong, const char* text)
{
    return wrong ? std::optional<QString>(QString::fromUtf8(text)) : std::nullopt;
}

// Puts the cursor behind the last character, so typing continues the text. The field may come
// without a line edit, and then just the text is set.
void putText(AppTextField* field, const QString& text)
{
    field->setText(text);
    if (field->lineEdit())
        field->lineEdit()->setCursorPosition(static_cast<int>(text.size()));
}

// A tax of the area: its code and "(description)", the remove button, a tap opens it.
class TaxCell : public QWidget {
public:
    // The tax must not be null: its code is read here and the tap dereferences it.
    TaxCell(std::shared_ptr<TaxesBloc> bloc, const UITaxPtr& tax, QWidget* parent = nullptr) : QWidget(parent), bloc_(std::move(bloc)), tax_(tax)
    {
        setObjectName(QStringLiteral("taxCell"));
        setCursor(Qt::PointingHandCursor);
        auto* col = new QVBoxLayout(this);
        col->setContentsMargins(0, 0, 0, 0);
        col->setSpacing(0);
        auto* row = new QHBoxLayout();
        row->setContentsMargins(4, 8, 4, 8);
        QString text = tax->code;
        // Code "A1" with description "Food" reads "A1 (Food)"; without a description the brackets
        // are left out.
        if (!tax->description.isEmpty())
            text += QStringLiteral(" (") + tax->description + QLatin1Char(')');
        auto* label = ZizidTheme::label(text, ZizidTheme::bodyText(15, 400, Qt::black));
        label->setObjectName(QStringLiteral("taxCellText"));
        row->addWidget(label, 1);
        // The remove handler holds weak pointers, so it does not prolong the life of the tax or
        // the bloc; if either is gone, the click does nothing.
        std::weak_ptr<UITax> weak = tax;
        std::weak_ptr<TaxesBloc> weakBloc = bloc_;
        row->addWidget(taxRemoveButton([weak, weakBloc]() {
            auto t = weak.lock();
            auto b = weakBloc.lock();
            if (t && b)
                b->areaEdit().deleteTaxFromTaxArea(t);
        }));
        col->addLayout(row);
        auto* line = new QWidget();
        line->setFixedHeight(1);
        line->setStyleSheet(QStringLiteral("background: #E0E0E0;"));
        col->addWidget(line);
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        // Counts as a tap just when the left button is released inside the cell, so pressing and
        // dragging away cancels it.
        if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint()))
            return;
        // The tax is selected in the bloc before its page is built and pushed.
        bloc_->taxEdit().selectTaxToEdit(*tax_);
        if (auto* nav = Navigator::of(this))
            nav->push(new EditTaxPage(bloc_, tax_));
    }

private:
    std::shared_ptr<TaxesBloc> bloc_;
    UITaxPtr tax_;
};

} // namespace

// A missing area gets the state title, as does any level other than county and city.
QString EditTaxAreaPage::titleFor(const UITaxAreaPtr& area)
{
    if (area && area->taxType == TaxType::county)
        return QStringLiteral("County Tax");
    if (area && area->taxType == TaxType::city)
        return QStringLiteral("City Tax");
    return QStringLiteral("State Tax");
}

// The order matters: widgets first, then the texts of the given area, then the listeners, because
// showArea and the error listener use the widgets without null checks.
EditTaxAreaPage::EditTaxAreaPage(std::shared_ptr<TaxesBloc> bloc, UITaxAreaPtr area, QWidget* parent) : QWidget(parent), bloc_(std::move(bloc))
{
    setObjectName(QStringLiteral("editTaxAreaPage"));
    // The handlers below take this weak pointer and lock it on each call, so they do not keep the
    // bloc alive.
    std::weak_ptr<TaxesBloc> weak = bloc_;
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea();
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* content = new QWidget();
    auto* col = new QVBoxLayout(content);
    col->setContentsMargins(16, 16, 16, 16);
    col->setSpacing(10);

    // Makes a field whose edits call the given member function of the area edit state. The helper
    // captures by reference and is used within the constructor only, while the change handler
    // copies what it needs because it runs later.
    auto field = [&](const char* label, const char* name, AppTextInputAction action, void (TaxAreaEditState::*change)(const QString&)) {
        AppTextFieldOptions o;
        o.labelText = QString::fromUtf8(label);
        o.textInputAction = action;
        o.onChanged = [weak, change](const QString& t) {
            if (auto b = weak.lock())
                (b->areaEdit().*change)(t);
        };
        auto* f = new AppTextField(o);
        f->setObjectName(QString::fromUtf8(name));
        return f;
    };
    code_ = field("Code", "taxAreaCode", AppTextInputAction::next, &TaxAreaEditState::changeTaxAreaCode);
    description_ = field("Description", "taxAreaDescription", AppTextInputAction::next, &TaxAreaEditState::changeTaxAreaDescription);
    state_ = field("State", "taxAreaState", AppTextInputAction::next, &TaxAreaEditState::changeTaxAreaState);
    county_ = field("County", "taxAreaCounty", AppTextInputAction::next, &TaxAreaEditState::changeTaxAreaCounty);
    city_ = field("City", "taxAreaCity", AppTextInputAction::done, &TaxAreaEditState::changeTaxAreaCity);
    connect(code_->lineEdit(), &QLineEdit::returnPressed, this, [this]() { description_->editor()->setFocus(); });
    connect(description_->lineEdit(), &QLineEdit::returnPressed, this, [this]() { state_->editor()->setFocus(); });
    // Enter moves on only if the county row is shown, since a hidden field cannot take the focus.
    // countyRow_ is assigned further down, but it is read when the key is pressed, not here.
    connect(state_->lineEdit(), &QLineEdit::returnPressed, this, [this]() {
        if (countyRow_->isVisible())
            county_->editor()->setFocus();
    });
    connect(county_->lineEdit(), &QLineEdit::returnPressed, this, [this]() {
        if (cityRow_->isVisible())
            city_->editor()->setFocus();
    });
    col->addWidget(code_);
    col->addWidget(description_);
    col->addWidget(state_);
    // Wraps a field with a remove button that sets the area back to the level given in "to".
    auto withRemove = [weak](AppTextField* f, TaxType to) {
        auto* row = new QWidget();
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        line->addWidget(f, 1);
        line->addWidget(taxRemoveButton([weak, to]() {
            if (auto b = weak.lock())
                b->areaEdit().changeTaxAreaTaxType(to);
        }));
        return row;
    };
    // Removing a row means going one level up: the county button leads to state, which hides the
    // city row too, and the city button leads to county.
    countyRow_ = withRemove(county_, TaxType::state);
    cityRow_ = withRemove(city_, TaxType::county);
    col->addWidget(countyRow_);
    col->addWidget(cityRow_);
    // The cast is unchecked, so taxAddButton has to return a real QPushButton.
    addLevel_ = static_cast<QPushButton*>(taxAddButton(QStringLiteral("Add Tax County"), [weak]() {
        auto b = weak.lock();
        if (!b)
            return;
        // The level is read at the click: from state the area goes to county, otherwise to city.
        // At city level showArea hides the button.
        const auto edited = b->areaEdit().taxAreaToEdit().valueOr(nullptr);
        b->areaEdit().changeTaxAreaTaxType(edited && edited->taxType == TaxType::state ? TaxType::county : TaxType::city);
    }));
    addLevel_->setObjectName(QStringLiteral("taxAreaAddLevel"));
    col->addWidget(addLevel_);

    col->addWidget(ZizidTheme::label(QStringLiteral("Taxes:"), ZizidTheme::bodyText(15, 600, Qt::black)));
    taxes_ = new QVBoxLayout();
    taxes_->setSpacing(0);
    col->addLayout(taxes_);
    noTaxes_ = ZizidTheme::label(QStringLiteral("Add at least one tax"), ZizidTheme::bodyText(13, 400, QColor(ZizidTheme::kBrand)));
    noTaxes_->setObjectName(QStringLiteral("taxAreaNoTaxes"));
    noTaxes_->setVisible(false);
    col->addWidget(noTaxes_);
    // The new tax is started in the bloc first, then its page is pushed with a null tax, as there
    // is no existing one to show.
    auto* addTax = taxAddButton(QStringLiteral("Add Tax"), [this, weak]() {
        if (auto b = weak.lock())
            b->taxEdit().createNewTax();
        if (auto* nav = Navigator::of(this))
            nav->push(new EditTaxPage(bloc_, nullptr));
    });
    addTax->setObjectName(QStringLiteral("taxAreaAddTax"));
    col->addWidget(addTax);
    auto* selectTax = taxAddButton(QStringLiteral("Select Tax"), [this, weak]() {
        auto b = weak.lock();
        if (!b)
            return;
        // Collects the ids of the taxes the area has at the time of the click and hands them to
        // the picker.
        std::vector<int> held;
        if (const auto edited = b->areaEdit().taxAreaToEdit().valueOr(nullptr))
            for (const auto& t : edited->taxes)
                held.push_back(t->id);
        auto* picker = new TaxesPicker([weak](const UITaxPtr& tax) {
            if (auto bl = weak.lock())
                bl->areaEdit().addExitingTaxToTaxArea(tax);
        },
                                       held);
        if (auto* nav = Navigator::of(this))
            nav->push(picker);
    });
    selectTax->setObjectName(QStringLiteral("taxAreaSelectTax"));
    col->addWidget(selectTax);
    col->addStretch(1);
    scroll->setWidget(content);
    outer->addWidget(scroll);

    // Without an area the fields stay empty.
    if (area) {
        putText(code_, area->code);
        putText(description_, area->description);
        putText(state_, area->state);
        putText(county_, area->county);
        putText(city_, area->city);
    }

    // A null area is ignored, so the page keeps what it last showed.
    bloc_->areaEdit().taxAreaToEdit().listen(this, [this](const UITaxAreaPtr& edited) {
        if (edited)
            showArea(edited);
    });
    // All five marks are set on every report, so those missing from the new list disappear.
    bloc_->areaEdit().taxAreaErrors().listen(this, [this](const std::optional<TaxAreaErrorList>& errors) {
        code_->setErrorText(errorIf(hasError(errors, TaxAreaErrors::wrongCode), "Wrong code"));
        state_->setErrorText(errorIf(hasError(errors, TaxAreaErrors::wrongState), "Wrong State"));
        county_->setErrorText(errorIf(hasError(errors, TaxAreaErrors::wrongCounty), "Wrong County"));
        city_->setErrorText(errorIf(hasError(errors, TaxAreaErrors::wrongCity), "Wrong City"));
        noTaxes_->setVisible(hasError(errors, TaxAreaErrors::noTaxes));
    });
}

// Returns the cells in the order shown. They belong to the page and are replaced at the next
// showArea, so the list must not be kept.
QList<QWidget*> EditTaxAreaPage::taxCells() const
{
    QList<QWidget*> out;
    for (int i = 0; i < taxes_->count(); ++i)
        if (auto* w = taxes_->itemAt(i)->widget())
            out << w;
    return out;
}

// Adapts the rows to the area's level and rebuilds the tax cells. It does not copy the area's
// texts into the fields, so typing is not overwritten by the update it causes.
void EditTaxAreaPage::showArea(const UITaxAreaPtr& area)
{
    const TaxType level = area->taxType;
    // A field whose level was removed starts empty when it is added again, as the area's
    // value does.
    if (shownLevel_ && *shownLevel_ != level) {
        // Going from city to state empties both fields; going from city to county empties the city
        // and keeps the county. On the first call shownLevel_ is unset, so the texts filled in by
        // the constructor are left alone.
        if (level == TaxType::state)
            county_->setText(QString());
        if (level != TaxType::city)
            city_->setText(QString());
    }
    // Stored after the comparison above, which needs the previous level.
    shownLevel_ = level;
    // State level shows neither row, county level the county row, city level both. The add button
    // offers the next level down and vanishes at city.
    countyRow_->setVisible(level != TaxType::state);
    cityRow_->setVisible(level == TaxType::city);
    addLevel_->setVisible(level != TaxType::city);
    addLevel_->setText(level == TaxType::state ? QStringLiteral("Add Tax County") : QStringLiteral("Add Tax City"));

    // takeAt returns null once the layout is empty, which ends the loop. The widget is released
    // separately and later, because this update may come from a click inside the very cell being
    // removed.
    while (auto* item = taxes_->takeAt(0)) {
        if (auto* w = item->widget())
            w->deleteLater();
        delete item;
    }
    for (const auto& tax : area->taxes)
        taxes_->addWidget(new TaxCell(bloc_, tax));
}

} // namespace olp
