/*
 * Compares every separator that is at least as wide as it is high with the words of every upright
 * text block, using boxes in page coordinates. A word that lies closely enough above it has its
 * letters marked, and its block's box then grows down over the separator.
 */
#include "host/ocr/StrokesBelow.h"

#include <algorithm>

namespace Host {

namespace {

// In x-heights below the baseline: a little further than descenders reach.
constexpr float MaxStrokeDepth = 0.6F;

bool MarkWord(COcrWord& word, int xHeight, const Tsl::CRect& rule)
{
    const int depth = rule.top - word.baseline;
    // At an x-height of 20, a separator whose top is 10 pixels below the baseline passes and one
    // 13 below fails, as does one that starts above the baseline.
    if (depth < 0 || static_cast<float>(depth) > MaxStrokeDepth * static_cast<float>(xHeight)) {
        return false;
    }
    bool isAboveRule = false;
    for (COcrLetter& letter : word.letters) {
        if (letter.box.HorizontalOverlap(rule) > 0) {
            // An underscore that meets the separator is probably that same stroke read as a
            // letter, so it gets no mark, though the word still counts as lying above it.
            const bool wasReadFromRule = letter.code == U'_' && letter.box.Intersects(rule);
            letter.marks.hasStrokeBelow |= !wasReadFromRule;
            isAboveRule = true;
        }
    }
    return isAboveRule;
}

void MarkBlock(COcrBlock& block, const Tsl::CRect& rule)
{
    for (COcrLine& line : block.text.lines) {
        for (COcrWord& word : line.words) {
            if (MarkWord(word, line.xHeight, rule)) {
                block.box.bottom = std::max(block.box.bottom, rule.bottom);
            }
        }
    }
}

} // namespace

void MarkStrokesBelow(COcrPage& page)
{
    for (const COcrBlock& rule : page.blocks) {
        if (rule.kind != OcrBlockKind::Separator || rule.box.Width() < rule.box.Height()) {
            continue;
        }
        for (COcrBlock& block : page.blocks) {
            if (block.kind == OcrBlockKind::Text && block.text.top == TextTop::Up) {
                MarkBlock(block, rule.box);
            }
        }
    }
}

} // namespace Host
