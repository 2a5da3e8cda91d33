/*
 * Shows the event types as a scrolling list of painted rows and reports the one tapped. Each row
 * knows only its position; a click calls tapRow with it, which looks the type up and passes it to
 * the callback. The picker neither moves the check mark nor closes itself, so both are left to its
 * owner.
 */
#include "pages/products/product_history_log/HistoryEventTypePicker.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

#include "ui/theme/ZizidTheme.h"

namespace olp {

namespace {

// A white row 45 high; rows after the first have a thin grey line on top.
class EventTypeRow : public QWidget {
public:
    EventTypeRow(const QString& name, bool chosen, bool first, std::function<void()> onTap, QWidget* parent = nullptr)
        : QWidget(parent), first_(first), onTap_(std::move(onTap))
    {
        setObjectName(QStringLiteral("eventTypeRow"));
        setFixedHeight(45);
        setCursor(Qt::PointingHandCursor);
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(16, 0, 16, 0);
        row->addWidget(ZizidTheme::label(name, ZizidTheme::bodyText(15, 400, Qt::black)));
        row->addStretch(1);
        if (chosen) {
            auto* check = ZizidTheme::label(QStringLiteral("✓"), ZizidTheme::bodyText(18, 600, QColor(ZizidTheme::kBrand)));
            check->setObjectName(QStringLiteral("eventTypeCheck"));
            row->addWidget(check);
        }
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        // The line belongs to the lower row of each pair, so three rows show two lines and none
        // above the first.
        if (!first_)
            p.fillRect(QRect(0, 0, width(), 1), QColor(ZizidTheme::kGrey300));
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        // The release has to fall inside the row, so dragging off it cancels the tap.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && onTap_)
            onTap_();
    }

private:
    bool first_;
    std::function<void()> onTap_;
};

} // namespace

HistoryEventTypePicker::HistoryEventTypePicker(std::vector<HistoryEventType> types, std::optional<HistoryEventType> chosen,
                                               OnPicked onPicked, QWidget* parent)
    : QWidget(parent), types_(std::move(types)), chosen_(std::move(chosen)), onPicked_(std::move(onPicked))
{
    setObjectName(QStringLiteral("historyEventTypePicker"));
    setStyleSheet(QStringLiteral("#historyEventTypePicker { background: #EEEEEE; border-radius: 16px; }"));
    // A QWidget subclass draws the background of its style sheet only with this attribute set.
    setAttribute(Qt::WA_StyledBackground);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 16, 0, 0);
    auto* scroll = new QScrollArea();
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    auto* list = new QWidget();
    auto* rows = new QVBoxLayout(list);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    for (std::size_t i = 0; i < types_.size(); ++i) {
        // Types are compared by name alone, so types sharing the chosen name would all get the
        // mark.
        const bool isChosen = chosen_ && chosen_->name == types_[i].name;
        const int index = static_cast<int>(i);
        auto* row = new EventTypeRow(types_[i].name, isChosen, i == 0, [this, index]() { tapRow(index); });
        rows->addWidget(row);
        rows_.push_back(row);
    }
    rows->addStretch(1);
    scroll->setWidget(list);
    column->addWidget(scroll);
}

void HistoryEventTypePicker::tapRow(int index)
{
    // Public callers may pass any index; one out of range is ignored, as is a tap without a
    // callback.
    if (index < 0 || index >= static_cast<int>(types_.size()) || !onPicked_)
        return;
    // A copy, because the callback may close the picker and destroy types_ while the type is still
    // in use.
    const auto type = types_[static_cast<std::size_t>(index)];
    onPicked_(type);
}

} // namespace olp
