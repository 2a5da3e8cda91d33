/*
 * Shows two rows of which at most one carries a check, and reports each tap. The constructor
 * builds both rows, a tap stores its level in marked_, and redraw turns marked_ into the
 * visibility of the checks. Rows and checks share one index order, 0 for above and 1 for below,
 * which row and redraw rely on.
 */
#include "ui/pickers/LevelPicker.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "ui/pickers/PickerFrame.h"
#include "ui/theme/ZizidTheme.h"

namespace olp {

namespace {

// One white row 45 high that reports a tap.
class LevelPickerRow : public QWidget {
public:
    LevelPickerRow(std::function<void()> onTap, QWidget* parent) : QWidget(parent), onTap_(std::move(onTap))
    {
        setFixedHeight(45);
        // A plain QWidget does not paint its palette's Window colour as a child unless this is
        // set.
        setAutoFillBackground(true);
        QPalette p = palette();
        p.setColor(QPalette::Window, Qt::white);
        setPalette(p);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        QWidget::mouseReleaseEvent(event);
        // Qt sends the release to the widget that got the press, even with the pointer elsewhere,
        // so the position test lets a user cancel by dragging off the row.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && onTap_)
            onTap_();
    }

private:
    std::function<void()> onTap_;
};

} // namespace

LevelPicker::LevelPicker(std::optional<LevelType> level, OnPicked onPicked, QWidget* parent)
    : QWidget(parent), marked_(level == LevelType::all ? std::nullopt : level), onPicked_(std::move(onPicked))
{
    setObjectName(QStringLiteral("levelPicker"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* panel = new PickerPanel(this);
    outer->addWidget(panel);
    panel->body()->setSpacing(0);
    const LevelType levels[] = {LevelType::above, LevelType::below};
    for (int i = 0; i < 2; ++i) {
        if (i > 0) {
            auto* divider = new QFrame(panel);
            divider->setFixedHeight(1);
            divider->setStyleSheet(QStringLiteral("background: #BDBDBD;"));
            panel->body()->addWidget(divider);
        }
        // Captured by value, so each row's handler keeps its own level after the loop ends.
        const LevelType type = levels[i];
        auto* row = new LevelPickerRow([this, type]() { tap(type); }, panel);
        row->setObjectName(QStringLiteral("levelRow"));
        auto* layout = new QHBoxLayout(row);
        layout->setContentsMargins(16, 0, 16, 0);
        auto* label = new QLabel(levelLabel(type), row);
        ZizidTheme::appText(16, Qt::black, 500).applyTo(label);
        checks_[i] = new QLabel(QStringLiteral("\u2713"), row);
        checks_[i]->setObjectName(QStringLiteral("levelCheck"));
        ZizidTheme::appText(20, QColor(pickerColors::kAccent), 700).applyTo(checks_[i]);
        layout->addWidget(label, 1);
        layout->addWidget(checks_[i]);
        rows_[i] = row;
        panel->body()->addWidget(row);
    }
    panel->body()->addStretch(1);
    redraw();
}

QWidget* LevelPicker::row(LevelType level) const
{
    // Other levels give null, which the caller has to expect.
    return level == LevelType::above ? rows_[0] : level == LevelType::below ? rows_[1] : nullptr;
}

void LevelPicker::tap(LevelType level)
{
    marked_ = level;
    redraw();
    // The callback comes last, so marked() and the checks already agree with the level it
    // receives, and no member is read after it.
    if (onPicked_)
        onPicked_(level);
}

void LevelPicker::redraw()
{
    // An empty marked_ equals neither level, which hides both checks.
    checks_[0]->setVisible(marked_ == LevelType::above);
    checks_[1]->setVisible(marked_ == LevelType::below);
}

} // namespace olp
