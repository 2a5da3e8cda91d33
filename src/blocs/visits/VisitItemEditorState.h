#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "blocs/visits/VisitItemEditorRules.h"
#include "clients/UpsertResponse.h"
#include "core/LifeGuard.h"
#include "core/rx/Future.h"
#include "core/rx/Stream.h"
#include "core/rx/Subject.h"

// The item editor's state in the visits bloc: the working copy of one visit line, its
// errors, whether lines may be edited, the six change actions and the save.

namespace olp {

struct VisitItemEditorBackend {
    std::function<rx::Future<UpsertResponse<visits::Visit>>(const visits::UpdateVisitItemsRequest&)> updateVisitItems;
    // The id of the visit shown on the details page; none while it has not loaded.
    std::function<std::optional<int>()> currentFullVisitId;
    // Told once the backend has stored a correction (the lists of the days follow).
    std::function<void()> visitChanged;
};

class VisitItemEditorState {
public:
    explicit VisitItemEditorState(VisitItemEditorBackend backend);

    // A fresh copy of the line as the edited item, with no errors; the copy.
    VisitItemToEdit setUIVisitItemToEdit(const UIVisitItem& item, std::optional<PosType> posType);
    rx::Stream<VisitItemToEdit> uiVisitItemToEdit() const { return edited_; }
    std::optional<VisitItemToEdit> currentItem() const { return edited_.valueOrNull(); }
    rx::Stream<std::vector<VisitItemToEditError>> visitItemToEditErrors() const { return errors_; }
    std::vector<VisitItemToEditError> currentErrors() const { return errors_.valueOr({}); }

    // Whether the shown visit's lines may be corrected (its status is "completed"); no
    // value until the shown visit is known.
    rx::ValueStream<bool> isVisitItemEditable() const { return editable_; }
    void setVisitItemEditable(bool editable) { editable_.add(editable); }

    // Each takes the whole text of its field.
    void changeVisitItemToEditCurrent(const QString& text);
    void changeVisitItemToEditAdd(const QString& text);
    void changeVisitItemToEditSpoiled(const QString& text);
    void changeVisitItemToEditRemoved(const QString& text);
    void changeVisitItemToEditSold(const QString& text);
    void changeVisitItemToEditPrice(const QString& text);

    bool validateVisitItemToEdit();
    // Validates and sends the copy; true once the backend took it. Nothing is sent without a
    // loaded visit, with errors, or while an earlier save of this editor runs.
    rx::Future<bool> upsertEditedVisit();
    bool isSaving() const { return saving_; }

private:
    void change(VisitItemToEditError error, const std::function<void(VisitItemToEdit&)>& store);

    VisitItemEditorBackend backend_;
    LifeGuard guard_;
    bool soldAndPriceShown_ = false;
    bool saving_ = false;
    rx::BehaviorSubject<VisitItemToEdit> edited_;
    rx::BehaviorSubject<std::vector<VisitItemToEditError>> errors_;
    rx::BehaviorSubject<bool> editable_;
};

} // namespace olp
