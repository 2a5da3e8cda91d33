#pragma once

#include <functional>

#include <QPointer>
#include <QWidget>

class QVBoxLayout;

namespace olp {

// The frame of a top-level page: its app bar, its body and a drawer that slides over the
// page from the left (the sidebar). The drawer is made anew by its factory each time it
// opens; tapping beside it closes it.
class Scaffold : public QWidget {
    Q_OBJECT
public:
    explicit Scaffold(QWidget* parent = nullptr);

    void setAppBar(QWidget* appBar);
    void setBody(QWidget* body);
    void setDrawer(std::function<QWidget*()> factory) { drawerFactory_ = std::move(factory); }

    QWidget* appBar() const { return appBar_; }
    QWidget* body() const { return body_; }

    void openDrawer();
    void closeDrawer();
    // The open drawer (its content), if any.
    QWidget* drawer() const { return drawer_; }
    bool isDrawerOpen() const { return !drawerLayer_.isNull(); }

    // The nearest scaffold around the widget.
    static Scaffold* of(const QWidget* widget);

    static constexpr int kDrawerWidth = 304;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QVBoxLayout* layout_ = nullptr;
    QWidget* appBar_ = nullptr;
    QWidget* body_ = nullptr;
    std::function<QWidget*()> drawerFactory_;
    QPointer<QWidget> drawerLayer_;
    QPointer<QWidget> drawer_;
};

} // namespace olp
