#pragma once

// What the account offers to report on, in the reports bloc: the presets and report models
// of the backend, the account's tag categories by record kind, and the results last made
// for each saved preset (the presets page shows them again).

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "blocs/reports/ReportValues.h"
#include "clients/Caches.h"
#include "core/rx/Stream.h"
#include "core/rx/Subject.h"
#include "core/rx/Subscription.h"
#include "models/ModelTags.h"
#include "reports.pb.h"

namespace olp {

struct ReportCatalogBackend {
    // The backend client's caches of the presets and of the report models.
    std::function<rx::Stream<SharedList<reports::FilterPreset>>()> presets;
    std::function<rx::Stream<std::optional<SharedList<reports::ReportModel>>>()> reportModels;
};

class ReportCatalogState {
public:
    using SavedResults = std::shared_ptr<const std::map<int, ReportRows>>;

    explicit ReportCatalogState(ReportCatalogBackend backend);
    ReportCatalogState(const ReportCatalogState&) = delete;
    ReportCatalogState& operator=(const ReportCatalogState&) = delete;

    // The presets of the backend, in its order; a preset whose query cannot be read is
    // left out (and logged by name).
    rx::ValueStream<ReportPresetList> presets() const { return presets_; }
    // The presets again whenever the remembered results change.
    rx::Stream<ReportPresetList> presetsWithResults() const;
    rx::ValueStream<std::vector<UIReportModel>> uiReportModels() const { return models_; }
    // The report models as the backend sent them (none before the first answer).
    rx::ValueStream<std::optional<SharedList<reports::ReportModel>>> reportModels() const { return rawModels_; }
    // The account's tag categories by record kind, from the settings.
    rx::ValueStream<modeltags::TagsByModel> modelTags() const { return modelTags_; }

    // The account's tag categories by record kind (the registry pipes them in).
    void setModelTags(const modeltags::TagsByModel& tags);
    // Remembers the rows last made for the saved preset.
    void saveResults(int presetId, const ReportRows& rows);

private:
    static constexpr rx::Delivery kLater = rx::Delivery::Deferred;
    ReportCatalogBackend backend_;
    rx::BehaviorSubject<SharedList<reports::FilterPreset>> rawPresets_{kLater};
    rx::BehaviorSubject<ReportPresetList> presets_{kLater};
    rx::BehaviorSubject<std::optional<SharedList<reports::ReportModel>>> rawModels_{kLater};
    rx::BehaviorSubject<std::vector<UIReportModel>> models_{kLater};
    rx::BehaviorSubject<SavedResults> savedResults_{kLater};
    rx::BehaviorSubject<modeltags::TagsByModel> modelTags_{kLater};
    rx::SubscriptionBag subscriptions_;
};

} // namespace olp
