/*
 * Reunites list markers with their items and then joins the items of a list that lie below each
 * other. Blocks that hold nothing but markers are merged into a block on their right, line by line
 * along the baselines. Only then are blocks that start with a marker appended to each other, since
 * many items get their marker in the first step. Both steps share the record of absorbed texts,
 * which keeps a text from being merged twice. The regions are squared at the end, and the ids of
 * the absorbed blocks are returned.
 */
#include "layout/merging/ListMarkerCorrector.h"

#include "entry/settings/TaskOptions.h"
#include "hostapi/Page.h"
#include "hostapi/blocks/BlockLayout.h"
#include "lists/markers/EnumerationParsers.h"
#include "textmodel/IPreOutText.h"
#include "util/ImageRegions.h"

#include <algorithm>
#include <cstdlib>

namespace Lumora {

namespace {

// One fitting type is enough for HasMarker. A type added here therefore widens both what counts as
// a lone marker and what counts as the start of an item.
constexpr TEnumerationParserType MarkerTypes[] = {EP_Bullet,
                                                  EP_Parser123,
                                                  EP_Circle123,
                                                  EP_abc,
                                                  EP_ABC_Capital,
                                                  EP_abv,
                                                  EP_ivx,
                                                  EP_IVX_Capital,
                                                  EP_Asterisk,
                                                  EP_AsteriskOnly,
                                                  EP_Chapter123,
                                                  EP_ChapterIVX_Capital,
                                                  EP_ChapterABC_Capital,
                                                  EP_ChapterOne};

// Whether the line begins with a marker of some type such that `accepts(type, rest of the line)`.
template<class Predicate>
bool HasMarker(const IPreOutLine& line, Predicate accepts)
{
    // The string has to stay in a variable of its own, because the view below and the rests handed
    // to `accepts` point into it.
    const Tsl::CUnicodeString string = line.GetString();
    const std::u16string_view text = string;
    return std::ranges::any_of(MarkerTypes, [&](TEnumerationParserType type) {
        const auto marker = GetEnumerationParser(type).ParseMarker(text, MarkerBoundary::Separator);
        return marker && accepts(type, text.substr(marker->end));
    });
}

bool IsLoneMarker(const IPreOutLine& line)
{
    // White space after the marker is ignored. When the marker ends after "1.", the line "1. " is
    // a lone marker, while "1. Apples" is not.
    return HasMarker(line, [](TEnumerationParserType, std::u16string_view rest) { return Tsl::Trimmed(rest).empty(); });
}

bool StartsWithMarker(const IPreOutLine& line)
{
    // The parser lets anything follow a bullet, and would take "-5" for an item.
    return HasMarker(line, [](TEnumerationParserType type, std::u16string_view rest) {
        return type != EP_Bullet || rest.empty() || Tsl::IsSpace(rest.front());
    });
}

int FirstLineHeight(const IPreOutText& text)
{
    return text.GetLine(0).ImageRect().Height();
}

bool IsRightNeighbour(const IPreOutText& markers, const IPreOutText& items)
{
    const Tsl::CRect& left = markers.ImageRect();
    const Tsl::CRect& right = items.ImageRect();
    const int gap = right.left - left.right;
    return left.top < right.bottom && left.bottom > right.top && gap >= 0 &&
           gap <= FirstLineHeight(markers) * TaskOptions::MaxHorizontalDistanceFactor.Get();
}

// Both must have a width, as rectangles that overlap do.
bool HaveComparableWidths(const Tsl::CRect& first, const Tsl::CRect& second)
{
    const int narrower = std::min(first.Width(), second.Width());
    const int wider = std::max(first.Width(), second.Width());
    return static_cast<double>(wider) / narrower <= TaskOptions::MaxWidthRatio.Get();
}

bool IsLowerNeighbour(const IPreOutText& upperText, const IPreOutText& lowerText)
{
    const Tsl::CRect& upper = upperText.ImageRect();
    const Tsl::CRect& lower = lowerText.ImageRect();
    const int lineHeight = FirstLineHeight(upperText);
    const int gap = lower.top - upper.bottom;
    // The overlap is tested first, as it ensures that both rectangles have a width before
    // HaveComparableWidths divides by the narrower one. The distances scale with the first line of
    // the upper text, so large print may stand further apart.
    return upper.HorizontalOverlap(lower) > 0 && gap >= 0 &&
           gap <= lineHeight * TaskOptions::MaxVerticalDistanceFactor.Get() &&
           std::abs(upper.left - lower.left) <= lineHeight * TaskOptions::MaxHorizontalOffsetFactor.Get() &&
           HaveComparableWidths(upper, lower);
}

// For each marker, the index of the first line of the items that shares its baseline; nothing if one has no such line.
std::optional<Tsl::CArray<int>> MatchLines(const IPreOutText& markers, const IPreOutText& items)
{
    const double maxDifference = TaskOptions::MaxBaseLineDiffFactor.Get();
    const auto itemLines = items.Lines();
    Tsl::CArray<int> partners;
    for (const IPreOutLine& marker : markers.Lines()) {
        const auto partner = std::ranges::find_if(itemLines, [&](const IPreOutLine& line) {
            // The tolerance grows with the height of the item's line. At a height of 30 and a
            // factor of, say, 0.5, baselines 14 apart match and baselines 15 apart do not.
            return std::abs(line.GetBaseline() - marker.GetBaseline()) < line.ImageRect().Height() * maxDifference;
        });
        if (partner == itemLines.end()) {
            return std::nullopt;
        }
        partners.Add(static_cast<int>(partner - itemLines.begin()));
    }
    return partners;
}

void CollectLeafBlocks(const DocumentProcessing::IBlock& block, Tsl::CArray<CLeafBlock>& leaves)
{
    // Whatever is not a container is a leaf, whether it holds text or not. Containers add only
    // what is inside them, so the space between their children does not become an obstacle.
    if (block.GetType() != DocumentProcessing::BlockType::Container) {
        leaves.Add({block.GetId(), &block.GetRegion()});
        return;
    }
    for (const auto& child : block.GetChildren()) {
        CollectLeafBlocks(*child, leaves);
    }
}

Tsl::CArray<CLeafBlock> CollectLeafBlocks(const DocumentProcessing::IBlock& root)
{
    Tsl::CArray<CLeafBlock> leaves;
    CollectLeafBlocks(root, leaves);
    return leaves;
}

// Whatever stands in the gap between a list's markers and its items parts them: a picture, a rule, another text, or
// a part of the two blocks themselves. Only other blocks of markers do not, as they may be joining the same items.
Tsl::CObjectArray<const Image::IRegion> FindObstacles(std::span<const CLeafBlock> leaves,
                                                      std::span<IPreOutText* const> markerBlocks,
                                                      const IPreOutText* ownMarkers = nullptr)
{
    CBlockIdSet otherMarkers;
    for (const IPreOutText* text : markerBlocks) {
        // The block of the list's own markers stays among the obstacles. Without own markers and
        // with an empty span, as in MergeItemBlocks, no leaf is left out.
        if (text != ownMarkers) {
            otherMarkers.Add(text->GetIdentity());
        }
    }
    Tsl::CObjectArray<const Image::IRegion> obstacles;
    for (const CLeafBlock& leaf : leaves) {
        if (!otherMarkers.Has(leaf.id)) {
            obstacles.Add(leaf.region);
        }
    }
    return obstacles;
}

} // namespace

CListMarkerCorrector::CListMarkerCorrector(DocumentProcessing::IPage& page, std::span<IPreOutText* const> pageTexts)
    : leafBlocks(CollectLeafBlocks(page.GetLayout().GetRoot()))
{
    CollectTexts(pageTexts);
}

Tsl::CArray<DocumentProcessing::CBlockId> CListMarkerCorrector::Correct()
{
    // This has to come first: MergeItemBlocks takes only texts whose first line begins with a
    // marker, and an item that was cut off from its marker gets it here.
    MergeMarkerBlocks();
    MergeItemBlocks();
    CreateHostRegionBlocks(texts, absorbed.AsSet());
    return absorbed.InMergeOrder();
}

void CListMarkerCorrector::CollectTexts(std::span<IPreOutText* const> pageTexts)
{
    for (IPreOutText* text : pageTexts) {
        // The line count matters beyond the first line that later steps read: a text without lines
        // would pass the test for blocks of lone markers, as it holds for an empty range.
        if (text->GetLineCount() > 0 && !text->IsTableCell() && !text->IsInverted() &&
            IsUprightLeftToRightText(*text)) {
            texts.Add(text);
        }
    }
}

void CListMarkerCorrector::MergeMarkerBlocks()
{
    Tsl::CArray<IPreOutText*> markerBlocks;
    Tsl::CArray<IPreOutText*> otherBlocks;
    for (IPreOutText* text : texts) {
        (std::ranges::all_of(text->Lines(), IsLoneMarker) ? markerBlocks : otherBlocks).Add(text);
    }

    // A block widens as it takes markers in, so all distances are measured beforehand.
    Tsl::CArray<std::pair<const IPreOutText*, IPreOutText*>> candidates;
    // Blocks of markers may find several candidates on their right. These are tried in the order
    // of the list until one takes the markers in; CanMerge refuses the remaining pairs.
    for (const IPreOutText* markers : markerBlocks) {
        for (IPreOutText* items : otherBlocks) {
            if (IsRightNeighbour(*markers, *items)) {
                candidates.Add({markers, items});
            }
        }
    }
    for (const auto& [markers, items] : candidates) {
        // The obstacles are built anew for each pair because they depend on whose markers are
        // being joined: the other blocks of markers are left out, its own is not.
        if (CanMerge(*markers, *items, FindObstacles(leafBlocks, markerBlocks, markers))) {
            JoinMarkersToItems(*markers, *items);
        }
    }
    DropAbsorbedTexts();
}

void CListMarkerCorrector::JoinMarkersToItems(const IPreOutText& markers, IPreOutText& items)
{
    const std::optional<Tsl::CArray<int>> partners = MatchLines(markers, items);
    // Either each marker has a line or nothing is changed. The lines are matched before the first
    // one is merged, so a failure leaves both texts whole and the markers free for another
    // candidate.
    if (!partners) {
        return;
    }
    for (int index = 0; index < markers.GetLineCount(); ++index) {
        items.MergeLine((*partners)[index], markers.GetLine(index), LineSide::Start);
    }
    // This follows the merging of the lines, because the host's block takes its region from the
    // model of the items.
    absorbed.Absorb(items, markers, BlockMerge::SideBySide);
}

void CListMarkerCorrector::MergeItemBlocks()
{
    const Tsl::CObjectArray<const Image::IRegion> obstacles = FindObstacles(leafBlocks, {});
    // The loops run over a list of their own that does not shrink while they merge. Absorbed texts
    // stay in it and are turned down by CanMerge, until DropAbsorbedTexts takes them out of the
    // shared list.
    Tsl::CArray<IPreOutText*> itemBlocks = texts;
    itemBlocks.DeleteIf([](const IPreOutText* text) { return !StartsWithMarker(text->GetLine(0)); });

    for (IPreOutText* upper : itemBlocks) {
        for (IPreOutText* lower : itemBlocks) {
            if (lower != upper && IsLowerNeighbour(*upper, *lower) && CanMerge(*upper, *lower, obstacles)) {
                // The upper text grows within the inner loop, so a later text in the list is
                // measured against its new extent. This lets one block gather several items that
                // follow each other.
                upper->Append(*lower);
                absorbed.Absorb(*upper, *lower, BlockMerge::OneBelowTheOther);
            }
        }
    }
    DropAbsorbedTexts();
}

void CListMarkerCorrector::DropAbsorbedTexts()
{
    texts.DeleteIf([this](const IPreOutText* text) { return absorbed.Has(*text); });
}

bool CListMarkerCorrector::CanMerge(const IPreOutText& first, const IPreOutText& second,
                                    const Tsl::CObjectArray<const Image::IRegion>& obstacles) const
{
    // The gap is taken between the bounding rectangles of the texts, not between their regions.
    // For markers from 100 to 200 and items from 100 to 160 in height, it includes the space under
    // the items down to 200, and an obstacle there prevents the merge.
    return !absorbed.Has(first) && !absorbed.Has(second) && first.GetOrientation() == second.GetOrientation() &&
           first.GetBlockRole() == second.GetBlockRole() &&
           !IsGapObstructed(*CreateImageRegion(first.ImageRect()), *CreateImageRegion(second.ImageRect()), obstacles);
}

} // namespace Lumora
