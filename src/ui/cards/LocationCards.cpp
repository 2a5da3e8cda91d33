/*
 * Builds cards for three location types that share their title, address and tap handling through a
 * group of helper functions. Each constructor stores the location, stacks the labels in a body
 * widget and installs that body as the card's child. The address helpers differ by type: two give
 * a list with one entry per line, and the third joins everything into a single line. A left
 * release inside the card passes the stored location to the callback, if one was given.
 */
#include "ui/cards/LocationCards.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/ShrinkToFitLabel.h"

namespace olp {

namespace locationcard {

constexpr QRgb kAddressGrey = 0xFF757575;

// The separator belongs to each part before the zip, not to the gaps between lines. "1 Elm St", an
// empty city, "NY" and zip "12180" give three lines: "1 Elm St, ", "NY, " and "12180".
QStringList addressLines(std::initializer_list<QString> partsBeforeZip, const QString& zip)
{
    QStringList lines;
    for (const QString& part : partsBeforeZip)
        if (!part.isEmpty())
            lines << part + QStringLiteral(", ");
    if (!zip.isEmpty())
        lines << zip;
    return lines;
}

// A title that keeps its size and is cut after two lines.
ShrinkToFitLabel* title(const QString& text, double size, QWidget* parent)
{
    auto* l = new ShrinkToFitLabel(text, ZizidTheme::textStyle(size, Qt::black, 500), 2, parent);
    l->setObjectName(QStringLiteral("locationTitle"));
    // A minimum equal to the starting size leaves the label no room to shrink; the cast drops any
    // fraction of the size.
    l->setMinimumFontSize(static_cast<int>(size));
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

// Unlike the title, this sets no minimum font size, so the label's own shrinking limits apply.
ShrinkToFitLabel* addressLine(const QString& text, double size, QWidget* parent)
{
    auto* l = new ShrinkToFitLabel(text, ZizidTheme::textStyle(size, QColor(kAddressGrey)), 2, parent);
    l->setObjectName(QStringLiteral("locationAddress"));
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

ZizidCardStyle cardStyle()
{
    ZizidCardStyle style;
    style.shadow = true;
    return style;
}

// Takes the position relative to the card, so a press that is dragged off the card before the
// release is not a tap.
bool tapped(QWidget* card, QMouseEvent* event)
{
    return event->button() == Qt::LeftButton && card->rect().contains(event->position().toPoint());
}

} // namespace locationcard

QStringList locationCardAddressLines(const UILocation& l)
{
    return locationcard::addressLines({l.address, l.city, l.state}, l.zip);
}

// Passes on address and city only, so these cards have no state line.
QStringList skuLocationCardAddressLines(const UISkuLocation& l)
{
    return locationcard::addressLines({l.address, l.city}, l.zip);
}

QString customerLocationAddressLine(const customers::Location& l)
{
    // Empty parts are left out, so a location without an address shows no stray separators.
    QStringList parts;
    // The message holds std::string values, which fromStdString reads as UTF-8. An address "1 Elm
    // St" with no city and zip "12180" becomes "1 Elm St, 12180".
    for (const std::string* part : {&l.address(), &l.city(), &l.zip()}) {
        if (!part->empty()) parts << QString::fromStdString(*part);
    }
    return parts.join(QStringLiteral(", "));
}

LocationCard::LocationCard(UILocation location, std::function<void(const UILocation&)> onTap, QWidget* parent)
    : ZizidCard(nullptr, locationcard::cardStyle(), parent), location_(std::move(location)), onTap_(std::move(onTap))
{
    setObjectName(QStringLiteral("locationCard"));
    auto* body = new QWidget(this);
    auto* col = new QVBoxLayout(body);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(2);
    // Reads the member, not the parameter: the parameter was moved from in the initializer list.
    // The other two constructors follow the same rule.
    col->addWidget(locationcard::title(location_.title, 16, body));
    for (const QString& line : locationCardAddressLines(location_))
        col->addWidget(locationcard::addressLine(line, 12, body));
    setChild(body);
    // The hand cursor appears only when a tap would do something.
    if (onTap_)
        setCursor(Qt::PointingHandCursor);
}

void LocationCard::mouseReleaseEvent(QMouseEvent* event)
{
    // The callback receives a reference to the card's own location, so code that needs it after
    // the card is gone must take a copy.
    if (onTap_ && locationcard::tapped(this, event))
        onTap_(location_);
}

CustomerLocationCard::CustomerLocationCard(customers::Location location, std::function<void(const customers::Location&)> onTap,
                                           QWidget* parent)
    : ZizidCard(nullptr, locationcard::cardStyle(), parent), location_(std::move(location)), onTap_(std::move(onTap))
{
    setObjectName(QStringLiteral("customerLocationCard"));
    auto* body = new QWidget(this);
    auto* col = new QVBoxLayout(body);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(2);
    col->addWidget(locationcard::title(QString::fromStdString(location_.title()), 18, body));
    // The whole address goes into one label, so the layout doesn't depend on which parts are
    // filled.
    col->addWidget(locationcard::addressLine(customerLocationAddressLine(location_), 16, body));
    setChild(body);
    if (onTap_)
        setCursor(Qt::PointingHandCursor);
}

void CustomerLocationCard::mouseReleaseEvent(QMouseEvent* event)
{
    if (onTap_ && locationcard::tapped(this, event))
        onTap_(location_);
}

SkuLocationCard::SkuLocationCard(UISkuLocation location, std::function<void(const UISkuLocation&)> onTap, QWidget* parent)
    : ZizidCard(nullptr, locationcard::cardStyle(), parent), location_(std::move(location)), onTap_(std::move(onTap))
{
    setObjectName(QStringLiteral("skuLocationCard"));
    auto* body = new QWidget(this);
    auto* col = new QVBoxLayout(body);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(2);
    auto* head = new QHBoxLayout;
    head->setSpacing(8);
    // Stretch 1 here against 0 for the kind gives the title all the spare width.
    head->addWidget(locationcard::title(location_.title, 16, body), 1);
    auto* kind = locationcard::title(location_.kind, 16, body);
    // The title helper named this label "locationTitle"; the new name lets the two be told apart
    // when looked up.
    kind->setObjectName(QStringLiteral("locationKind"));
    kind->setAlignment(Qt::AlignRight | Qt::AlignTop);
    // A kind whose text wants 90 pixels reserves 90, while one that wants 200 reserves only 140,
    // so a long kind can't push the title out.
    kind->setMinimumWidth(std::min(kind->sizeHint().width(), 140)); // the kind is short; the title gives way
    head->addWidget(kind, 0, Qt::AlignTop);
    col->addLayout(head);
    for (const QString& line : skuLocationCardAddressLines(location_))
        col->addWidget(locationcard::addressLine(line, 12, body));
    setChild(body);
    if (onTap_)
        setCursor(Qt::PointingHandCursor);
}

void SkuLocationCard::mouseReleaseEvent(QMouseEvent* event)
{
    if (onTap_ && locationcard::tapped(this, event))
        onTap_(location_);
}

} // namespace olp
