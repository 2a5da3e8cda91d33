#pragma once

// The reason codes of the settings bloc: the account's list, the new code being edited with
// its checks, and the saves that send the whole list (the list shows what the backend holds
// once it is loaded again).

#include <functional>
#include <optional>
#include <vector>

#include <QString>

#include "accounts.pb.h"
#include "clients/Caches.h"
#include "core/rx/Future.h"
#include "core/rx/Stream.h"
#include "core/rx/Subject.h"
#include "core/rx/Subscription.h"
#include "models/UIReasonCode.h"

namespace olp {

enum class ReasonCodeErrors { nameIsEmpty, emptyPosType, emptyLocationType };

struct ReasonCodeEditorBackend {
    // The client's cache of the codes (may be left out: nothing is followed then).
    std::optional<rx::Stream<SharedList<accounts::ReasonCode>>> reasonCodes;
    // True on success.
    std::function<rx::Future<bool>(const std::vector<accounts::ReasonCode>&)> upsertReasonCodes;
};

class ReasonCodeEditorState {
public:
    explicit ReasonCodeEditorState(ReasonCodeEditorBackend backend);
    ReasonCodeEditorState(const ReasonCodeEditorState&) = delete;
    ReasonCodeEditorState& operator=(const ReasonCodeEditorState&) = delete;

    rx::ValueStream<std::vector<UIReasonCode>> reasonCodes() const { return reasonCodes_; }
    rx::ValueStream<UIReasonCode> editedReasonCode() const { return editedReasonCode_; }
    rx::ValueStream<std::vector<ReasonCodeErrors>> reasonCodeErrors() const { return reasonCodeErrors_; }

    void createReasonCode();
    void changeReasonCodeName(const QString& name);
    void changeReasonCodeKind(const QString& kind);
    void changeReasonCodeLocationType(std::optional<LocationType> type);
    void changeReasonCodePosType(std::optional<PosType> type);
    // Validates the new code and sends the whole list with it; true on success.
    rx::Future<bool> saveReasonCode();
    rx::Future<bool> deleteReasonCode(int index);

    // The checks of a new code, in the order the editor shows them.
    static std::vector<ReasonCodeErrors> reasonCodeChecks(const UIReasonCode& code);

private:
    template <class F>
    void changeCode(F change);

    ReasonCodeEditorBackend backend_;
    rx::BehaviorSubject<std::vector<UIReasonCode>> reasonCodes_;
    rx::BehaviorSubject<UIReasonCode> editedReasonCode_;
    rx::BehaviorSubject<std::vector<ReasonCodeErrors>> reasonCodeErrors_;
    rx::SubscriptionBag subscriptions_;
};

} // namespace olp
