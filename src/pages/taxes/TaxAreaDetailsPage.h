#pragma once

#include <memory>

#include <QWidget>

#include "models/ModelLists.h"
#include "models/UITax.h"

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace olp {

class TaxesBloc;

// One tax area: its state, county and city, its taxes with their rule matrices and its
// points of sale; "Assign POS", "Edit" and the archive button. The caller has selected the
// area in the taxes bloc.
class TaxAreaDetailsPage : public QWidget {
    Q_OBJECT
public:
    TaxAreaDetailsPage(std::shared_ptr<TaxesBloc> bloc, UITaxAreaPtr area, QWidget* parent = nullptr);

    QLabel* title() const { return title_; }
    QPushButton* assignButton() const { return assign_; }
    QPushButton* editButton() const { return edit_; }
    QWidget* archiveButton() const { return archive_; }
    QWidget* details() const { return details_; }

    void openEditor();
    void openAssign();
    void archive();

private:
    void showArea(const UITaxAreaPtr& area, const UIPosList& poses);

    std::shared_ptr<TaxesBloc> bloc_;
    UITaxAreaPtr area_;
    UITaxAreaPtr shown_;
    UIPosList poses_;
    // The latest selection of the points-of-sale picker, kept while the page lives.
    std::optional<UIPosList> picked_;
    QLabel* title_ = nullptr;
    QPushButton* assign_ = nullptr;
    QPushButton* edit_ = nullptr;
    QWidget* archive_ = nullptr;
    QWidget* progress_ = nullptr;
    QWidget* details_ = nullptr;
    QVBoxLayout* list_ = nullptr;
};

} // namespace olp
