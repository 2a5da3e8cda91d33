#include "ui/pickers/PosPicker.h"

namespace olp {

UIPosList posPickerOffered(const UIPosList& poses, const std::optional<PosType>& posType)
{
    UIPosList out;
    for (const auto& p : poses)
        if (p && p->isActive() && (!posType || p->posType == posType))
            out.push_back(p);
    return out;
}

QStringList posPickerLines(const UIPos& pos)
{
    QStringList out;
    const QString texts[] = {pos.code, pos.title, pos.customer ? qs(pos.customer->title()) : QString(),
                             pos.customerLocation ? qs(pos.customerLocation->title()) : QString()};
    for (const auto& t : texts)
        if (!t.trimmed().isEmpty())
            out << t;
    return out;
}

} // namespace olp
