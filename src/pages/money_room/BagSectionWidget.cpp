#include "pages/money_room/BagSectionWidget.h"

#include <cmath>

#include <QLabel>
#include <QScreen>

#include "ui/theme/ZizidTheme.h"

namespace olp {

namespace {
constexpr int kHeadingHeight = 28;
constexpr int kSpacing = 8;
} // namespace

BagSectionWidget::BagSectionWidget(const QString& heading, Grid grid, BagCardWidget::OnTap onTap, QWidget* parent)
    : QWidget(parent), heading_(heading), grid_(grid), onTap_(std::move(onTap))
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    headingLabel_ = ZizidTheme::label(QString(), ZizidTheme::bodyText(16, 600, QColor(ZizidTheme::kGrey)), this);
    noItems_ = ZizidTheme::label(QStringLiteral("No Items"), ZizidTheme::bodyText(15, 400, Qt::black), this);
    noItems_->setAlignment(Qt::AlignCenter);
    setReports({});
}

void BagSectionWidget::setReports(const moneyroom::ReportList& reports)
{
    qDeleteAll(cards_);
    cards_.clear();
    for (const auto& r : reports) {
        auto* card = new BagCardWidget(r, onTap_, this);
        card->show();
        cards_ << card;
    }
    headingLabel_->setText(heading_ + QString::number(reports.size()));
    noItems_->setVisible(reports.empty());
    updateGeometry();
    place();
}

QString BagSectionWidget::headingText() const
{
    return headingLabel_->text();
}

bool BagSectionWidget::showsNoItems() const
{
    return !noItems_->isHidden();
}

int BagSectionWidget::columns() const
{
    const QWidget* w = window();
    const bool portrait = w && w->height() > w->width();
    return portrait ? grid_.portraitColumns : grid_.landscapeColumns;
}

double BagSectionWidget::ratio() const
{
    const QWidget* w = window();
    const bool portrait = w && w->height() > w->width();
    return portrait ? grid_.portraitRatio : grid_.landscapeRatio;
}

int BagSectionWidget::heightForWidth(int width) const
{
    if (cards_.isEmpty())
        return kHeadingHeight + 40;
    const int cols = columns();
    const double cellWidth = (width - kSpacing * (cols - 1)) / static_cast<double>(cols);
    const int cellHeight = static_cast<int>(cellWidth / ratio());
    const int rows = (static_cast<int>(cards_.size()) + cols - 1) / cols;
    return kHeadingHeight + rows * cellHeight + (rows - 1) * kSpacing;
}

void BagSectionWidget::place()
{
    headingLabel_->setGeometry(0, 0, width(), kHeadingHeight);
    noItems_->setGeometry(0, kHeadingHeight, width(), 40);
    const int cols = columns();
    const double cellWidth = (width() - kSpacing * (cols - 1)) / static_cast<double>(cols);
    const int cellHeight = static_cast<int>(cellWidth / ratio());
    for (int i = 0; i < cards_.size(); ++i) {
        const int r = i / cols;
        const int c = i % cols;
        cards_[i]->setGeometry(static_cast<int>(c * (cellWidth + kSpacing)), kHeadingHeight + r * (cellHeight + kSpacing),
                               static_cast<int>(cellWidth), cellHeight);
    }
}

void BagSectionWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    place();
}

} // namespace olp
