#pragma once

#include "fonts/PageFontClass.h"
#include "fonts/bold/BoldWordGroup.h"

namespace Lumora {

/// Measured word groups of about one x-height and one slant, whose strokes can be compared.
class CBoldWordSet {
public:
    /// Sorts the groups of a page into sets. In each they keep their order.
    static Tsl::CArray<CBoldWordSet> BuildWordSets(std::span<const CBoldWordGroup> groups);

    /// Gives every group a weight: its own where the set has two, or else the one that suits the whole set.
    void AnalyzeWordSet(PageFontClass fontClass, ImageSource source) const;

private:
    /// Never empty.
    Tsl::CArray<CBoldWordGroup> groups;
    /// In pixels.
    int meanXHeight = 0;
    bool isAllItalic = false;

    static CBoldWordSet BuildWordSet(std::span<const CBoldWordGroup> run);
    /// By ascending x-height, and italic before upright.
    static bool CompareBoldWordSets(const CBoldWordSet& first, const CBoldWordSet& second);
    static void MergeWordSets(Tsl::CArray<CBoldWordSet>& sets);
    FontWeight DecideWholeSet(const CBoldHistogram& histogram, PageFontClass fontClass, ImageSource source) const;
    Tsl::rational GetWidthRatio(PageFontClass fontClass) const;
};

} // namespace Lumora
