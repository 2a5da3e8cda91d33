/*
 * Builds one push button per label and shows the choice purely through style sheets. A click on a
 * segment goes through setCurrent(), which restyles the whole row, and then tells the owner. The
 * buttons belong to the widget through its layout; segments_ only lists them in order.
 */
#include "ui/widgets/SegmentedControl.h"

#include <QHBoxLayout>
#include <QPushButton>

#include "ui/theme/ZizidTheme.h"

namespace olp {

SegmentedControl::SegmentedControl(const QStringList& labels, int current, std::function<void(int)> onChange, QWidget* parent)
    : QWidget(parent), current_(current), onChange_(std::move(onChange))
{
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    for (int i = 0; i < labels.size(); ++i) {
        auto* b = new QPushButton(labels[i]);
        b->setObjectName(QStringLiteral("segment%1").arg(i));
        b->setCursor(Qt::PointingHandCursor);
        b->setFixedHeight(32);
        b->setMinimumWidth(72);
        connect(b, &QPushButton::clicked, this, [this, i]() {
            // Tapping the chosen segment again reports nothing.
            if (i == current_)
                return;
            // Done before the callback, so the owner already reads the new position from
            // current().
            setCurrent(i);
            if (onChange_)
                onChange_(i);
        });
        row->addWidget(b);
        segments_.push_back(b);
    }
    restyle();
}

// Doesn't call onChange, so the owner can set the position from its own data without an echo. An
// index outside the row leaves no segment chosen.
void SegmentedControl::setCurrent(int index)
{
    current_ = index;
    restyle();
}

QPushButton* SegmentedControl::segment(int index) const
{
    return index >= 0 && index < count() ? segments_[static_cast<std::size_t>(index)] : nullptr;
}

QStringList SegmentedControl::labels() const
{
    QStringList out;
    for (auto* b : segments_)
        out << b->text();
    return out;
}

void SegmentedControl::restyle()
{
    // With no labels this is -1 and the loop is skipped.
    const int last = count() - 1;
    for (int i = 0; i <= last; ++i) {
        QString corners;
        // Only the outer ends are rounded. Of three segments, 0 gets the left corners, 2 the right
        // ones and 1 none; a single segment is both first and last and gets all four.
        if (i == 0)
            corners += QStringLiteral("border-top-left-radius: 8px; border-bottom-left-radius: 8px;");
        if (i == last)
            corners += QStringLiteral("border-top-right-radius: 8px; border-bottom-right-radius: 8px;");
        // The neighbour's right border already draws the shared edge; without this it would be two
        // pixels thick.
        if (i > 0)
            corners += QStringLiteral("border-left: none;");
        const bool chosen = i == current_;
        segments_[static_cast<std::size_t>(i)]->setStyleSheet(
            ZizidTheme::themed(QStringLiteral("QPushButton { background: %1; color: black; border: 1px solid #BDBDBD; font-size: 13px; "
                                              "font-weight: %2; padding: 0 14px; %3 }")
                                   .arg(chosen ? QStringLiteral("white") : QStringLiteral("#E0E0E0"),
                                        chosen ? QStringLiteral("600") : QStringLiteral("400"), corners)));
    }
}

} // namespace olp
