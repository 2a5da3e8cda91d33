/*
 * Assembles the searchable list's widgets and decides what stands in for the rows while there is
 * nothing to show. The constructor makes the bloc first, because the search field needs it, then
 * stacks field, chips and headers into one header widget handed to the body. From then on two
 * inputs drive it: the bloc's filteredDataChanged and the optional loading stream. Both end in
 * updatePlaceholder(), and a new list also goes on to the derived class through deliverList().
 */
#include "ui/search/CategorySearchBuilder.h"

#include <QLabel>
#include <QVBoxLayout>

#include "ui/search/CategorySearchTextField.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/FlowLayout.h"

namespace olp {

CategorySearchScaffold::CategorySearchScaffold(LazyScrollView* body, const CategorySearchScaffoldOptions& options,
                                               QWidget* gridHeaderWithData, QWidget* parent)
    : QWidget(parent), body_(body)
{
    setObjectName(QStringLiteral("categorySearchBuilder"));
    bloc_ = new CategorySearchBloc(this);
    bloc_->setHasSubCategoriesSearchOption(options.hasSubCategoriesSearchOption);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    body_->setParent(this);
    layout->addWidget(body_);

    // Everything above the rows scrolls away with them.
    auto* header = new QWidget();
    header->setObjectName(QStringLiteral("categorySearchHeader"));
    auto* column = new QVBoxLayout(header);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    CategorySearchTextFieldOptions fieldOptions;
    fieldOptions.prefixWidget = options.prefixWidget;
    fieldOptions.searchTextFieldPrefixWidget = options.searchTextFieldPrefixWidget;
    fieldOptions.suffixWidget = options.suffixWiget;
    fieldOptions.isFullWidth = options.isFullWidth;
    fieldOptions.isFocusOnSearch = options.isFocusOnSearch;
    field_ = new CategorySearchTextField(bloc_, fieldOptions, header);
    column->addWidget(field_);

    chipsRow_ = new QWidget(header);
    chipsRow_->setObjectName(QStringLiteral("categorySearchChipsRow"));
    auto* flow = new FlowLayout(chipsRow_, 16);
    flow->setContentsMargins(16, 0, 16, 0);
    for (QWidget* chip : options.chips) {
        chip->setParent(chipsRow_);
        flow->addWidget(chip);
    }
    // Without chips the row is hidden, so it takes no space between the field and the headers.
    chipsRow_->setVisible(!options.chips.isEmpty());
    column->addWidget(chipsRow_);
    if (options.gridHeader)
        column->addWidget(options.gridHeader);
    if (gridHeaderWithData)
        column->addWidget(gridHeaderWithData);
    body_->setHeader(header);
    if (options.stickyHeader)
        body_->setStickyHeader(options.stickyHeader, kStickyHeaderHeight);

    // This must not fire while the constructor runs, since deliverList() is pure virtual until the
    // derived part exists; the derived constructor subscribes to the data. The placeholder is
    // settled before the list is delivered.
    connect(bloc_, &CategorySearchBloc::filteredDataChanged, this, [this]() {
        hasFiltered_ = true;
        updatePlaceholder();
        deliverList();
    });
    if (options.isLoading) {
        subscriptions_ += options.isLoading->listen([this](bool loading) {
            loading_ = loading;
            updatePlaceholder();
        });
    }
    // Puts up the waiting placeholder even when there is no loading stream or it has not reported
    // yet.
    updatePlaceholder();
}

// Loading wins over waiting, and waiting over the rows. If loading ends before the first list, the
// label gives way to the empty waiting widget; if it ends after, the placeholder is removed. The
// object names tell which placeholder is up, so a repeated call does not build the same one again.
void CategorySearchScaffold::updatePlaceholder()
{
    if (loading_) {
        if (body_->placeholder() && body_->placeholder()->objectName() == QLatin1String("categorySearchLoading"))
            return;
        auto* text = new QLabel(QStringLiteral("Loading Data..."));
        text->setObjectName(QStringLiteral("categorySearchLoading"));
        text->setAlignment(Qt::AlignCenter);
        ZizidTheme::textStyle(16, Qt::black).applyTo(text);
        body_->setPlaceholder(text, 0.5);
    } else if (!hasFiltered_) {
        if (body_->placeholder() && body_->placeholder()->objectName() == QLatin1String("categorySearchWaiting"))
            return;
        auto* empty = new QWidget();
        empty->setObjectName(QStringLiteral("categorySearchWaiting"));
        body_->setPlaceholder(empty, 1.0);
    } else if (QWidget* shown = body_->placeholder()) {
        // Only its own: a placeholder the page set for an empty list stays while the list
        // stays empty.
        const QString name = shown->objectName();
        if (name == QLatin1String("categorySearchLoading") || name == QLatin1String("categorySearchWaiting"))
            body_->setPlaceholder(nullptr);
    }
}

} // namespace olp
