#pragma once

// The registry's pipes: one bloc's output passed into another bloc's input for as long as
// the registry holds the pipe. A pipe holds its target weakly, so it never keeps a bloc
// alive, and an error on its source is logged with the target's name instead of being
// dropped.
//
//     pipes_ += pipe(poses_->uiPoses(), schedules_, &SchedulesBloc::inPoses);

#include <functional>
#include <memory>
#include <typeinfo>

#include "core/rx/Subscription.h"

namespace olp {

// Logs an error that reached a pipe into a bloc of the type.
void logPipeError(const std::type_info& target, const rx::Error& error);

template <class Source, class Bloc, class Input>
rx::Subscription pipe(const Source& source, const std::shared_ptr<Bloc>& target, Input input)
{
    std::weak_ptr<Bloc> weak = target;
    return source.listen(
        [weak, input](const auto& value) {
            if (auto bloc = weak.lock())
                std::invoke(input, *bloc, value);
        },
        [](const rx::Error& error) { logPipeError(typeid(Bloc), error); });
}

} // namespace olp
