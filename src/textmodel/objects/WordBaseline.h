#pragma once

#include "textmodel/ElementRange.h"
#include "textmodel/IPreOutLetter.h"

namespace Lumora {

/// The baseline of a word in the upright frame, or NoBaseline when none of its letters was recognised. For most scripts
/// the recogniser's own figure holds; where CJK letters prevail, it is measured from their bottoms.
int EstimateWordBaseline(CElementRange<const IPreOutLetter> letters);

} // namespace Lumora
