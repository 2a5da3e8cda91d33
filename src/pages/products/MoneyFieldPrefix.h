#pragma once

// Money fields of the product editors show their currency sign in front of the number
// ("$ 1.25"): the field's suffix label moves to the start of its line.

namespace olp {

class AppTextField;

void showSuffixAsPrefix(AppTextField* field);

// Whether the field's sign stands before its editor (for checks of the layout).
bool signStandsBeforeEditor(const AppTextField* field);

} // namespace olp
