#pragma once

#include "fonts/bold/BoldWordGroup.h"

namespace Lumora {

/// A split of a set of words, and what the words on its two sides teach about each character.
struct CEvaluatedSplit {
    CBoldSplit split;
    Tsl::CArray<CBoldCharModel> charModels;
    /// How badly the characters of the two sides are told apart; see CBoldCharModel::Error.
    Tsl::rational error;
    /// How many characters occur on both sides.
    int comparedCharCount = 0;

    /// Null for a character that neither side has.
    const CBoldCharModel* FindModel(char16_t character) const;
};

/// A gap in the stroke values may come from the letters that the words happen to have. It parts two weights only if
/// the same characters have more ink on one side of it than on the other.
CEvaluatedSplit EvaluateSplit(const CBoldSplit& split, std::span<const CBoldWordGroup> groups);

/// The gap in the groups' histogram that parts two weights best; nothing when they all seem to have one.
std::optional<CEvaluatedSplit> ChooseSplit(const CBoldHistogram& histogram, std::span<const CBoldWordGroup> groups);

} // namespace Lumora
