#pragma once

#include <QString>

namespace olp {

// One value of a tag category as a tag picker offers it.
struct UITag {
    QString id;            // not set by the pickers that build it
    QString name;          // the value
    bool selected = false; // the entity's tags of that category already hold the value
};

} // namespace olp
