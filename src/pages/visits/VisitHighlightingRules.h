#pragma once

// The conditional highlighting rules of the visits table: a money column whose amount lies
// inside or outside a range, or the bag or DEX column with a value present or absent.
// Rules live in the table only; nothing is stored.

#include <memory>
#include <vector>

#include <QString>

#include "models/UIVisit.h"

namespace olp {

enum class TagType { boolean, range };

// A number as the rule editor holds it: an integer, or a decimal (shown with at least one
// decimal digit).
struct RuleNumber {
    double value = 0;
    bool isInteger = true;
};

// One rule; shared between the table's list and the editor that changes it.
struct TagModel {
    TagType type = TagType::range;
    QString name;
    int columnIndex = 0; // 0 to 12: the table's columns from "Counted Cash" to "Mech O/S"
    // A range rule: [min, max]; a boolean rule: [1] present, [0] absent.
    std::vector<RuleNumber> values;
    bool insideRange = false;
};
using TagModels = std::vector<std::shared_ptr<TagModel>>;

// The thirteen rules of the catalogue, made afresh.
TagModels highlightingCatalogue();
// from < value < to.
bool isBetween(double value, double from, double to);
// The first rule of the list for the rule column (none: null).
std::shared_ptr<TagModel> ruleForColumn(const TagModels& tags, int columnIndex);
// Whether the rule colours its column's cell of the visit.
bool tagHighlights(const TagModel& tag, const UIVisit& visit);
// "Bag# [T]", "Counted Cash [0 - 12.5]".
QString tagChipText(const TagModel& tag);
// "12", "0.0", "12.5".
QString ruleNumberText(const RuleNumber& n);
// An integer when the text reads as one, else a decimal; empty or unreadable gives 0.0.
RuleNumber parseRuleNumber(const QString& text);
// The table column (of VisitColumn) a rule column colours.
inline int tableColumnOfRule(int columnIndex) { return columnIndex + 1; }

} // namespace olp
