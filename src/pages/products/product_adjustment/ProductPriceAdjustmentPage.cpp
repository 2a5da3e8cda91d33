/*
 * Builds a form that opens step by step: family, products, customers, POS, and then the price.
 * User input goes to the ProductPriceAdjustmentBloc, and its streams come back through listeners
 * that store the value in chosen_, errors_ or placementsLoaded_ and call refresh(). refresh()
 * derives visibility, texts and colours from those members plus segment_ and percentOn_, which the
 * page itself owns, so a change of state is set first and then shown by calling it. The widgets
 * must exist before the listeners are attached, as refresh() uses them directly.
 */
#include "pages/products/product_adjustment/ProductPriceAdjustmentPage.h"

#include <algorithm>
#include <utility>

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "models/UICustomer.h"
#include "models/UIPos.h"
#include "models/UIProduct.h"
#include "models/UIProductFamily.h"
#include "pages/feeds/BlocPickerFeeds.h"
#include "pages/products/product_adjustment/PriceAdjustmentTexts.h"
#include "ui/Navigator.h"
#include "ui/pickers/EnityPicker.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/CircularProgressIndicator.h"
#include "ui/widgets/NetworkImage.h"
#include "ui/widgets/ZizidCard.h"

namespace olp {

namespace {

constexpr ProductPriceEntityType kRowTypes[] = {ProductPriceEntityType::productFamily, ProductPriceEntityType::product,
                                               ProductPriceEntityType::customer, ProductPriceEntityType::pos};

// The result indexes the page's arrays of four, and the listeners and refresh() use the bare
// numbers 0 to 3. So the enum has to run family, product, customer, POS from 0.
std::size_t rowIndex(ProductPriceEntityType type)
{
    return static_cast<std::size_t>(type);
}

// A row that takes a tap anywhere outside its cancel icon.
class TapRow : public QWidget {
public:
    explicit TapRow(std::function<void()> onTap) : onTap_(std::move(onTap)) { setCursor(Qt::PointingHandCursor); }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        // Letting go outside the row cancels the tap. A click on the icon button does not get
        // here, because the button takes its mouse events itself.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && onTap_)
            onTap_();
    }

private:
    std::function<void()> onTap_;
};

// A row's value: one line, right-aligned, cut with an ellipsis where the row is too narrow,
// so the trailing icon keeps its place at the right edge.
class ElidedValue : public QLabel {
public:
    // Ignored width and the zero minimum below let the layout squeeze the label; QLabel would
    // otherwise ask for room for its whole text and push the icon out.
    ElidedValue() { setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred); }
    QSize minimumSizeHint() const override { return {0, QLabel::minimumSizeHint().height()}; }
    // Every refresh of the form sets the colour again: only a new one is painted.
    void setTextColor(const QColor& color)
    {
        if (color == color_)
            return;
        color_ = color;
        update();
    }
    // The text and its trailing count ("  +3"), which stays whole when the rest is cut.
    void setParts(const QString& text, const QString& count)
    {
        count_ = count;
        setText(text + count);
    }
    // The text as drawn at the current width: what comes before the count, cut with an
    // ellipsis to leave room for the count.
    QString shownText() const
    {
        // text() holds title and count together, so the count's length is cut off first. With 100
        // pixels and a count 20 wide, the title gets 80; if the count alone is wider than the
        // label, the title gets 0.
        const int width = std::max(0, contentsRect().width());
        const QString head = text().left(text().size() - count_.size());
        const int room = std::max(0, width - fontMetrics().horizontalAdvance(count_));
        return fontMetrics().elidedText(head, Qt::ElideRight, room) + count_;
    }

protected:
    // Replaces QLabel's own drawing, so its alignment and palette have no effect here; the colour
    // comes from setTextColor.
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setPen(color_);
        p.drawText(contentsRect(), Qt::AlignRight | Qt::AlignVCenter, shownText());
    }

private:
    QColor color_ = Qt::black;
    QString count_;
};

// "By Percent"'s switch: a rounded track with a round thumb, red and to the right when on.
class PercentSwitch : public QCheckBox {
public:
    explicit PercentSwitch(QWidget* parent = nullptr) : QCheckBox(parent)
    {
        setCursor(Qt::PointingHandCursor);
        setFixedSize(44, 26);
    }
    QSize sizeHint() const override { return {44, 26}; }

protected:
    // The whole switch takes the click; a plain check box reacts only around its indicator and
    // text.
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // At the fixed size of 44 by 26 the track runs from y 6 to 20, in the middle. The 22 wide
        // thumb sits at x 1 when off and at 44 - 22 - 1 = 21 when on, 1 pixel from either edge.
        const QRectF track(2, 6, width() - 4, 14);
        p.setPen(Qt::NoPen);
        p.setBrush(isChecked() ? QColor(0xFFEF9A9A) : QColor(ZizidTheme::kGrey400));
        p.drawRoundedRect(track, 7, 7);
        const double d = 22;
        const QRectF thumb(isChecked() ? width() - d - 1 : 1, (height() - d) / 2.0, d, d);
        p.setBrush(isChecked() ? QColor(ZizidTheme::kBrand) : QColor(ZizidTheme::kGrey50));
        p.setPen(QPen(QColor(0, 0, 0, 40), 1));
        p.drawEllipse(thumb);
    }
};

const char* kSegmentStyle = "QPushButton { border: 1px solid #DB2800; padding: 8px; color: #DB2800; background: white; }"
                            "QPushButton:checked { background: #DB2800; color: white; }";

} // namespace

ProductPriceAdjustmentPage::ProductPriceAdjustmentPage(std::shared_ptr<ProductPriceAdjustmentBloc> bloc, QWidget* parent)
    : QWidget(parent), bloc_(std::move(bloc))
{
    setObjectName(QStringLiteral("productPriceAdjustmentPage"));
    // Runs before the listeners below are attached, so that what they first receive is the bloc's
    // state after clearing.
    bloc_->clearData();
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea();
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* body = new QWidget();
    rows_ = new QVBoxLayout(body);
    rows_->setContentsMargins(16, 16, 16, 16);
    rows_->setSpacing(6);

    for (const auto type : kRowTypes) {
        const auto i = rowIndex(type);
        auto* holder = new QWidget();
        auto* column = new QVBoxLayout(holder);
        column->setContentsMargins(0, 0, 0, 8);
        column->setSpacing(2);
        warnings_[i] = new QLabel();
        warnings_[i]->setStyleSheet(QStringLiteral("color: #DB2800;"));
        column->addWidget(warnings_[i]);
        auto* tap = new TapRow([this, type]() { openPicker(type); });
        auto* line = new QHBoxLayout(tap);
        line->setContentsMargins(12, 10, 8, 10);
        labels_[i] = new QLabel();
        ZizidTheme::appText(15, Qt::black, 500).applyTo(labels_[i]);
        line->addWidget(labels_[i]);
        line->addSpacing(8);
        auto* value = new ElidedValue();
        // refresh() and shownValueText() cast the stored pointer back with static_cast, so values_
        // may hold nothing but ElidedValue objects.
        values_[i] = value;
        values_[i]->setObjectName(QStringLiteral("adjustmentValue"));
        line->addWidget(values_[i], 1);
        icons_[i] = new QPushButton();
        icons_[i]->setFlat(true);
        icons_[i]->setFixedSize(30, 30);
        connect(icons_[i], &QPushButton::clicked, this, [this, type]() {
            // Read at click time: the same button shows ✕ and clears a row with a choice, or shows
            // → and opens the picker.
            const auto& chosen = chosen_[rowIndex(type)];
            if (chosen && !chosen->empty())
                clearRow(type);
            else
                openPicker(type);
        });
        line->addWidget(icons_[i]);
        column->addWidget(new ZizidCard(tap, true));
        rowWidgets_[i] = holder;
        rows_->addWidget(holder);
        if (type == ProductPriceEntityType::product) {
            // Stands right below the product row, where the customer row appears once the
            // placements have arrived.
            customersLoading_ = new QWidget();
            auto* loadingRow = new QHBoxLayout(customersLoading_);
            loadingRow->addWidget(new CircularProgressIndicator(), 0, Qt::AlignCenter);
            rows_->addWidget(customersLoading_);
        }
    }

    // The price: the mode, "By Percent" and the number.
    pricePart_ = new QWidget();
    pricePart_->setObjectName(QStringLiteral("adjustmentPricePart"));
    auto* price = new QVBoxLayout(pricePart_);
    price->setContentsMargins(0, 8, 0, 0);
    auto* segmentRow = new QHBoxLayout();
    segmentRow->setSpacing(0);
    const QString segmentTexts[2] = {QStringLiteral("Price Change"), QStringLiteral("Enhanced Price Change")};
    for (int s = 0; s < 2; ++s) {
        segments_[s] = new QPushButton(segmentTexts[s]);
        // There is no button group: a click on the chosen segment unchecks it for a moment, and
        // refresh() sets both from segment_ again.
        segments_[s]->setCheckable(true);
        // The two segments share the full width, whatever their texts.
        segments_[s]->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        segments_[s]->setMinimumWidth(0);
        segments_[s]->setStyleSheet(QLatin1String(kSegmentStyle));
        connect(segments_[s], &QPushButton::clicked, this, [this, s]() { chooseSegment(s); });
        segmentRow->addWidget(segments_[s], 1);
    }
    price->addLayout(segmentRow);
    percentRow_ = new QWidget();
    // The fixed height keeps the fields below in place when refresh() hides the switch and its
    // text but not this row.
    percentRow_->setFixedHeight(39);
    auto* percentLine = new QHBoxLayout(percentRow_);
    percentLine->setContentsMargins(0, 0, 0, 0);
    percentLine->addStretch(1);
    percentText_ = new QLabel(QStringLiteral("By Percent"));
    percentLine->addWidget(percentText_);
    percentLine->addSpacing(8);
    percent_ = new PercentSwitch();
    percent_->setObjectName(QStringLiteral("adjustmentByPercent"));
    // The switch has no text of its own, so screen readers need this name.
    percent_->setAccessibleName(QStringLiteral("By Percent"));
    // setChecked does not emit clicked, so refresh() can set the switch without ending up in
    // togglePercent again.
    connect(percent_, &QCheckBox::clicked, this, [this]() { togglePercent(); });
    percentLine->addWidget(percent_);
    price->addWidget(percentRow_);
    priceLabel_ = new QLabel();
    price->addWidget(priceLabel_);
    auto* fieldRow = new QHBoxLayout();
    price_ = new QLineEdit();
    price_->setObjectName(QStringLiteral("adjustmentPrice"));
    price_->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    // textEdited reports typing only: clearing the field from code, as after a customer choice,
    // does not call changePrice.
    connect(price_, &QLineEdit::textEdited, this, [this](const QString& text) { bloc_->changePrice(text); });
    fieldRow->addWidget(price_, 1);
    suffix_ = new QLabel();
    fieldRow->addWidget(suffix_);
    price->addLayout(fieldRow);
    priceError_ = new QLabel();
    priceError_->setObjectName(QStringLiteral("adjustmentPriceError"));
    priceError_->setStyleSheet(QStringLiteral("color: #DB2800;"));
    price->addWidget(priceError_);
    rows_->addWidget(pricePart_);
    rows_->addStretch(1);
    scroll->setWidget(body);
    // The form fits the dialog's width: long choices are cut, never scrolled sideways.
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    body->setMinimumWidth(0);
    outer->addWidget(scroll);

    // Makes the listener for one row. The index is copied into it, since the listener outlives
    // this call.
    auto follow = [this](std::size_t i) {
        return [this, i](const std::optional<ProductPriceEntityList>& chosen) {
            chosen_[i] = chosen;
            refresh();
        };
    };
    bloc_->selectedProductFamilies().listen(this, follow(0));
    bloc_->selectedProducts().listen(this, follow(1));
    bloc_->selectedCustomers().listen(this, follow(2));
    bloc_->selectedPos().listen(this, follow(3));
    bloc_->errors().listen(this, [this](const std::vector<ProductPriceErrors>& errors) {
        // Every keystroke in the price clears the errors: the same errors change nothing.
        if (errorsKnown_ && errors == errors_)
            return;
        // The flag lets the first list through even when it is empty and so equals the initial
        // errors_.
        errorsKnown_ = true;
        errors_ = errors;
        refresh();
    });
    bloc_->productPricePlacements().listen(this, [this](const std::optional<ProductPricePlacementList>& placements) {
        // An empty list counts as loaded; a missing one keeps the loading indicator up once
        // products are chosen.
        placementsLoaded_ = placements.has_value();
        refresh();
    });
    refresh();
}

void ProductPriceAdjustmentPage::refresh()
{
    if (!pricePart_)
        return;
    // Each row opens once the one before has a value; customers also wait for the placements. What
    // counts is has_value(), so a present but empty list opens the next row too. With a family and
    // products chosen and no placements yet, rows 0 and 1 and the loading indicator show.
    const bool shown[4] = {true, chosen_[0].has_value(), chosen_[1].has_value() && placementsLoaded_, chosen_[2].has_value()};
    for (const auto type : kRowTypes) {
        const auto i = rowIndex(type);
        rowWidgets_[i]->setVisible(shown[i]);
        const auto& chosen = chosen_[i];
        const bool any = chosen && !chosen->empty();
        labels_[i]->setText(adjustmenttexts::rowLabel(type, chosen));
        const bool firstOnly = type == ProductPriceEntityType::productFamily;
        const QString full = adjustmenttexts::choiceText(chosen, firstOnly);
        const QString count = adjustmenttexts::choiceCount(chosen, firstOnly);
        // choiceText ends with the count, so it is cut off here and passed separately: "Tea  +2"
        // becomes "Tea" and "  +2".
        static_cast<ElidedValue*>(values_[i])->setParts(full.left(full.size() - count.size()), count);
        static_cast<ElidedValue*>(values_[i])->setTextColor(any ? QColor(Qt::black) : QColor(ZizidTheme::kLinkBlue));
        icons_[i]->setText(any ? QStringLiteral("✕") : QStringLiteral("→"));
        // A style sheet set again polishes the widget again, even when it is the same.
        const QString iconStyle = any ? QStringLiteral("color: #DB2800; border: none;") : QStringLiteral("color: #1E88E5; border: none;");
        if (icons_[i]->styleSheet() != iconStyle)
            icons_[i]->setStyleSheet(iconStyle);
        const QString warning = adjustmenttexts::rowWarning(type, errors_);
        warnings_[i]->setText(warning);
        warnings_[i]->setVisible(!warning.isEmpty());
    }
    customersLoading_->setVisible(chosen_[1].has_value() && !placementsLoaded_);
    pricePart_->setVisible(chosen_[3].has_value());
    segments_[0]->setChecked(segment_ == 0);
    segments_[1]->setChecked(segment_ == 1);
    percent_->setVisible(segment_ == 1);
    percentText_->setVisible(segment_ == 1);
    // percentOn_ decides, not the box: Qt has already flipped the box on a click, and
    // togglePercent flips the member to match.
    percent_->setChecked(percentOn_);
    priceLabel_->setText(segment_ == 0 ? QStringLiteral("Price") : QStringLiteral("Adjustment"));
    suffix_->setText(percentOn_ ? QStringLiteral("%") : QStringLiteral("$"));
    priceError_->setText(adjustmenttexts::priceError(errors_));
}

QWidget* ProductPriceAdjustmentPage::row(ProductPriceEntityType type) const
{
    QWidget* w = rowWidgets_[rowIndex(type)];
    // isHidden() looks only at the row's own flag; isVisible() would also be false while the page
    // itself is not on screen.
    return w && !w->isHidden() ? w : nullptr;
}

QString ProductPriceAdjustmentPage::rowText(ProductPriceEntityType type) const
{
    return labels_[rowIndex(type)]->text() + QStringLiteral(": ") + values_[rowIndex(type)]->text();
}

QString ProductPriceAdjustmentPage::shownValueText(ProductPriceEntityType type) const
{
    return static_cast<const ElidedValue*>(values_[rowIndex(type)])->shownText();
}

QWidget* ProductPriceAdjustmentPage::trailingIcon(ProductPriceEntityType type) const
{
    return icons_[rowIndex(type)];
}

QString ProductPriceAdjustmentPage::warningText(ProductPriceEntityType type) const
{
    return warnings_[rowIndex(type)]->text();
}

void ProductPriceAdjustmentPage::openPicker(ProductPriceEntityType type)
{
    Navigator* nav = Navigator::of(this);
    if (!nav)
        return;
    auto bloc = bloc_;
    EnityPickerOptions options;
    options.singleSelection = type == ProductPriceEntityType::productFamily;
    options.feed = priceEntitiesPickerFeed(*bloc_);
    // The callbacks may run after the navigator is gone, and the QPointer is null then.
    QPointer<Navigator> navigator(nav);
    options.onBack = [navigator]() {
        if (navigator)
            navigator->pop();
    };
    const bool single = options.singleSelection;
    auto* picker = new EnityPicker(type, [bloc, type, single, navigator, this](const ProductPriceEntityList& picked) {
        switch (type) {
        case ProductPriceEntityType::productFamily:
            bloc->selectProductFamilies(picked);
            break;
        case ProductPriceEntityType::product:
            bloc->selectProducts(picked);
            break;
        case ProductPriceEntityType::customer:
            bloc->selectCustomers(picked);
            // A fresh adjustment: the form starts over with it.
            segment_ = 0;
            percentOn_ = false;
            price_->clear();
            refresh();
            break;
        case ProductPriceEntityType::pos:
            bloc->selectPos(picked);
            break;
        }
        // The bloc has the choice before the picker closes. Only the family picker closes here;
        // for the other types the callback leaves it open.
        if (single && navigator)
            navigator->pop();
    }, chosen_[rowIndex(type)].value_or(ProductPriceEntityList{}), options);
    nav->push(picker);
}

// chosen_ is not touched: the bloc's stream delivers the new value to the row's listener, which
// refreshes the form.
void ProductPriceAdjustmentPage::clearRow(ProductPriceEntityType type)
{
    switch (type) {
    case ProductPriceEntityType::productFamily:
        bloc_->clearProductFamilies();
        break;
    case ProductPriceEntityType::product:
        bloc_->clearProducts();
        break;
    case ProductPriceEntityType::customer:
        bloc_->clearCustomers();
        break;
    case ProductPriceEntityType::pos:
        bloc_->clearPos();
        break;
    }
}

void ProductPriceAdjustmentPage::chooseSegment(int segment)
{
    segment_ = segment;
    // Has to precede adjustPrice, which is given the flag. From "Enhanced Price Change" with
    // percent on, segment 0 sends (false, false) and the suffix returns to "$".
    if (segment == 0)
        percentOn_ = false;
    bloc_->adjustPrice(segment == 1, percentOn_);
    refresh();
}

void ProductPriceAdjustmentPage::togglePercent()
{
    percentOn_ = !percentOn_;
    // The first argument can be fixed at true because refresh() shows the switch only in segment
    // 1.
    bloc_->adjustPrice(true, percentOn_);
    refresh();
}

} // namespace olp
