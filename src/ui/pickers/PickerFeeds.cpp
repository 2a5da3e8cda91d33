/*
 * Keeps the installed source in a function-local static, built at first use, and runs it on each
 * pickerFeeds() call, so installed feeds are not cached here.
 */
#include "ui/pickers/PickerFeeds.h"

namespace olp {

namespace {

std::function<const PickerFeeds&()>& pickerFeedsSource()
{
    static std::function<const PickerFeeds&()> source;
    return source;
}

} // namespace

const PickerFeeds& pickerFeeds()
{
    static const PickerFeeds unconnected;
    const auto& source = pickerFeedsSource();
    return source ? source() : unconnected;
}

void setPickerFeedsSource(std::function<const PickerFeeds&()> source)
{
    pickerFeedsSource() = std::move(source);
}

} // namespace olp
