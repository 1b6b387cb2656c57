/*
 * Splits a text block in two, either between paragraphs of an element or by taking off its last
 * element. A block without a store only has its element divided and stays one block. For an
 * attached block the host follows: the region is divided, a new host block is appended to the
 * page, insets and recognised lines are shared out, and then the host paragraphs are moved. The
 * insets go first because the vote on them reads the letters of both parts from the still
 * undivided host text.
 */
#include "hostapi/blocks/BlockLayout.h"
#include "hostapi/image/Region.h"
#include "hostapi/textlayout/ElementStore.h"
#include "hostapi/textlayout/Paragraph.h"
#include "hostapi/textlayout/Text.h"
#include "pagemodel/BriefDaBlock.h"
#include "pagemodel/BriefLine.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/BriefPageElement.h"
#include "pagemodel/BriefParagraph.h"
#include "pagemodel/BriefText.h"
#include "tessil/Errors.h"
#include "tessil/Rational.h"
#include "tessil/Registry.h"

#include <algorithm>
#include <cstdint>

namespace Lumora {

namespace {

using DocumentProcessing::ITextBlock;

/// Of the gap between two paragraphs, each part keeps the quarter next to its paragraph.
constexpr int GapQuarters = 4;
/// Two one-line paragraphs stand side by side when they overlap by more than this share of their joint height.
constexpr Tsl::rational SideBySideOverlap(1, 2);
/// A bound for the decoded letter sizes.
constexpr int LargestLetterSide = 32767;

// Only the old part can be other than a rectangle: when the paragraphs stand side by side, the new
// part is cut out of it.
struct CSplitGeometry {
    /// The old block's region, and the new block's rectangle; both on the image.
    Tsl::CPtr<Image::IRegion> oldRegion;
    Tsl::CRect newRect;
};

Tsl::CPtr<Image::IRegion> RegionOfRect(const Image::IRegion& model, const Tsl::CRect& rect)
{
    // Copying an existing region is the way to get a new object here; its shape is replaced at
    // once, so only `rect` counts.
    Tsl::CPtr<Image::IRegion> region = model.Copy();
    region->SetRect(rect);
    return region;
}

CSplitGeometry ComputeSplitGeometry(const Image::IRegion& oldRegion, const CBriefParagraph& before,
                                    const CBriefParagraph& after, const CCoordsConverter& toText,
                                    const CCoordsConverter& toImage)
{
    // The comparison is made in text coordinates, where the first paragraph lies above the second
    // whatever the orientation on the image. The results are converted back. Only the bounding
    // rectangle of the old region is used, so finer outlines are lost in a split.
    const Tsl::CRect region = toText.ConvertRect(oldRegion.GetBoundingRect());
    const Tsl::CRect upper = toText.ConvertRect(before.GetRect());
    const Tsl::CRect lower = toText.ConvertRect(after.GetRect());
    TSL_ASSERT(region.Intersects(upper));
    TSL_ASSERT(region.Intersects(lower));
    Tsl::CRect oldPart = region;
    Tsl::CRect newPart = region;
    if (upper.bottom < lower.top) {
        // With upper.bottom at 100 and lower.top at 140, the old part ends at (140 + 300) / 4 =
        // 110 and the new one starts at (100 + 420) / 4 = 130. The middle half of the gap belongs
        // to neither.
        oldPart.bottom = (lower.top + 3 * upper.bottom) / GapQuarters;
        newPart.top = (upper.bottom + 3 * lower.top) / GapQuarters;
    } else {
        const int unionHeight = std::max(upper.bottom, lower.bottom) - std::min(upper.top, lower.top);
        TSL_ASSERT(unionHeight >= 1);
        const int overlap = std::min(upper.bottom, lower.bottom) - std::max(upper.top, lower.top);
        // Lines at 100 to 140 and 105 to 145 share 35 of 45 and count as side by side; a
        // horizontal cut would run through both. The rational keeps the comparison free of integer
        // division, which would give 0.
        if (before.GetLineCount() == 1 && after.GetLineCount() == 1 && overlap > 0 &&
            Tsl::rational(overlap, unionHeight) > SideBySideOverlap) {
            // The new part is as wide as the second paragraph and reaches down to the bottom of
            // the region; everything else stays with the old block.
            const Tsl::CRect side = toImage.ConvertRect({lower.left, lower.top - 1, lower.right, region.bottom});
            Tsl::CPtr<Image::IRegion> rest = RegionOfRect(oldRegion, oldRegion.GetBoundingRect());
            rest->Subtract(side);
            return {rest, side};
        }
        // Here the parts may overlap, so that neither cuts into its own paragraph: with
        // upper.bottom at 142 and lower.top at 138 the old part ends at 143 and the new one starts
        // at 137.
        oldPart.bottom = upper.bottom + 1;
        newPart.top = lower.top - 1;
    }
    return {RegionOfRect(oldRegion, toImage.ConvertRect(oldPart)), toImage.ConvertRect(newPart)};
}

/// A new host text block with the old one's properties; the old one keeps its share of the region.
Tsl::CPtr<ITextBlock> CreateHostTextBlock(ITextBlock& oldBlock, const CSplitGeometry& geometry)
{
    auto newBlock = Tsl::CreateObject<ITextBlock>(ITextBlock::ClassName);
    // Region and properties are all that the new block gets here. Its insets come from
    // DistributeObjects and its recognised lines from MoveBlockListTail.
    newBlock->SetRegion(*RegionOfRect(oldBlock.GetRegion(), geometry.newRect));
    const Tsl::CPtr<Image::IRegion> oldRegion = oldBlock.GetRegion().Copy();
    oldRegion->Assign(*geometry.oldRegion);
    oldBlock.SetRegion(*oldRegion);
    newBlock->SetProperties(oldBlock.GetProperties());
    return newBlock;
}

/// Where the letters of the texts that take part in a vote stand in the host text.
struct CVoter {
    // Voters have to be listed in the order in which their lines follow each other in the host
    // text, because one CHostLineWalk runs through all of them.
    const CBriefText* text = nullptr;
    bool isForNewBlock = false;
};

// The tally of one side of the split for one inset. GoesToNewBlock compares the flagged letters
// first and the area only when they are equal.
struct CVote {
    int flaggedLetters = 0;
    std::int64_t coveredArea = 0;
};

/// The host paragraph and its offset of each line of the voters, counting their lines one after the other.
class CHostLineWalk {
public:
    explicit CHostLineWalk(const TextLayout::IText& hostText) : hostText(hostText) {}

    /// The host paragraph that holds the next line, and the line's first character in it.
    std::pair<const TextLayout::IParagraph*, int> Next()
    {
        // Skips used-up paragraphs and those without lines. With paragraphs of 2, 0 and 3 lines,
        // the third call moves on to the last paragraph and returns its first line.
        while (paragraph < hostText.GetParagraphCount() && line >= hostText.GetParagraph(paragraph).GetLineCount()) {
            ++paragraph;
            line = 0;
        }
        TSL_ASSERT(paragraph < hostText.GetParagraphCount());
        const TextLayout::IParagraph& host = hostText.GetParagraph(paragraph);
        return {&host, host.GetLineRanges()[line++].start};
    }

private:
    const TextLayout::IText& hostText;
    int paragraph = 0;
    int line = 0;
};

void VoteOfText(const CBriefText& text, int firstNewParagraph, bool isForNewBlock, const Image::IRegion& object,
                CHostLineWalk& walk, CVote& oldVote, CVote& newVote)
{
    for (const CBriefLine* line : text.GetLines()) {
        // Must be called for every line, before the test that may skip it; otherwise the following
        // lines would be paired with the wrong host lines.
        const auto [hostParagraph, hostOffset] = walk.Next();
        if (!object.Intersects(line->GetLetterRect())) {
            continue;
        }
        // A voter for the new block counts as new throughout. For the others the paragraph
        // decides, and a negative firstNewParagraph turns that test off.
        const bool isNew =
            isForNewBlock || (firstNewParagraph >= 0 && line->GetParagraph()->GetIndex() >= firstNewParagraph);
        CVote& vote = isNew ? newVote : oldVote;
        for (int slot = 0; slot < line->GetLetterCount(); ++slot) {
            const CBriefLetterGeometry& geometry = text.GetLetterGeometry()[line->GetFirstLetter() + slot];
            const int width = std::min(geometry.Width(), LargestLetterSide);
            const int height = std::min(geometry.Height(), LargestLetterSide);
            // The stored y is the letter's bottom edge, so the rectangle extends upwards from it.
            const Tsl::CRect letter{geometry.x, geometry.y - height, geometry.x + width, geometry.y};
            const std::int64_t covered = object.GetSharedArea(letter);
            if (covered == 0) {
                continue;
            }
            vote.coveredArea += covered;
            // Only a letter that lies wholly inside the inset can count as flagged; one that is
            // partly covered adds just its area. The lookup relies on the line's letters matching
            // the host characters one for one from hostOffset.
            if (covered == letter.Area()) {
                const auto params = hostParagraph->GetRecognizedParams(hostOffset + slot);
                if (params.has_value() && params->flags.Has(DocumentProcessing::RecognizedCharFlag::Inset)) {
                    ++vote.flaggedLetters;
                }
            }
        }
    }
}

bool GoesToNewBlock(const CVote& oldVote, const CVote& newVote)
{
    // Three flagged letters against two win, however the areas compare. With equal counts and
    // equal areas, even when all are zero, the inset goes to the new block.
    if (oldVote.flaggedLetters != newVote.flaggedLetters) {
        return newVote.flaggedLetters > oldVote.flaggedLetters;
    }
    return newVote.coveredArea >= oldVote.coveredArea;
}

/// Hands the insets of the old block to the side of the split whose letters they cover more, and grows each
/// block's region by the insets that stick out of it.
void DistributeObjects(ITextBlock& oldBlock, ITextBlock& newBlock, std::span<const CVoter> voters,
                       int firstNewParagraph, const TextLayout::IText& hostText)
{
    Tsl::CArray<DocumentProcessing::CInset>& oldInsets = oldBlock.GetInsets();
    // Growth is collected apart and applied after the loop. The tests in the loop thus see the
    // regions as the split left them, and the outcome does not depend on the order of the insets.
    // Null means that nothing sticks out.
    Tsl::CPtr<Image::IRegion> grownOld;
    Tsl::CPtr<Image::IRegion> grownNew;
    const auto collect = [](Tsl::CPtr<Image::IRegion>& grown, const Image::IRegion& region) {
        if (grown == nullptr) {
            grown = region.Copy();
        } else {
            grown->Add(region);
        }
    };
    // Runs backwards so that deleting an entry does not shift those still to be visited. The new
    // block therefore receives its insets in reverse order.
    for (int index = oldInsets.Size() - 1; index >= 0; --index) {
        const Image::IRegion& object = *oldInsets[index].region;
        bool toNew = false;
        // An inset that touches neither region stays with the old block as well. The letters vote
        // only when it touches both.
        if (!newBlock.GetRegion().Intersects(object)) {
            toNew = false;
        } else if (!oldBlock.GetRegion().Intersects(object)) {
            toNew = true;
        } else {
            CVote oldVote;
            CVote newVote;
            // Each vote starts again at the first host line, as the voters do.
            CHostLineWalk walk(hostText);
            for (const CVoter& voter : voters) {
                VoteOfText(*voter.text, firstNewParagraph, voter.isForNewBlock, object, walk, oldVote, newVote);
            }
            toNew = GoesToNewBlock(oldVote, newVote);
        }
        if (toNew) {
            // The region has to be collected before the inset is deleted from the old list, since
            // `object` refers to it.
            if (!newBlock.GetRegion().Contains(object)) {
                collect(grownNew, object);
            }
            newBlock.GetInsets().Add(oldInsets[index]);
            oldInsets.DeleteAt(index);
        } else if (!oldBlock.GetRegion().Contains(object)) {
            collect(grownOld, object);
        }
    }
    for (auto [block, grown] : {std::pair{&newBlock, &grownNew}, std::pair{&oldBlock, &grownOld}}) {
        if (*grown != nullptr) {
            (*grown)->Add(block->GetRegion());
            block->SetRegion(**grown);
        }
    }
}

/// The recognised lines from `keptLines` on go to the new block.
void MoveBlockListTail(ITextBlock& oldBlock, ITextBlock& newBlock, int keptLines)
{
    auto& oldLines = oldBlock.GetRecognitionResult().lines;
    auto& newLines = newBlock.GetRecognitionResult().lines;
    keptLines = std::min(keptLines, oldLines.Size());
    for (int index = keptLines; index < oldLines.Size(); ++index) {
        newLines.Add(oldLines[index]);
    }
    oldLines.DeleteAt(keptLines, oldLines.Size() - keptLines);
    newBlock.GetRecognitionResult().printType = oldBlock.GetRecognitionResult().printType;
}

/// The host paragraph at which the peeled text begins; a host paragraph that it begins inside is cut there.
int FindPeelParagraph(TextLayout::IText& hostText, std::span<const CBriefText* const> remaining,
                      const CBriefText& peeled)
{
    TSL_ASSERT(peeled.GetLineCount() >= 1);
    int paragraph = 0;
    int usedLines = 0;
    // Advances the position by a number of lines. A paragraph that is used up exactly moves it to
    // the start of the next, so usedLines above 0 means a place inside a paragraph.
    const auto walk = [&](int lineCount) {
        while (lineCount > 0) {
            TSL_ASSERT(paragraph < hostText.GetParagraphCount());
            const int available = hostText.GetParagraph(paragraph).GetLineCount() - usedLines;
            if (available <= lineCount) {
                lineCount -= available;
                ++paragraph;
                usedLines = 0;
            } else {
                usedLines += lineCount;
                lineCount = 0;
            }
        }
    };
    for (const CBriefText* text : remaining) {
        walk(text->GetLineCount());
    }
    const int startParagraph = paragraph;
    const int startLines = usedLines;
    walk(peeled.GetLineCount());
    // The peeled text has to end where the host text ends, so that no other text follows it in the
    // tail that is moved.
    TSL_ASSERT(paragraph == hostText.GetParagraphCount() && usedLines == 0);
    // With host paragraphs of 3 and 5 lines and 4 lines each for the remaining and the peeled
    // text, the start is paragraph 1 after 1 line. That paragraph is cut there, and the result is
    // 2. Had 3 lines remained, paragraph 1 would be returned uncut.
    if (startLines > 0) {
        hostText.GetParagraph(startParagraph).SplitAfterLines(startLines);
        return startParagraph + 1;
    }
    return startParagraph;
}

bool HaveEqualConverters(const CBriefText& first, const CBriefText& second)
{
    // PeelLastElement measures paragraphs of both texts with the converters of the peeled one, so
    // the orientations must agree. Nothing else is compared.
    return first.GetOrientation() == second.GetOrientation();
}

} // namespace

CBriefDaBlock* CBriefDaBlock::BuildSubBlock(CBriefDaBlock& block, int elementIndex, int paragraphIndex)
{
    TSL_ASSERT(elementIndex >= 0 && elementIndex < block.elements.Size());
    TSL_ASSERT(!block.elements[elementIndex]->IsUsed());
    // At least one paragraph has to stay in front of the split.
    TSL_ASSERT(paragraphIndex >= 1);
    // Without a store the result is null, because the block only gains an element; with one it is
    // the new block.
    if (block.store == nullptr) {
        return SplitDetached(block, elementIndex, paragraphIndex);
    }
    TSL_ASSERT(elementIndex == 0);
    return &SplitAttached(block, paragraphIndex);
}

CBriefDaBlock* CBriefDaBlock::SplitDetached(CBriefDaBlock& block, int elementIndex, int paragraphIndex)
{
    CBriefPageElement& source = *block.elements[elementIndex];
    auto part = Tsl::MakeOwner<CBriefPageElement>(source, paragraphIndex);
    part->SetIndex(elementIndex + 1);
    block.elements.InsertAt(std::move(part), elementIndex + 1);
    // Up to the inserted element the indexes must already be right. Those behind it are one too
    // low and are renumbered.
    for (int index = 0; index < block.elements.Size(); ++index) {
        if (index <= elementIndex + 1) {
            TSL_ASSERT(block.elements[index]->GetIndex() == index);
        }
        block.elements[index]->SetIndex(index);
    }
    block.page->RebuildElementLists(false);
    return nullptr;
}

CBriefDaBlock& CBriefDaBlock::SplitAttached(CBriefDaBlock& block, int paragraphIndex)
{
    TSL_ASSERT(block.hostTextBlock != nullptr);
    ITextBlock& oldBlock = *block.hostTextBlock;
    // Kept as a reference, like oldBlock, because both are still needed after the block has been
    // detached.
    TextLayout::IElementStore& store = *block.store;
    CBriefPageElement& element = *block.elements[0];
    CBriefText* text = element.GetText();
    TSL_ASSERT(text != nullptr && text->IsAttached());
    TSL_ASSERT(paragraphIndex < text->GetParagraphCount());
    // Both paragraphs belong to `text` and are read only before it is cut off below.
    const CBriefParagraph& before = text->GetParagraph(paragraphIndex - 1);
    const CBriefParagraph& after = text->GetParagraph(paragraphIndex);

    // Computed before CreateHostTextBlock, which narrows the region of the old block.
    const CSplitGeometry geometry =
        ComputeSplitGeometry(oldBlock.GetRegion(), before, after, text->GetImageToText(), text->GetTextToImage());
    const Tsl::CPtr<ITextBlock> newBlock = CreateHostTextBlock(oldBlock, geometry);
    block.page->AppendHostBlock(*newBlock);
    const CVoter voters[] = {{text, false}};
    DistributeObjects(oldBlock, *newBlock, voters, paragraphIndex, *text->GetHostText());
    MoveBlockListTail(oldBlock, *newBlock, after.GetFirstLine());
    Detach(block, true);
    store.MoveParagraphs(block.id, paragraphIndex, newBlock->GetId());
    // The old text keeps only the paragraphs that stay, as its host text now does.
    {
        // Wanted only for what its constructor does to `text`; the object itself is gone at the
        // closing brace.
        const CBriefText cutOff(*text, paragraphIndex, element);
    }
    element.AttachPreOutText(oldBlock.GetRegion());
    // No element is handed over here, whereas PeelLastElement passes on the one it has detached.
    CBriefDaBlock& added = block.page->AddNewTextBlock(*newBlock, nullptr);
    Tsl::CArray<CBriefDaBlock*> created;
    Attach(block, store, oldBlock, created);
    // Attaching again must not produce further blocks.
    TSL_ASSERT(created.IsEmpty());
    block.page->RebuildElementLists(true);
    return added;
}

CBriefDaBlock& CBriefDaBlock::PeelLastElement(CBriefDaBlock& block)
{
    TSL_ASSERT(block.elements.Size() >= 2);
    TSL_ASSERT(block.hostTextBlock != nullptr && block.store != nullptr);
    ITextBlock& oldBlock = *block.hostTextBlock;
    TextLayout::IElementStore& store = *block.store;
    const CBriefText* peeled = block.elements.Last()->GetText();
    TSL_ASSERT(peeled != nullptr);
    Tsl::CArray<const CBriefText*> remaining;
    for (int index = 0; index + 1 < block.elements.Size(); ++index) {
        TSL_ASSERT(block.elements[index]->GetText() != nullptr);
        remaining.Add(block.elements[index]->GetText());
    }
    TSL_ASSERT(HaveEqualConverters(*remaining.Last(), *peeled));
    const CBriefText& lastRemaining = *remaining.Last();
    // The split runs between the last paragraph that stays and the first one of the peeled text.
    const CSplitGeometry geometry =
        ComputeSplitGeometry(oldBlock.GetRegion(), lastRemaining.GetParagraph(lastRemaining.GetParagraphCount() - 1),
                             peeled->GetParagraph(0), peeled->GetImageToText(), peeled->GetTextToImage());
    TextLayout::IText* hostText = store.FindText(block.id);
    TSL_ASSERT(hostText != nullptr);
    const Tsl::CPtr<ITextBlock> newBlock = CreateHostTextBlock(oldBlock, geometry);
    block.page->AppendHostBlock(*newBlock);
    Tsl::CArray<CVoter> voters;
    int keptLines = 0;
    for (const CBriefText* text : remaining) {
        voters.Add({text, false});
        keptLines += text->GetLineCount();
    }
    voters.Add({peeled, true});
    // Whole texts change sides here, so -1 leaves the choice to each voter's own flag.
    DistributeObjects(oldBlock, *newBlock, voters.Span(), -1, *hostText);
    MoveBlockListTail(oldBlock, *newBlock, keptLines);
    // Has to precede MoveParagraphs, which takes a paragraph index: a host paragraph shared by
    // both texts must be cut first.
    const int firstPeeled = FindPeelParagraph(*hostText, remaining.Span(), *peeled);
    // The element leaves the old block and passes to the new one, so the old block's element count
    // drops by one here.
    CBriefDaBlock& added = block.page->AddNewTextBlock(*newBlock, block.elements.DetachAt(block.elements.Size() - 1));
    store.MoveParagraphs(block.id, firstPeeled, newBlock->GetId());
    Tsl::CArray<CBriefDaBlock*> created;
    Attach(added, store, *newBlock, created);
    TSL_ASSERT(created.IsEmpty());
    return added;
}

} // namespace Lumora
