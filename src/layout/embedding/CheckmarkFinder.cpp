/*
 * Gathers the checkmark blocks of a page once, on construction, and then searches the lines of
 * horizontal, unmirrored texts for white squares. A square that no gathered block covers is cut
 * out into a word of its own, which becomes a check box, and a new checkmark block is appended to
 * the page layout. The texts are changed in place and only referred to, so they and the page have
 * to outlive the finder.
 */
#include "layout/embedding/CheckmarkFinder.h"

#include "entry/settings/TaskOptions.h"
#include "hostapi/Page.h"
#include "hostapi/blocks/BlockLayout.h"
#include "hostapi/blocks/CheckmarkBlock.h"
#include "tessil/Registry.h"
#include "textmodel/CheckBox.h"
#include "textmodel/IPreOutText.h"
#include "util/ImageRegions.h"

#include <algorithm>

namespace Lumora {

using namespace DocumentProcessing;

namespace {

// Two squares of 10 by 10, shifted by 5 along one side, share 50 of 150 and give 0.33. The check
// avoids a division by zero when both areas are empty.
double IntersectionOverUnion(const Image::IRegion& region, const Tsl::CRect& rect)
{
    const std::int64_t shared = region.GetSharedArea(rect);
    const std::int64_t united = region.GetArea() + rect.Area() - shared;
    return united > 0 ? static_cast<double>(shared) / static_cast<double>(united) : 0;
}

} // namespace

CCheckmarkFinder::CCheckmarkFinder(IPage& page, std::span<IPreOutText* const> texts)
    : layout(page.GetLayout()), texts(texts)
{
    CollectCheckmarkBlocks(layout.GetRoot());
}

void CCheckmarkFinder::Find()
{
    for (IPreOutText* text : texts) {
        const CTextOrientation& orientation = text->GetOrientation();
        if (orientation.direction != WritingDirection::Horizontal || orientation.isMirrored) {
            continue;
        }
        for (IPreOutLine& line : text->Lines().Reversed()) {
            FindInLine(line);
        }
    }
}

void CCheckmarkFinder::CollectCheckmarkBlocks(const IBlock& container)
{
    // Only containers are entered, so a checkmark inside another kind of block is not gathered.
    for (const auto& block : container.GetChildren()) {
        if (block->GetType() == BlockType::Checkmark) {
            checkmarkBlocks.Add(block.Get());
        } else if (block->GetType() == BlockType::Container) {
            CollectCheckmarkBlocks(*block);
        }
    }
}

void CCheckmarkFinder::FindInLine(IPreOutLine& line)
{
    const int lineHeight = line.ImageRect().Height();
    // The word count is read anew in each round because the splits below add words. For a word of
    // a, b, square, c the first round cuts off "ab", the second takes the square, and the third
    // looks at "c".
    for (int wordIndex = 0; wordIndex < line.GetWordCount(); ++wordIndex) {
        const auto letters = line.GetWord(wordIndex).Letters();
        const auto square = std::ranges::find_if(
            letters, [&](const IPreOutLetter& letter) { return IsCheckmarkCandidate(letter, lineHeight); });
        if (square == letters.end()) {
            continue;
        }
        if (square != letters.begin()) {
            // The square now starts the next word, and is met again there.
            line.SplitWord(wordIndex, static_cast<int>(square - letters.begin()));
            continue;
        }
        // The rectangle is read before the split, which may change the letters that the iterator
        // points into.
        AddCheckmarkBlock(square->ImageRect());
        if (letters.Size() > 1) {
            line.SplitWord(wordIndex, 1);
        }
        TurnIntoCheckBox(line.GetWord(wordIndex));
    }
}

bool CCheckmarkFinder::IsCheckmarkCandidate(const IPreOutLetter& letter, int lineHeight) const
{
    if (letter.GetShapedChar() != WhiteSquareChar ||
        letter.ImageRect().Height() < lineHeight * TaskOptions::MaxCheckmarkHeightRatio.Get()) {
        return false;
    }
    const double maxOverlap = TaskOptions::MinCheckmarkIOU.Get();
    // A single block with enough overlap rules the letter out.
    return std::ranges::none_of(checkmarkBlocks, [&](const IBlock* block) {
        return IntersectionOverUnion(block->GetRegion(), letter.ImageRect()) > maxOverlap;
    });
}

void CCheckmarkFinder::AddCheckmarkBlock(const Tsl::CRect& rect)
{
    const auto block = Tsl::CreateObject<ICheckmarkBlock>(ICheckmarkBlock::ClassName);
    block->SetRegion(*CreateImageRegion(rect));
    block->SetCheckmark({.shape = CheckmarkShape::Square, .isChecked = false, .isInline = true});
    layout.AppendBlock(*block);
}

} // namespace Lumora
