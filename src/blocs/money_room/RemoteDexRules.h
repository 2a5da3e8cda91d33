#pragma once

// The pure rules of the remote DEX list of a day: which records are kept, the providers
// that delivered them and how fresh each provider's newest DEX file is.

#include <cstdint>
#include <vector>

#include <QDateTime>

#include "dex.pb.h"
#include "models/UIRemoteDex.h"

namespace olp::remotedex {

// From the whole hours of a provider's newest DEX file: under 5 is 1, under 24 is 2,
// else 3.
int freshnessOfAge(std::int64_t wholeHours);

// The day's state: the records with a known provider (active and orphaned ones), one
// provider entry per provider title in order of first record, each with its freshness
// (0 for every provider when the day is not today).
UIRemoteDexState remoteDexState(const std::vector<dex::ListRemoteDexResponse_Item>& items, const std::vector<dex::Provider>& providers,
                                const UIRemoteDex::PosesById& poses, const QDateTime& day, const QDateTime& now);

// Today's local calendar date as UTC midnight.
QDateTime todayAsUtcMidnight(const QDateTime& now);

} // namespace olp::remotedex
