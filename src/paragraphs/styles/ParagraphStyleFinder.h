#pragma once

#include "paragraphs/styles/FontFormattingSet.h"
#include "paragraphs/styles/LumoraParagraphStyle.h"
#include "tessil/PointerArray.h"

namespace TextLayout {
class IStyleCollection;
}

namespace Lumora {

class CBriefLineAllocator;
class CParagraphStylesPrivateInfoStorage;

/// Groups the host paragraphs of the loaded pages of a batch into paragraph styles of one look, with the styles that
/// earlier batches wrote, and writes them into the host document: each style once, with the parameters that most of
/// its paragraphs have and the font that most of its characters have. What it wrote is stored for the next batch.
class CParagraphStyleFinder {
public:
    CParagraphStyleFinder(const CBriefLineAllocator& batch, CParagraphStylesPrivateInfoStorage& storage);

    void FindStyles();

private:
    /// Fewer body styles than this are all kept.
    static constexpr int MinFoldedBodyStyles = 7;
    /// A body style with more than twice the lines of the next larger one starts the small ones.
    static constexpr int FoldDropRatio = 2;
    /// At least this many small body styles are folded into one.
    static constexpr int MinSmallBodyStyles = 3;
    /// The pairs of kind and level are told apart by this hash.
    static constexpr int KindHashFactor = 33;

    const CBriefLineAllocator& batch;
    CParagraphStylesPrivateInfoStorage& storage;
    TextLayout::IStyleCollection& collection;
    CFontFormattingSet formattings;
    Tsl::CPointerArray<CLumoraParagraphStyle> styles;

    void CollectStoredStyles();
    void CollectParagraphs();
    /// Gives the style at `index` to the latest other style that takes it, which then moves to the end.
    template<class Takes>
    void MergeIntoExisting(int index, Takes takes);
    void FoldSmallBodyStyles();
    void MarkDefaultStyles();
    void WriteStyles();
    void SortByCharCount();
    int IndexOf(const CLumoraParagraphStyle& style) const;
};

} // namespace Lumora
