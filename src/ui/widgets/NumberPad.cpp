#include "ui/widgets/NumberPad.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "ui/theme/ZizidTheme.h"

namespace olp {

namespace {

constexpr QRgb kNumberPadRed = 0xFFDB2800;

// Spreads the widgets over the layout's length with the free space between them.
void spreadBetween(QBoxLayout* layout, const std::vector<QWidget*>& widgets)
{
    for (std::size_t i = 0; i < widgets.size(); ++i) {
        if (i > 0)
            layout->addStretch(1);
        layout->addWidget(widgets[i]);
    }
}

} // namespace

NumberPadKey::NumberPadKey(const QString& label, QWidget* parent) : QAbstractButton(parent)
{
    setText(label);
    setAccessibleName(label);
    setFixedSize(NumberPad::kKeySize, NumberPad::kKeySize);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    setFont(ZizidTheme::font(25, QFont::Normal));
}

QSize NumberPadKey::sizeHint() const
{
    return QSize(NumberPad::kKeySize, NumberPad::kKeySize);
}

void NumberPadKey::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor red(kNumberPadRed);
    const QRectF circle = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    if (isDown()) {
        QColor press = red;
        press.setAlpha(30);
        p.setPen(Qt::NoPen);
        p.setBrush(press);
        p.drawEllipse(circle);
    }
    p.setPen(QPen(red, 0.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(circle);
    p.setFont(font());
    p.setPen(red);
    p.drawText(rect(), Qt::AlignCenter, text());
}

NumberPad::NumberPad(KeyCallback onKey, int width, int height, QMargins margin, bool decimalPoint, QWidget* parent)
    : QWidget(parent), onKey_(std::move(onKey)), decimalPoint_(decimalPoint)
{
    setFixedSize(width + margin.left() + margin.right(), height + margin.top() + margin.bottom());
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(margin);
    column->setSpacing(0);

    const QStringList rows[] = {{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")},
                                {QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6")},
                                {QStringLiteral("7"), QStringLiteral("8"), QStringLiteral("9")},
                                {decimalPoint ? QStringLiteral(".") : QString(), QStringLiteral("0"), kBackspace}};
    std::vector<QWidget*> rowWidgets;
    for (const QStringList& labels : rows) {
        auto* row = new QWidget(this);
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(0);
        std::vector<QWidget*> keys;
        for (const QString& label : labels) {
            if (label.isEmpty()) {
                auto* slot = new QWidget(row);
                slot->setObjectName(QStringLiteral("emptySlot"));
                slot->setFixedSize(kEmptySlotWidth, kKeySize);
                keys.push_back(slot);
                continue;
            }
            auto* key = new NumberPadKey(label, row);
            connect(key, &QAbstractButton::clicked, this, [this, label] {
                if (onKey_)
                    onKey_(label);
            });
            keys.push_back(key);
        }
        spreadBetween(line, keys);
        rowWidgets.push_back(row);
    }
    spreadBetween(column, rowWidgets);
}

QAbstractButton* NumberPad::key(const QString& text) const
{
    for (auto* key : findChildren<NumberPadKey*>())
        if (key->text() == text)
            return key;
    return nullptr;
}

} // namespace olp
