#include "pages/settings/PrekitZonePage.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "blocs/products/PrekitZonesState.h"
#include "blocs/products/ProductPickersState.h"
#include "blocs/products/ProductsBloc.h"
#include "pages/settings/PrekitZoneNamePage.h"
#include "pages/settings/PrekitZoneRules.h"
#include "ui/Alerts.h"
#include "ui/EditDialog.h"
#include "ui/ErrorSentenceRules.h"
#include "ui/Navigator.h"
#include "ui/ZizidAppBar.h"
#include "ui/pickers/ProductsPicker.h"
#include "ui/theme/ZizidTheme.h"

namespace olp {

using namespace Qt::StringLiterals;

namespace {

QString prekitIconButtonStyle()
{
    return ZizidTheme::themed(u"QPushButton { border: none; color: $brand; font-size: 18px; padding: 4px 8px; background: transparent; }"_s);
}

// One zone: its text, or a field while renaming, with the rename and delete buttons.
class ZoneRow : public QWidget {
public:
    ZoneRow(std::shared_ptr<ProductsBloc> bloc, const QString& zone, QWidget* parent = nullptr) : QWidget(parent), bloc_(std::move(bloc)), zone_(zone)
    {
        setObjectName(u"prekitZoneRow"_s);
        auto* line = new QHBoxLayout(this);
        line->setContentsMargins(12, 6, 12, 6);
        label_ = new QLabel(zone);
        line->addWidget(label_, 1);
        field_ = new QLineEdit();
        field_->setPlaceholderText(zone);
        field_->hide();
        line->addWidget(field_, 1);
        edit_ = new QPushButton(u"\u270E"_s);
        edit_->setToolTip(u"Rename"_s);
        edit_->setStyleSheet(prekitIconButtonStyle());
        line->addWidget(edit_);
        auto* del = new QPushButton(u"\u2716"_s);
        del->setToolTip(u"Delete"_s);
        del->setStyleSheet(prekitIconButtonStyle());
        line->addWidget(del);
        connect(edit_, &QPushButton::clicked, this, [this]() { saveStep(); });
        connect(field_, &QLineEdit::returnPressed, this, [this]() { saveStep(); });
        connect(del, &QPushButton::clicked, this, [this]() {
            auto bloc = bloc_;
            const QString zone = zone_;
            showKindErrorDialog(this, u"Delete Prekit Zone - "_s + zone + u" from all products"_s, false, std::nullopt,
                                [bloc, zone]() { bloc->prekitZones().removeKind(zone); });
        });
    }

private:
    void saveStep()
    {
        if (!editing_) {
            field_->clear();
            setEditing(true);
            field_->setFocus();
            return;
        }
        const QString text = field_->text();
        setEditing(false);
        if (const QString error = prekitZoneNameError(text); !error.isEmpty()) {
            showKindErrorDialog(this, error);
            return;
        }
        QPointer<ZoneRow> self = this;
        bloc_->prekitZones().renameKide(zone_, text).then([self, text](const std::optional<PrekitZoneErro>& error) {
            if (!self || !error)
                return;
            // A failure of the write reads as one sentence with its text behind "Details",
            // and the typed name is back in its field for another try; the products the zone
            // could not take are listed as before.
            if (errorsentence::fromText(error->fullText)) {
                self->setEditing(true);
                self->field_->setText(text);
                showErrorDialog(error->fullText, self, QStringLiteral("The zone could not be renamed"));
            } else {
                showKindErrorDialog(self, error->errorText, false, error->listProdError);
            }
        });
    }

    void setEditing(bool on)
    {
        editing_ = on;
        label_->setVisible(!on);
        field_->setVisible(on);
        edit_->setText(on ? u"\u2713"_s : u"\u270E"_s);
    }

    std::shared_ptr<ProductsBloc> bloc_;
    QString zone_;
    QLabel* label_ = nullptr;
    QLineEdit* field_ = nullptr;
    QPushButton* edit_ = nullptr;
    bool editing_ = false;
};

} // namespace

PrekitZonePage::PrekitZonePage(std::shared_ptr<ProductsBloc> bloc, bool withBar, QWidget* parent) : QWidget(parent), bloc_(std::move(bloc))
{
    setObjectName(u"prekitZonePage"_s);
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);
    if (withBar) {
        AppBarOptions bar = AppBarOptions::oldDesign();
        bar.showPinsDashboard = false;
        auto* title = new QLabel(u"Prekit Zone"_s);
        ZizidTheme::appText(18, Qt::black, 500).applyTo(title);
        bar.title = title;
        col->addWidget(new ZizidAppBar(bar, this));
    }
    auto* card = new QWidget();
    card->setObjectName(u"prekitZoneCard"_s);
    card->setStyleSheet(u"#prekitZoneCard { background: white; border-radius: 8px; }"_s);
    auto* inner = new QVBoxLayout(card);
    auto* top = new QHBoxLayout();
    add_ = new QPushButton(u"Add Prekit Zone"_s);
    add_->setObjectName(u"addPrekitZone"_s);
    add_->setStyleSheet(ZizidTheme::themed(u"QPushButton { border: none; color: $brand; font-size: 15px; padding: 6px; }"_s));
    connect(add_, &QPushButton::clicked, this, [this]() { addZone(); });
    top->addWidget(add_);
    search_ = new QLineEdit();
    search_->setPlaceholderText(u"Search"_s);
    search_->setClearButtonEnabled(true);
    auto target = bloc_;
    connect(search_, &QLineEdit::textChanged, this, [target](const QString& text) { target->pickers().changeProductKindsSearchTerm(text); });
    top->addWidget(search_, 1);
    inner->addLayout(top);
    auto* scroll = new QScrollArea();
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* list = new QWidget();
    rows_ = new QVBoxLayout(list);
    rows_->setContentsMargins(0, 0, 0, 0);
    rows_->setSpacing(0);
    rows_->addStretch(1);
    scroll->setWidget(list);
    inner->addWidget(scroll, 1);
    auto* margin = new QVBoxLayout();
    margin->setContentsMargins(16, 16, 16, 16);
    margin->addWidget(card);
    col->addLayout(margin, 1);
    bloc_->pickers().pickerProductKinds().listen(this, [this](const QStringList& zones) {
        zones_ = sortedPrekitZoneList(zones);
        rebuild();
    });
}

void PrekitZonePage::rebuild()
{
    while (rows_->count() > 1) {
        QLayoutItem* item = rows_->takeAt(0);
        if (QWidget* w = item->widget())
            w->deleteLater();
        delete item;
    }
    for (int i = 0; i < zones_.size(); ++i)
        rows_->insertWidget(i, new ZoneRow(bloc_, zones_[i]));
}

void PrekitZonePage::addZone()
{
    // A new zone starts from no chosen products (a rename or an earlier add chose some).
    bloc_->prekitZones().addProductToEditKind({});
    auto bloc = bloc_;
    auto editor = std::make_shared<EditDialogHandle>();
    auto* picker = ProductsPicker::multiple([bloc](const UIProductList& picked) { bloc->prekitZones().addProductToEditKind(picked); }, {});
    QPointer<QWidget> pickerAt = picker;
    EditDialogOptions options;
    options.onCancel = [bloc]() { bloc->prekitZones().addProductToEditKind({}); };
    options.onDone = [bloc, editor, pickerAt]() {
        if (bloc->prekitZones().kindProducts().valueOr({}).empty()) {
            showKindErrorDialog(pickerAt, u"Needed select products"_s, true);
            return;
        }
        if (Navigator* nav = pickerAt ? Navigator::of(pickerAt) : nullptr)
            nav->push(new PrekitZoneNamePage(bloc, [editor]() { editor->close(); }));
    };
    *editor = showEditDialog(picker, this, std::move(options));
}

} // namespace olp
