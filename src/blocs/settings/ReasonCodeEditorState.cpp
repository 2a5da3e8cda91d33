/*
 * Follows the backend's reason codes as UI values and edits one new code beside them. The change
 * methods go through changeCode, which publishes the altered code and clears the errors of the
 * last check. Saving and deleting build a changed copy of the list and send it whole; reasonCodes_
 * itself is written by the listener alone, so a refused save leaves the shown list as it was.
 */
#include "blocs/settings/ReasonCodeEditorState.h"

namespace olp {

ReasonCodeEditorState::ReasonCodeEditorState(ReasonCodeEditorBackend backend) : backend_(std::move(backend))
{
    if (backend_.reasonCodes)
        subscriptions_ += backend_.reasonCodes->listen([this](const SharedList<accounts::ReasonCode>& list) {
            std::vector<UIReasonCode> out;
            // A null list is published as an empty one.
            if (list)
                for (const auto& code : *list)
                    out.push_back(UIReasonCode::fromGrpc(*code));
            reasonCodes_.add(out);
        });
}

std::vector<ReasonCodeErrors> ReasonCodeEditorState::reasonCodeChecks(const UIReasonCode& code)
{
    std::vector<ReasonCodeErrors> out;
    if (code.name.isEmpty())
        out.push_back(ReasonCodeErrors::nameIsEmpty);
    // The POS type is asked for only at a point of sale: an empty name with pointOfSale and no POS
    // type gives nameIsEmpty, then emptyPosType.
    if (!code.locationType)
        out.push_back(ReasonCodeErrors::emptyLocationType);
    else if (*code.locationType == LocationType::pointOfSale && !code.posType)
        out.push_back(ReasonCodeErrors::emptyPosType);
    return out;
}

void ReasonCodeEditorState::createReasonCode()
{
    editedReasonCode_.add(UIReasonCode());
    reasonCodeErrors_.add({});
}

template <class F>
void ReasonCodeEditorState::changeCode(F change)
{
    // A change made before createReasonCode starts from a blank code.
    UIReasonCode code = editedReasonCode_.valueOr(UIReasonCode());
    change(code);
    editedReasonCode_.add(code);
    reasonCodeErrors_.add({});
}

void ReasonCodeEditorState::changeReasonCodeName(const QString& name)
{
    changeCode([&name](UIReasonCode& c) { c.name = name; });
}

void ReasonCodeEditorState::changeReasonCodeKind(const QString& kind)
{
    changeCode([&kind](UIReasonCode& c) { c.kind = kind; });
}

void ReasonCodeEditorState::changeReasonCodeLocationType(std::optional<LocationType> type)
{
    changeCode([type](UIReasonCode& c) {
        c.locationType = type;
        // An empty optional also differs from pointOfSale, so clearing the location type drops the
        // POS type too.
        if (type != LocationType::pointOfSale)
            c.posType.reset();
    });
}

void ReasonCodeEditorState::changeReasonCodePosType(std::optional<PosType> type)
{
    changeCode([type](UIReasonCode& c) { c.posType = type; });
}

rx::Future<bool> ReasonCodeEditorState::saveReasonCode()
{
    const UIReasonCode code = editedReasonCode_.valueOr(UIReasonCode());
    const auto errors = reasonCodeChecks(code);
    if (!errors.empty()) {
        reasonCodeErrors_.add(errors);
        return rx::Future<bool>::ready(false);
    }
    auto list = reasonCodes_.valueOr({});
    list.push_back(code);
    std::vector<accounts::ReasonCode> out;
    for (const auto& c : list)
        out.push_back(c.toGrpc());
    if (!backend_.upsertReasonCodes)
        return rx::Future<bool>::ready(false);
    // The list shows the new code once the backend holds it (the reload after the save).
    return backend_.upsertReasonCodes(out);
}

rx::Future<bool> ReasonCodeEditorState::deleteReasonCode(int index)
{
    auto list = reasonCodes_.valueOr({});
    // The index is a position in the published list: with three codes, 0 to 2 pass and 3 is
    // refused.
    if (index < 0 || index >= static_cast<int>(list.size()) || !backend_.upsertReasonCodes)
        return rx::Future<bool>::ready(false);
    list.erase(list.begin() + index);
    std::vector<accounts::ReasonCode> out;
    for (const auto& c : list)
        out.push_back(c.toGrpc());
    return backend_.upsertReasonCodes(out);
}

} // namespace olp
