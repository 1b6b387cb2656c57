#pragma once

#include "hostapi/blocks/SeparatorBlock.h"
#include "tessil/Array.h"

namespace Lumora {

class IPreOutLine;
class IPreOutWord;

/// Where a line lies, seen from the rule of a field.
enum class LinePosition {
    /// These two are near the rule and overlap it horizontally.
    Above,
    Below,
    /// These two are level with the rule.
    Left,
    Right,
    FarAbove,
    FarBelow,
    NoLine
};

/// From the rule's start to its end, and one pixel at least in each direction.
Tsl::CRect GetSeparatorRect(const DocumentProcessing::ISeparatorBlock& separator);
bool IsHorizontal(const DocumentProcessing::ISeparatorBlock& separator);

/// A blank of a form, or what may be one. It has a word, rules or both, and owns nothing. Geometry is on the image.
struct CEntryField {
    /// One for each line of the field, from the top.
    Tsl::CArray<const DocumentProcessing::ISeparatorBlock*> separators;
    /// The underscores, dots or leader that are the field, or the blank that its rule lies in; may be null.
    IPreOutWord* word = nullptr;
    /// Null until it is known.
    IPreOutLine* line = nullptr;
    LinePosition position = LinePosition::NoLine;
    /// The characters on the two sides of the field in its line; 0 where there is none.
    char16_t charBefore = 0;
    char16_t charAfter = 0;

    void AddSeparator(const DocumentProcessing::ISeparatorBlock& separator) { separators.Add(&separator); }
    bool HasSeparators() const { return !separators.IsEmpty(); }
    bool HasDottedRule() const;
    Tsl::CRect GetSeparatorRect(int index) const { return Lumora::GetSeparatorRect(*separators[index]); }
    /// Empty for a field without rules.
    Tsl::CRect UniteSeparatorRects() const;
    /// That of the first rule, or else of the word.
    Tsl::CRect GetMainRect() const;
};

} // namespace Lumora
