#pragma once

#include "tabs/stops/CommonTabsLinesGroup.h"

#include <span>

namespace Lumora {

/// The width of an average letter, where it is not measured.
constexpr Tsl::rational LetterPitchPerXHeight(9, 10);

/// The usual distance between the centres of two letters of a word, in pixels. It is guessed from the x-height when
/// no word has two letters, and is 0 when that is unknown too.
Tsl::rational CalcLetterPitch(const IPreOutText& text);

/// Sorts all lines of a text into groups. A text that is too narrow for tabs has none.
Tsl::CArray<CCommonTabsLinesGroup> BuildLineGroups(const IPreOutText& text);

/// Of the points of a run, keeps the one that the most lines of the block agree on.
void ReduceRunPoints(std::span<CCommonTabsLinesGroup> groups);

} // namespace Lumora
