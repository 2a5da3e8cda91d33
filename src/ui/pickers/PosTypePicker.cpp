/*
 * Lets the user choose any number of point of sale types from a column of rows. A tap runs the
 * row's callback into toggle(), which changes selection_, builds all rows anew from it and then
 * reports the whole selection. selection_ is the one record of what is chosen; the rows are just
 * drawn from it.
 */
#include "ui/pickers/PosTypePicker.h"

#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace olp {

namespace {

// One row of the picker: the label, and a red check mark when chosen.
class PosTypePickerRow : public QWidget {
public:
    // The mark is fixed at construction, so a changed choice needs a new row. An unchosen row
    // still has its mark label, with empty text.
    PosTypePickerRow(const QString& text, bool chosen, std::function<void()> onTap, QWidget* parent)
        : QWidget(parent), onTap_(std::move(onTap))
    {
        setObjectName(QStringLiteral("posTypeRow"));
        setFixedHeight(45);
        setAutoFillBackground(true);
        QPalette p = palette();
        p.setColor(QPalette::Window, Qt::white);
        setPalette(p);
        setCursor(Qt::PointingHandCursor);
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(16, 0, 16, 0);
        auto* label = new QLabel(text, this);
        label->setStyleSheet(QStringLiteral("font-size: 18px; color: black;"));
        row->addWidget(label, 1);
        auto* mark = new QLabel(chosen ? QStringLiteral("\u2713") : QString(), this);
        mark->setObjectName(QStringLiteral("posTypeCheck"));
        mark->setStyleSheet(QStringLiteral("font-size: 20px; color: #DB2800;"));
        row->addWidget(mark);
    }

protected:
    void mouseReleaseEvent(QMouseEvent*) override
    {
        if (onTap_)
            onTap_();
    }

private:
    std::function<void()> onTap_;
};

} // namespace

// No selection given counts as an empty one. Building the first rows does not call onChanged.
PosTypePicker::PosTypePicker(std::optional<std::vector<PosType>> selected, std::function<void(const std::vector<PosType>&)> onChanged,
                             QWidget* parent)
    : QWidget(parent), selection_(selected.value_or(std::vector<PosType>())), onChanged_(std::move(onChanged))
{
    setObjectName(QStringLiteral("posTypePicker"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(16, 16, 16, 16);
    auto* panel = new QWidget(this);
    panel->setStyleSheet(QStringLiteral("background: #EEEEEE; border-radius: 10px;"));
    rows_ = new QVBoxLayout(panel);
    rows_->setContentsMargins(0, 8, 0, 8);
    rows_->setSpacing(1);
    outer->addWidget(panel);
    outer->addStretch(1);
    rebuild();
}

QString PosTypePicker::label(PosType type)
{
    switch (type) {
    case PosType::delivery:
        return QStringLiteral("Delivery");
    case PosType::food:
        return QStringLiteral("Food");
    case PosType::micromarket:
        return QStringLiteral("Micromarket");
    case PosType::nonRevenue:
        return QStringLiteral("Non Revenue");
    case PosType::vending:
        return QStringLiteral("Vending");
    }
    // Reached just for a value outside the five above; the row would then have an empty label.
    return QString();
}

// Keeps the selection in the order of the taps, while the rows keep the order of allPosTypes().
// From {food}, a tap on vending gives {food, vending}, and a tap on food then gives {vending}.
void PosTypePicker::toggle(PosType type)
{
    auto it = std::find(selection_.begin(), selection_.end(), type);
    if (it != selection_.end())
        selection_.erase(it);
    else
        selection_.push_back(type);
    rebuild();
    // Called last, when the selection and the rows already agree.
    if (onChanged_)
        onChanged_(selection_);
}

void PosTypePicker::rebuild()
{
    while (auto* item = rows_->takeAt(0)) {
        // This usually runs inside the tap handler of one of these rows. Deleting that row at once
        // would destroy it and its callback while they are still executing, so it goes when
        // control is back in the event loop.
        if (auto* w = item->widget())
            w->deleteLater();
        // takeAt() hands over the layout item, which is separate from the widget and has to be
        // deleted here.
        delete item;
    }
    for (const PosType type : allPosTypes()) {
        const bool chosen = std::find(selection_.begin(), selection_.end(), type) != selection_.end();
        // The type is captured by value, as the loop variable is gone when the tap comes. The
        // parent is the grey panel that holds the layout.
        rows_->addWidget(new PosTypePickerRow(label(type), chosen, [this, type]() { toggle(type); }, rows_->parentWidget()));
    }
}

} // namespace olp
