#pragma once

// The search box above every category-search list: the user types a text, picks a
// suggested category (it then stands in the box as a chip), removes chips one by one or
// clears everything. All search state is the bloc's; the box holds only its text and
// whether it is open. CategorySearchBuilder makes it; pages do not.
//
// On a phone-sized window (isMobile) the box spans the width under the optional prefix
// widgets; otherwise it sits in one row with them and widens when opened (see
// categorySearchBoxWidth).

#include <QPointer>
#include <QWidget>

#include "models/CategorySearchable.h"

class QHBoxLayout;
class QLabel;
class QLineEdit;
class QToolButton;
class QVBoxLayout;
class QVariantAnimation;
class QGraphicsOpacityEffect;
class QPropertyAnimation;

namespace olp {

class CategorySearchBloc;

// The wide layout's box width: 440 with isFullWidth; closed 200; open on a window of at
// least 1000, the available width less 24, but 440 as soon as that exceeds 420; open on a
// narrower window 260.
int categorySearchBoxWidth(bool isFullWidth, bool isOpen, int availableWidth, int windowWidth);

// The suggestions in display order: by name, lower-cased, character by character.
SearchCategories sortedSuggestions(const SearchCategories& suggestions);
// A suggestion's row text: "Name: 3 hits", or the name alone when it has no hits.
QString suggestionLabel(const SearchCategory& category);
// A chip's text: the name, ": " and the chip's text.
QString chipLabel(const SearchCategory& category);

struct CategorySearchTextFieldOptions {
    QWidget* prefixWidget = nullptr;
    QWidget* searchTextFieldPrefixWidget = nullptr;
    QWidget* suffixWidget = nullptr;
    bool isFullWidth = false;
    bool isFocusOnSearch = false;
};

class CategorySearchTextField : public QWidget {
    Q_OBJECT
public:
    CategorySearchTextField(CategorySearchBloc* bloc, CategorySearchTextFieldOptions options = {}, QWidget* parent = nullptr);

    bool isOpen() const { return open_; }
    bool isStacked() const { return stacked_; }
    // The width the box is heading for (it animates there).
    int boxTargetWidth() const { return targetWidth_; }

    QLineEdit* textInput() const { return input_; }
    QWidget* box() const { return box_; }
    QWidget* searchLabel() const;
    QToolButton* clearButton() const { return clear_; }
    // The chip widgets and suggestion rows as shown, in order.
    QList<QWidget*> chipWidgets() const;
    QList<QWidget*> suggestionRows() const;
    // Presses a chip's remove icon and a suggestion row (as the user would).
    void removeChip(int index);
    void pressSuggestion(int index);
    // The opacity the suggestion list is fading to (0 while empty).
    double suggestionsTargetOpacity() const { return suggestionsTarget_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildLayout();
    void updateBox();
    void updateBoxWidth(bool animate);
    void rebuildChips();
    void rebuildSuggestions();
    void onTextChanged(const QString& text);
    void tapInput();
    void tapLabel();
    // By value: emptying the text rebuilds the suggestions the chip may come from.
    void chooseSuggestion(SearchCategoryPtr category);
    void clearAll();
    void setOpen(bool open);

    CategorySearchBloc* bloc_;
    CategorySearchTextFieldOptions options_;
    bool open_ = false;
    bool stacked_ = false;
    bool focusPending_ = false;
    bool skipNextTextChange_ = false;
    int targetWidth_ = 0;

    QVBoxLayout* root_ = nullptr;
    QWidget* row_ = nullptr;
    QWidget* box_ = nullptr;
    QHBoxLayout* boxLayout_ = nullptr;
    QLabel* icon_ = nullptr;
    QLabel* label_ = nullptr;
    QWidget* chips_ = nullptr;
    QHBoxLayout* chipsLayout_ = nullptr;
    QLineEdit* input_ = nullptr;
    QToolButton* clear_ = nullptr;
    QWidget* suggestions_ = nullptr;
    QVBoxLayout* suggestionsLayout_ = nullptr;
    QGraphicsOpacityEffect* suggestionsOpacity_ = nullptr;
    QPropertyAnimation* suggestionsFade_ = nullptr;
    double suggestionsTarget_ = 0.0;
    QVariantAnimation* widthAnimation_ = nullptr;
    SearchCategories shownChips_;
    SearchCategories shownSuggestions_;
};

} // namespace olp
