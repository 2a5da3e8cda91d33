/*
 * Keeps the backend's report presets and models in converted form, along with result rows
 * remembered by preset id. The backend's streams feed raw subjects, and listeners on those publish
 * the converted lists. Saving results publishes a new map, which also makes presetsWithResults
 * emit again.
 */
#include "blocs/reports/ReportCatalogState.h"

#include "utils/Logger.h"

namespace olp {

namespace {

ReportPresetList readablePresets(const SharedList<reports::FilterPreset>& raw)
{
    ReportPresetList out;
    if (!raw)
        return out;
    out.reserve(raw->size());
    for (const auto& message : *raw) {
        QString why;
        // A preset that fails to convert costs only itself; the reason goes to the log and the
        // loop goes on.
        auto preset = ReportPreset::fromGrpc(*message, &why);
        if (!preset) {
            Logger::instance().addToLog(QStringLiteral("Report preset \"%1\" left out: %2").arg(QString::fromStdString(message->name()), why));
            continue;
        }
        out.push_back(std::make_shared<ReportPreset>(std::move(*preset)));
    }
    return out;
}

} // namespace

ReportCatalogState::ReportCatalogState(ReportCatalogBackend backend) : backend_(std::move(backend))
{
    // The backend's caches.
    if (backend_.presets)
        subscriptions_ += backend_.presets().listen([this](const SharedList<reports::FilterPreset>& list) { rawPresets_.add(list); },
                                                    [](const rx::Error&) {});
    if (backend_.reportModels)
        subscriptions_ += backend_.reportModels().listen(
            [this](const std::optional<SharedList<reports::ReportModel>>& list) { rawModels_.add(list); }, [](const rx::Error&) {});
    subscriptions_ += rawPresets_.listen([this](const SharedList<reports::FilterPreset>& raw) { presets_.add(readablePresets(raw)); });
    subscriptions_ += rawModels_.listen([this](const std::optional<SharedList<reports::ReportModel>>& raw) {
        std::vector<UIReportModel> models;
        // Both the optional and the list pointer may be empty; either way an empty model list is
        // published.
        if (raw && *raw)
            for (const auto& m : **raw)
                models.push_back(UIReportModel::fromGrpc(*m));
        models_.add(models);
    });
    // No results yet: the presets page shows the presets alone.
    savedResults_.add(std::make_shared<const std::map<int, ReportRows>>());
}

rx::Stream<ReportPresetList> ReportCatalogState::presetsWithResults() const
{
    // The results serve only as a trigger. combineLatest waits for a value from both sides, which
    // is why the constructor seeds an empty map.
    return rx::combineLatest(presets_, savedResults_, [](const ReportPresetList& list, const SavedResults&) { return list; });
}

void ReportCatalogState::setModelTags(const modeltags::TagsByModel& tags)
{
    modelTags_.add(tags);
}

void ReportCatalogState::saveResults(int presetId, const ReportRows& rows)
{
    // Published maps are shared and const, so the rows go into a copy. Saving preset 7 twice keeps
    // the later rows and leaves other presets' entries alone.
    auto map = std::make_shared<std::map<int, ReportRows>>(*savedResults_.valueOr(std::make_shared<const std::map<int, ReportRows>>()));
    (*map)[presetId] = rows;
    savedResults_.add(map);
}

} // namespace olp
