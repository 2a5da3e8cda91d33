/*
 * Turns status texts, point-of-sale types and visit types into a label with colours, and paints
 * them as small widgets. The free functions choose a TagLook. The tag, badge and type widgets take
 * theirs once at construction, while the bordered label is given its text and colour directly.
 * From then on sizeHint and paintEvent read that same stored state, so the font size and margins
 * in one have to match the other. The text is painted rather than held in child labels, so the
 * constructors also set it as the accessible name.
 */
#include "ui/tags/StatusTags.h"

#include <cmath>

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/ShrinkToFitLabel.h"

namespace olp {

namespace {

struct StatusEntry {
    const char* status;
    TagLook look;
};

// Compares the lowered status with each key in turn, so the keys in the table must be lower case
// or they can never match. The table must not be empty, because its last entry doubles as the
// fallback. The look is returned by value, since the table's backing array lives only until the
// caller's full expression ends.
TagLook lookUp(const QString& status, std::initializer_list<StatusEntry> table)
{
    const QString lower = status.toLower();
    for (const auto& e : table)
        if (lower == QLatin1String(e.status))
            return e.look;
    return (table.end() - 1)->look;
}

// The values are 0xAARRGGBB. The leading FF is full opacity and has to stay, because the painting
// code uses QColor::fromRgba, which honours alpha.
constexpr QRgb kYellow = 0xFFFFE602;
constexpr QRgb kGreen = 0xFF00E031;
constexpr QRgb kRed = 0xFFDB2800;
constexpr QRgb kOrange = 0xFFFF8A0D;
constexpr QRgb kWhite = 0xFFFFFFFF;

} // namespace

TagLook inventoryStatusLook(const QString& status)
{
    // Order matters here: "discarded" is last, so "draft", which has no entry in this table, comes
    // out as a red "Discarded".
    return lookUp(status, {{"inprogress", {QStringLiteral("In Progress"), kYellow, std::nullopt}},
                           {"completed", {QStringLiteral("Completed"), kGreen, std::nullopt}},
                           {"discarded", {QStringLiteral("Discarded"), kRed, std::nullopt}}});
}

TagLook orderStatusLook(const QString& status)
{
    // "draft" is last and so also serves unknown texts: "discarded" would show as a yellow
    // "Draft".
    return lookUp(status, {{"inprogress", {QStringLiteral("In Progress"), kYellow, std::nullopt}},
                           {"completed", {QStringLiteral("Completed"), kGreen, std::nullopt}},
                           {"draft", {QStringLiteral("Draft"), kYellow, std::nullopt}}});
}

TagLook transferStatusLook(const QString& status)
{
    // Does not go through lookUp, whose fallback has a fixed label. Here an unknown status keeps
    // its own text, in its original case.
    const QString lower = status.toLower();
    if (lower == QLatin1String("completed"))
        return {QStringLiteral("Completed"), kGreen, std::nullopt};
    if (lower == QLatin1String("readytotransfer"))
        return {QStringLiteral("Ready To Transfer"), kYellow, std::nullopt};
    return {status, kYellow, std::nullopt};
}

TagLook pickOrderStatusLook(const QString& status)
{
    // "notsynced" must stay last, so that an unrecognised status shows as "Not Synced" in red.
    return lookUp(status, {{"picked", {QStringLiteral("Picked"), kGreen, std::nullopt}},
                           {"new", {QStringLiteral("New"), kYellow, kWhite}},
                           {"planned", {QStringLiteral("Planned"), kGreen, kWhite}},
                           {"planning", {QStringLiteral("Planning"), kOrange, kWhite}},
                           {"notsynced", {QStringLiteral("Not Synced"), kRed, kWhite}}});
}

std::optional<TagLook> posTypeLabelLook(std::optional<PosType> posType, bool isWarehouse)
{
    // Tested before the type, so a warehouse gets its look even when posType is empty.
    if (isWarehouse)
        return TagLook{QStringLiteral("Warehouse"), kRed, std::nullopt};
    const auto color = UIPosType::posTypeToUiColor(posType);
    // The test of posType guards the dereference in the switch below, whatever the colour lookup
    // returned.
    if (!color || !posType)
        return std::nullopt;
    QString label;
    switch (*posType) {
    case PosType::delivery: label = QStringLiteral("Delivery"); break;
    case PosType::food: label = QStringLiteral("Food"); break;
    case PosType::micromarket: label = QStringLiteral("Micromarket"); break;
    case PosType::nonRevenue: label = QStringLiteral("Non Revenue"); break;
    case PosType::vending: label = QStringLiteral("Vending"); break;
    }
    return TagLook{label, *color, std::nullopt};
}

TagLook visitTypeOfWorkLook(UIVisitType visitType, bool isWarehouse)
{
    if (isWarehouse)
        return TagLook{QStringLiteral("Inventory"), 0xFFFFC400, kWhite};
    switch (visitType) {
    case UIVisitType::service: return TagLook{QStringLiteral("Service"), 0xFFB3E5FC, kWhite};
    case UIVisitType::collect: return TagLook{QStringLiteral("Collect"), 0xFFA0719B, kWhite};
    case UIVisitType::pogVerify: return TagLook{QStringLiteral("Pog Verify"), 0xFFAED581, kWhite};
    }
    // Reached only when visitType holds none of the three listed values; it is then treated as
    // service.
    return TagLook{QStringLiteral("Service"), 0xFFB3E5FC, kWhite};
}

// ---- StatusTag -----------------------------------------------------------------------

StatusTag::StatusTag(TagLook look, QWidget* parent) : QWidget(parent), look_(std::move(look))
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Reads the member, because the parameter has already been moved from.
    setAccessibleName(look_.label);
}

QSize StatusTag::sizeHint() const
{
    QFont f = font();
    f.setPixelSize(14);
    const QFontMetricsF fm(f);
    // Leaves 8 pixels at each side and 4 above and below. An advance of 60.7 and a height of 17
    // give 76 by 25.
    return QSize(static_cast<int>(fm.horizontalAdvance(look_.label)) + 16, static_cast<int>(fm.height()) + 8);
}

void StatusTag::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), QColor::fromRgba(look_.color));
    QFont f = font();
    f.setPixelSize(14);
    p.setFont(f);
    // Without a text colour of its own the label follows the palette: "Picked" takes the window
    // text colour, while "New" is white.
    p.setPen(look_.textColor ? QColor::fromRgba(*look_.textColor) : palette().color(QPalette::WindowText));
    p.drawText(rect(), Qt::AlignCenter, look_.label);
}

// ---- PosTypeLabel --------------------------------------------------------------------

PosTypeLabel::PosTypeLabel(std::optional<PosType> posType, bool isWarehouse, QWidget* parent)
    : QWidget(parent), look_(posTypeLabelLook(posType, isWarehouse))
{
    setAccessibleName(look_ ? look_->label : QString());
    // An explicitly hidden child stays hidden when its parent is shown, so a label without a look
    // does not appear along with its surroundings.
    if (!look_)
        setVisible(false);
}

QSize PosTypeLabel::sizeHint() const
{
    if (!look_)
        return QSize(0, 0);
    const QFontMetricsF fm(ZizidTheme::font(14, 500));
    return QSize(static_cast<int>(fm.horizontalAdvance(look_->label)) + 2, static_cast<int>(fm.height()));
}

void PosTypeLabel::paintEvent(QPaintEvent*)
{
    if (!look_)
        return;
    QPainter p(this);
    ShrinkToFitLabel::paintFitted(p, QRectF(rect()), look_->label, ZizidTheme::textStyle(14, QColor::fromRgba(look_->color), 500),
                                  Qt::AlignCenter);
}

// ---- PosTypeBadge --------------------------------------------------------------------

PosTypeBadge::PosTypeBadge(std::optional<PosType> posType, QWidget* parent)
    : QWidget(parent), look_(posTypeLabelLook(posType, false))
{
    setObjectName(QStringLiteral("posTypeBadge"));
    setFixedHeight(30);
    setAccessibleName(look_ ? look_->label : QString());
    if (!look_)
        setVisible(false);
}

QSize PosTypeBadge::sizeHint() const
{
    if (!look_)
        return QSize(0, 0);
    const QFontMetricsF fm(ZizidTheme::font(16, 500));
    // Painting insets the text by 12 on each side, 24 in all, so the 30 added here leaves a few
    // pixels to spare before the text has to shrink.
    return QSize(static_cast<int>(fm.horizontalAdvance(look_->label)) + 30, 30);
}

void PosTypeBadge::paintEvent(QPaintEvent*)
{
    if (!look_)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath box;
    // The radius is half the fixed height of 30, which makes both ends semicircles. Change the two
    // together.
    box.addRoundedRect(QRectF(rect()), 15, 15);
    p.fillPath(box, QColor::fromRgba(look_->color));
    ShrinkToFitLabel::paintFitted(p, QRectF(rect()).adjusted(12, 0, -12, 0), look_->label,
                                  ZizidTheme::textStyle(16, QColor(Qt::white), 500), Qt::AlignCenter, 1, 12);
}

// ---- VisitTypeOfWorkLabel ------------------------------------------------------------

VisitTypeOfWorkLabel::VisitTypeOfWorkLabel(UIVisitType visitType, bool isWarehouse, QWidget* parent)
    : QWidget(parent), look_(visitTypeOfWorkLook(visitType, isWarehouse))
{
    setFixedHeight(25);
    setAccessibleName(look_.label);
}

QSize VisitTypeOfWorkLabel::sizeHint() const
{
    const QFontMetricsF fm(ZizidTheme::font(14, 300));
    // The text area is inset by 4 on each side, and the ninth pixel makes up for the fraction the
    // cast drops. An advance of 45.6 gives 54, which leaves 46 for the text.
    return QSize(static_cast<int>(fm.horizontalAdvance(look_.label)) + 9, 25);
}

void VisitTypeOfWorkLabel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath box;
    box.addRoundedRect(QRectF(rect()), 5, 5);
    p.fillPath(box, QColor::fromRgba(look_.color));
    ShrinkToFitLabel::paintFitted(p, QRectF(rect()).adjusted(4, 0, -4, 0), look_.label, ZizidTheme::textStyle(14, Qt::white),
                                  Qt::AlignCenter);
}

// ---- BorderedLabel -------------------------------------------------------------------

BorderedLabel::BorderedLabel(const QString& text, QColor color, bool filled, double fontSize, double padding, QWidget* parent)
    : QWidget(parent), text_(text), color_(color), filled_(filled), fontSize_(fontSize), padding_(padding)
{
    // Fixed in both directions, so a layout keeps the label at its sizeHint.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAccessibleName(text_);
}

QSize BorderedLabel::sizeHint() const
{
    QFont f = font();
    // The cast drops any fraction, so 12.5 becomes 12. paintEvent casts the same way, which keeps
    // measured and drawn text equal.
    f.setPixelSize(static_cast<int>(fontSize_));
    const QFontMetricsF fm(f);
    // Adds the padding on both sides and 1 pixel of border on each. With padding 6, an advance of
    // 40.3 gives 54.3, rounded up to 55 so the text is not cut.
    return QSize(static_cast<int>(std::ceil(fm.horizontalAdvance(text_) + 2 * padding_ + 2)),
                 static_cast<int>(std::ceil(fm.height() + 2 * padding_ + 2)));
}

void BorderedLabel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // A stroke 1 wide is centred on its path, so the half-pixel inset keeps the whole border
    // inside the widget.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath path;
    path.addRoundedRect(box, 16, 16);
    if (filled_)
        p.fillPath(path, color_);
    // The painter has no brush set, so drawPath strokes the outline only and an unfilled label
    // keeps its transparent ground. Drawing it after the fill keeps the border on top.
    p.setPen(QPen(color_, 1));
    p.drawPath(path);
    QFont f = font();
    f.setPixelSize(static_cast<int>(fontSize_));
    p.setFont(f);
    // The pen still holds the border colour, in which text on a filled box would be invisible.
    p.setPen(textColor());
    p.drawText(rect(), Qt::AlignCenter, text_);
}

} // namespace olp
