/*
 * Pairs a tag picker with a record picker and turns the two choices into one upsert call on the
 * bloc's tagAssignment(). The model name, fixed at construction, decides which record picker is
 * built, which list its callback fills, which list is counted and which upsert runs. Those three
 * chains of comparisons have to agree, or assign() would count or send a list that the picker
 * never fills.
 */
#include "pages/settings/TagsAssignPanel.h"

#include <QPointer>
#include <QVBoxLayout>

#include "ui/pickers/CustomersPicker.h"
#include "ui/pickers/PosesPicker.h"
#include "ui/pickers/ProductFamiliesPicker.h"
#include "ui/pickers/ProductsPicker.h"
#include "ui/pickers/RoutesPicker.h"
#include "ui/pickers/TagsPicker.h"

namespace olp {

using namespace Qt::StringLiterals;

TagsAssignPanel::TagsAssignPanel(std::shared_ptr<SettingsBloc> bloc, const QString& model, QWidget* parent)
    : QWidget(parent), bloc_(std::move(bloc)), model_(model)
{
    setObjectName(u"tagsAssignPanel"_s);
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);
    // The picker shares the selection object behind chosen_, and assign() reads it from there, so
    // the callback has nothing to do.
    tags_ = new TagsPicker(bloc_->tagCategories().combinedModelTags(), chosen_, [](const designer::TagSelection&) {});
    col->addWidget(tags_, 1);
    // The picker callbacks test this guarded pointer, which becomes null when the panel is
    // destroyed, so a late call writes nothing.
    QPointer<TagsAssignPanel> self(this);
    if (model_ == u"Product families"_s) {
        records_ = ProductFamiliesPicker::multiple([self](const std::vector<products::ProductFamily>& list) {
            if (self)
                self->families_ = list;
        }, families_);
    } else if (model_ == u"Points of sale"_s) {
        records_ = new PosesPicker(poses_, [self](const UIPosList& list) {
            if (self)
                self->poses_ = list;
        });
    } else if (model_ == u"Customers"_s) {
        records_ = new CustomersPicker(customers_, [self](const UICustomerList& list) {
            if (self)
                self->customers_ = list;
        });
    } else if (model_ == u"Routes"_s) {
        records_ = RoutesPicker::multiple([self](const UIRouteList& list) {
            if (self)
                self->routes_ = list;
        }, routes_);
    } else {
        // Any model name not matched above is treated as products, here and in the two methods
        // below.
        records_ = ProductsPicker::multiple([self](const UIProductList& list) {
            if (self)
                self->products_ = list;
        }, products_);
    }
    records_->setObjectName(u"tagsAssignRecords"_s);
    col->addWidget(records_, 1);
}

int TagsAssignPanel::chosenRecordCount() const
{
    if (model_ == u"Product families"_s)
        return static_cast<int>(families_.size());
    if (model_ == u"Points of sale"_s)
        return static_cast<int>(poses_.size());
    if (model_ == u"Customers"_s)
        return static_cast<int>(customers_.size());
    if (model_ == u"Routes"_s)
        return static_cast<int>(routes_.size());
    return static_cast<int>(products_.size());
}

bool TagsAssignPanel::assign()
{
    // Chosen values of a category that has none left count as nothing chosen.
    TagAssignmentState::ChosenTags chosen;
    // With Color holding red and Size holding nothing, chosen gets Color alone; with Size by
    // itself it stays empty and nothing is sent.
    for (const auto& [category, values] : *chosen_)
        if (!values.isEmpty())
            chosen.insert(category, values);
    if (chosen.empty() || chosenRecordCount() == 0)
        return false;
    if (model_ == u"Product families"_s)
        (void)bloc_->tagAssignment().upsertProductFamilyTags(chosen, families_);
    else if (model_ == u"Points of sale"_s)
        (void)bloc_->tagAssignment().upsertPOSTags(chosen, poses_);
    else if (model_ == u"Customers"_s)
        (void)bloc_->tagAssignment().upsertCustomerTags(chosen, customers_);
    else if (model_ == u"Routes"_s)
        (void)bloc_->tagAssignment().upsertRouteTags(chosen, routes_);
    else
        (void)bloc_->tagAssignment().upsertProductTags(chosen, products_);
    // True means that the request was handed to the bloc. The results of the upserts are dropped
    // above, so a failure does not show here.
    return true;
}

} // namespace olp
