#pragma once

// A compact search field that widens while it is in use (306 wide when it has the focus or
// a text, 118 otherwise) and offers a clear control from two characters on. The page reads
// the text from lineEdit().
//
//     auto* search = new AppSearchBar(this);
//     connect(search->lineEdit(), &QLineEdit::textChanged, this, &Page::filter);

#include <QWidget>

class QLineEdit;
class QAction;
class QVariantAnimation;

namespace olp {

// The bar's width for its state.
int appSearchBarWidth(bool focused, const QString& text);
// Whether the clear control shows for the text.
bool appSearchBarShowsClear(const QString& text);

class AppSearchBar : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWideWidth = 306;
    static constexpr int kNarrowWidth = 118;
    static constexpr int kHeight = 38;

    explicit AppSearchBar(QWidget* parent = nullptr);

    QLineEdit* lineEdit() const { return edit_; }
    bool isFocused() const { return focused_; }
    int targetWidth() const { return target_; }
    bool isClearShown() const;
    // Presses the clear control.
    void clear();
    // Keeps the bar at one width, focused or not (list pages whose field never narrows).
    void setConstantWidth(int width);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void updateState(bool animate);

    QLineEdit* edit_ = nullptr;
    QAction* clear_ = nullptr;
    QVariantAnimation* widthAnimation_ = nullptr;
    bool focused_ = false;
    int target_ = kNarrowWidth;
    int constantWidth_ = 0;
};

} // namespace olp
