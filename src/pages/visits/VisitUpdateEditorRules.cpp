/*
 * Keeps the state of the type and meter editors apart from any widget: the caller passes in the
 * typed text or a toggle and gets back the value to show. Typing clears both meter boxes, while
 * the flip box shifts the number by kMeterRollOver.
 */
#include "pages/visits/VisitUpdateEditorRules.h"

#include <algorithm>
#include <climits>

#include "blocs/visits/VisitItemEditorRules.h"

namespace olp {

namespace {

constexpr int kMeterRollOver = 10'000'000;

} // namespace

VisitTypeEditorState VisitTypeEditorState::start(const QString& typeOfWork, const std::optional<QString>& cashBagNumber)
{
    VisitTypeEditorState s;
    s.chosen = typeOfWork.toLower() == QLatin1String("collect") ? QStringLiteral("collect") : QStringLiteral("service");
    s.bagValid = !cashBagNumber || !cashBagNumber->trimmed().isEmpty();
    return s;
}

void VisitTypeEditorState::bagTyped(const QString& text)
{
    if (isCollect())
        bagValid = !text.trimmed().isEmpty();
}

std::optional<int> VisitMeterEditorState::typed(const QString& text)
{
    reset = false;
    flip = false;
    valueRequired = text.trimmed().isEmpty();
    return parseWholeNumber(text);
}

int VisitMeterEditorState::flipToggled(const QString& text)
{
    flip = !flip;
    const long long base = parseWholeNumber(text).value_or(0);
    // Counted in long long so that the sum can't overflow int before the clamp: 2,147,000,000 plus
    // 10,000,000 ends at INT_MAX.
    const long long value = flip ? base + kMeterRollOver : base - kMeterRollOver;
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

bool VisitMeterEditorState::resetToggled()
{
    reset = !reset;
    if (reset)
        valueRequired = true;
    return reset;
}

} // namespace olp
