#pragma once

// "Assign Tags" of a model's tags page: the model's tag values on top, the records of the
// model below; "Assign" adds the chosen values to the chosen records. Both choices stay after
// an assignment.

#include <memory>
#include <vector>

#include <QWidget>

#include "blocs/settings/SettingsBloc.h"
#include "ui/reports/DesignerRules.h"

namespace olp {

class TagsPicker;

class TagsAssignPanel : public QWidget {
    Q_OBJECT
public:
    TagsAssignPanel(std::shared_ptr<SettingsBloc> bloc, const QString& model, QWidget* parent = nullptr);

    // Sends the assignment; false (and nothing sent) without a value or a record.
    bool assign();
    TagsPicker* tagsPicker() const { return tags_; }
    QWidget* recordsPicker() const { return records_; }
    const designer::TagSelection& chosenTags() const { return *chosen_; }
    int chosenRecordCount() const;

    // What the records picker chose (tests choose through them too).
    void chooseProducts(const UIProductList& list) { products_ = list; }
    void chooseFamilies(const std::vector<products::ProductFamily>& list) { families_ = list; }
    void choosePoses(const UIPosList& list) { poses_ = list; }
    void chooseCustomers(const UICustomerList& list) { customers_ = list; }
    void chooseRoutes(const UIRouteList& list) { routes_ = list; }

private:
    std::shared_ptr<SettingsBloc> bloc_;
    QString model_;
    std::shared_ptr<designer::TagSelection> chosen_ = std::make_shared<designer::TagSelection>();
    TagsPicker* tags_ = nullptr;
    QWidget* records_ = nullptr;
    UIProductList products_;
    std::vector<products::ProductFamily> families_;
    UIPosList poses_;
    UICustomerList customers_;
    UIRouteList routes_;
};

} // namespace olp
