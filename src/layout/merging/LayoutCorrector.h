#pragma once

#include "layout/merging/BlockMerging.h"

#include <optional>

namespace DocumentProcessing {
class IBlockLayout;
class IPage;
} // namespace DocumentProcessing

namespace Lumora {

class IPreOutLine;
enum class LineSide;

/// Mends lines and paragraphs that the host's segmentation has cut into several blocks. A one-line block joins the
/// line that it continues after an ordinary space, or that it stands raised in, and a block joins the one that it
/// continues after an ordinary gap between lines. It serves one page once, and borrows the texts. Lengths are in
/// pixels.
class CLayoutCorrector {
public:
    CLayoutCorrector(DocumentProcessing::IPage& page, std::span<IPreOutText* const> pageTexts);

    /// Returns the blocks that were merged into others, which the caller has to take off the page.
    Tsl::CArray<DocumentProcessing::CBlockId> CorrectLinesFragments();

private:
    /// The texts that may be merged and are still there. Each of them has lines.
    Tsl::CArray<IPreOutText*> texts;
    /// All their lines.
    Tsl::CArray<IPreOutLine*> lineFragments;
    /// What no merge may bridge.
    Tsl::CObjectArray<const Image::IRegion> obstacles;
    CAbsorbedBlocks absorbed;
    /// For texts that are too short to have typical gaps of their own.
    std::optional<int> pageSpaceWidth;
    std::optional<int> pageInterlineDistance;

    void CollectSeparatorRegions(const DocumentProcessing::IBlockLayout& layout);
    void CollectTexts(std::span<IPreOutText* const> pageTexts);

    void SortLineFragments();
    void CalcPageSpaceWidth();
    void MergeLineFragments();
    /// Returns the text that was joined into the other, or null.
    IPreOutText* TryJoinLineFragment(IPreOutText& left, IPreOutText& right);
    /// Joins the one line of `source` into a line of `target`, at the given side of it, when an ordinary space parts
    /// them and nothing keeps the texts apart.
    bool TryJoinIntoLine(IPreOutText& target, int lineIndex, const IPreOutText& source, LineSide side);
    bool IsGapBetweenWords(int gap, const IPreOutText& left, const IPreOutText& right) const;
    /// Raised signs beside a line, such as asterisks or the number of a note, that the host gave a block of their own.
    void JoinRaisedFragments();
    bool TryJoinRaisedFragment(IPreOutText& target, const IPreOutText& source);

    void SortTexts();
    void CalcPageInterlineDistance();
    void MergeTextsVertically();
    bool CanJoinVertically(const IPreOutText& upper, const IPreOutText& lower) const;

    bool CanMergeTexts(const IPreOutText& first, const IPreOutText& second) const;
};

} // namespace Lumora
