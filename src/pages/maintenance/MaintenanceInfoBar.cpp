/*
 * Draws a row of count tiles over the service calls bloc and lets a click choose the bloc's
 * category. A click only tells the bloc; the outline moves when the bloc's category comes back
 * through the combined stream, together with the latest list of calls. That stream drives
 * update(), which has the calls counted and hands each tile its number. The tile table, the tile
 * widgets and the counts are matched by position, so their order is shared state.
 */
#include "pages/maintenance/MaintenanceInfoBar.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QFontMetrics>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>

#include "blocs/maintenance/ServiceCallsBloc.h"
#include "pages/maintenance/MaintenanceInfoBarRules.h"
#include "ui/Navigator.h"
#include "ui/theme/ZizidTheme.h"

namespace olp {

namespace {

struct Tile {
    const char* label;
    QRgb color;
    ServiceCallFilterCategory category;
};

// The order must match the slots that tileCounts() fills, because update() pairs the two by index.
// A new tile needs a new slot there too.
const Tile kTiles[] = {
    {"All", 0xFF000000, ServiceCallFilterCategory::ALL},
    {"Active", 0xFFAED581, ServiceCallFilterCategory::MY},
    {"High", 0xFFDB2800, ServiceCallFilterCategory::HIGH},
    {"Unassigned", 0xFF90CAF9, ServiceCallFilterCategory::NEW},
    {"Assigned", 0xFF9FA8DA, ServiceCallFilterCategory::ASSIGNED},
    {"Closed", 0xFF4CAF50, ServiceCallFilterCategory::CLOSED},
};

// A tile: a white box (outlined in red while chosen) with the label in its colour above the
// count in black, each on one line, cut with an ellipsis where the tile is narrow. Its text
// is "label\ncount" for tests and screen readers.
class InfoTile : public QPushButton {
public:
    InfoTile(const QString& label, QColor color, QWidget* parent) : QPushButton(parent), label_(label), color_(color)
    {
        setFlat(true);
    }

    // Painting reads label_, count_ and outlined_, not the button's text. When only the outline
    // changes the text stays equal, and setText() alone would not repaint, hence the explicit
    // update.
    void setCount(int count, bool outlined)
    {
        count_ = QString::number(count);
        outlined_ = outlined;
        setText(label_ + QLatin1Char('\n') + count_);
        QWidget::update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // The half-pixel inset centres the one-pixel pen on whole pixels and keeps the outline
        // inside the widget.
        const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        p.setPen(QPen(outlined_ ? QColor(0xDB, 0x28, 0x00) : QColor(Qt::white), 1));
        p.setBrush(Qt::white);
        p.drawRoundedRect(box, 8, 8);
        const QRect inner = rect().adjusted(10, 4, -10, -4);
        QFont labelFont = font();
        labelFont.setPixelSize(14);
        labelFont.setWeight(QFont::Medium);
        QFont countFont = font();
        countFont.setPixelSize(16);
        countFont.setWeight(QFont::DemiBold);
        const QFontMetrics lm(labelFont);
        const QFontMetrics cm(countFont);
        // Centres the two lines as one block. With an inner height of 42 and lines of 17 and 19
        // the block starts 3 below the inner top; taller fonts start at the top instead of above
        // it.
        const int top = inner.top() + std::max(0, (inner.height() - lm.height() - cm.height()) / 2);
        p.setFont(labelFont);
        p.setPen(color_);
        p.drawText(QRect(inner.left(), top, inner.width(), lm.height()), Qt::AlignLeft | Qt::AlignVCenter,
                   lm.elidedText(label_, Qt::ElideRight, inner.width()));
        p.setFont(countFont);
        p.setPen(Qt::black);
        p.drawText(QRect(inner.left(), top + lm.height(), inner.width(), cm.height()), Qt::AlignLeft | Qt::AlignVCenter,
                   cm.elidedText(count_, Qt::ElideRight, inner.width()));
    }

private:
    QString label_;
    QColor color_;
    QString count_;
    bool outlined_ = false;
};

} // namespace

MaintenanceInfoBar::MaintenanceInfoBar(std::shared_ptr<ServiceCallsBloc> calls, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("maintenanceInfoBar"));
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(8, 8, 8, 0);
    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
    row_ = new QWidget(scroll);
    row_->setStyleSheet(QStringLiteral("background: transparent;"));
    auto* row = new QHBoxLayout(row_);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    for (const auto& t : kTiles) {
        auto* b = new InfoTile(QString::fromLatin1(t.label), QColor::fromRgba(t.color), row_);
        b->setObjectName(QStringLiteral("tile"));
        // tile() finds a button again by this property.
        b->setProperty("category", static_cast<int>(t.category));
        b->setMinimumWidth(90);
        b->setFixedHeight(50);
        b->setCursor(Qt::PointingHandCursor);
        const ServiceCallFilterCategory category = t.category;
        // The lambda holds its own shared pointer to the bloc, so the bloc lives at least as long
        // as the connection.
        connect(b, &QPushButton::clicked, this, [calls, category]() { calls->inTypeOfServiceCall(category); });
        row->addWidget(b, 1);
        tiles_.push_back(b);
    }
    scroll->setWidget(row_);
    outer->addWidget(scroll);
    // 58 is the tile height of 50 plus the top margin of 8.
    setFixedHeight(58);
    setVisible(false);

    // Pairing both streams lets a new list and a new category go through the same refresh. The
    // list is passed by address and is used only during that call.
    rx::combineLatest(calls->uiServiceCalls(), calls->outTypeOfServiceCall(),
                      [](const UIServiceCallList& list, ServiceCallFilterCategory c) { return std::make_pair(list, c); })
        .listen(this, [this](const std::pair<UIServiceCallList, ServiceCallFilterCategory>& state) { update(&state.first, state.second); });
}

void MaintenanceInfoBar::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // A row that scrolls sideways (phones) makes room for its scroll bar below the tiles.
    const bool scrolls = row_->minimumSizeHint().width() > width() - 16;
    // Only the width decides the height, so the resize this call causes comes to the same answer
    // and settles.
    setFixedHeight(scrolls ? 74 : 58);
}

QPushButton* MaintenanceInfoBar::tile(ServiceCallFilterCategory category) const
{
    for (auto* t : tiles_)
        if (t->property("category").toInt() == static_cast<int>(category))
            return t;
    return nullptr;
}

// This name hides QWidget::update() inside the class; a plain repaint needs the qualified name.
void MaintenanceInfoBar::update(const std::vector<std::shared_ptr<UIServiceCall>>* calls, ServiceCallFilterCategory category)
{
    setVisible(calls != nullptr);
    if (!calls)
        return;
    const auto n = maintenancerules::tileCounts(*calls);
    for (std::size_t i = 0; i < tiles_.size(); ++i) {
        const auto& t = kTiles[i];
        // The cast holds because the constructor puts nothing but InfoTile objects into tiles_.
        static_cast<InfoTile*>(tiles_[i])->setCount(n[i], t.category == category);
    }
}

} // namespace olp
