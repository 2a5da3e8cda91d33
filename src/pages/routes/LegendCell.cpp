/*
 * Puts three month names on a strip that slides sideways under a shared scroll offset. The labels
 * sit at fixed distances on an inner widget, content_, and scrolling moves that widget inside the
 * strip instead of repainting or laying out anew. The constructor fills the labels through
 * setWindowStart() before it follows the controller; without a controller the strip stays at
 * offset 0.
 */
#include "pages/routes/LegendCell.h"

#include <cmath>

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>

#include "ui/table/LinkedScroll.h"
#include "ui/theme/ZizidTheme.h"
#include "utils/platform/Platform.h"

namespace olp {

namespace {

constexpr int kLegendHeight = 50;
constexpr int kGap = 182;
constexpr int kMiddleBox = 1100;

} // namespace

LegendCell::LegendCell(LinkedScrollController* follows, QWidget* parent) : QWidget(parent), follows_(follows)
{
    setObjectName(QStringLiteral("calendarMonthLegend"));
    setFixedHeight(kLegendHeight);
    content_ = new QWidget(this);
    auto* row = new QHBoxLayout(content_);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    for (auto*& label : labels_) {
        label = ZizidTheme::label(QString(), ZizidTheme::bodyText(20, 600, Qt::black), content_);
        label->setObjectName(QStringLiteral("calendarMonthLabel"));
    }
    row->addWidget(labels_[0], 0, Qt::AlignVCenter);
    row->addSpacing(kGap);
    auto* middle = new QWidget(content_);
    middle->setFixedWidth(kMiddleBox);
    auto* middleRow = new QHBoxLayout(middle);
    middleRow->setContentsMargins(0, 0, 0, 0);
    middleRow->addWidget(labels_[1], 0, Qt::AlignLeft | Qt::AlignVCenter);
    row->addWidget(middle);
    row->addWidget(labels_[2], 0, Qt::AlignVCenter);
    setWindowStart(QDateTime());
    if (follows_) {
        connect(follows_, &LinkedScrollController::offsetChanged, this, [this](double offset) { follow(offset); });
        // The day titles may already be scrolled when the strip is built, so their present offset
        // is taken over at once.
        follow(follows_->offset());
    }
}

QStringList LegendCell::monthLabels(const QDateTime& windowStart)
{
    QStringList out;
    const QLocale english(QLocale::English);
    if (!windowStart.isValid()) {
        const QString now = english.toString(Platform::instance().clock().now().toLocalTime().date(), QStringLiteral("MMMM yyyy"));
        return {now, now, now};
    }
    // The month is the UTC one: 1 March 2025 00:30 at UTC+2 is still 28 February in UTC, so the
    // labels start with "February 2025".
    const QDate start = windowStart.toUTC().date();
    const QDate first(start.year(), start.month(), 1);
    for (int i = 0; i < 3; ++i)
        out << english.toString(first.addMonths(i), QStringLiteral("MMMM yyyy"));
    return out;
}

void LegendCell::setWindowStart(const QDateTime& windowStart)
{
    const auto texts = monthLabels(windowStart);
    for (int i = 0; i < 3; ++i)
        labels_[i]->setText(texts[i]);
    content_->adjustSize();
    // No layout of the strip holds content_, so its width has to follow the new texts here.
    content_->resize(content_->sizeHint().width(), kLegendHeight);
}

QStringList LegendCell::labels() const
{
    QStringList out;
    for (const auto* label : labels_)
        out << label->text();
    return out;
}

int LegendCell::offset() const
{
    return offset_;
}

void LegendCell::resizeEvent(QResizeEvent*)
{
    content_->resize(content_->sizeHint().width(), kLegendHeight);
}

void LegendCell::follow(double offset)
{
    // Rounded to whole pixels: 12.6 becomes 13 and content_ moves to x = -13.
    offset_ = static_cast<int>(std::lround(offset));
    content_->move(-offset_, 0);
}

} // namespace olp
