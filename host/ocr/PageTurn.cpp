#include "host/ocr/PageTurn.h"

#include "host/ocr/Median.h"
#include "host/ocr/UprightFrame.h"

#include <algorithm>
#include <cmath>

namespace Host {

namespace {

// So many lines must agree before the page counts as tilted: a few may slope because of their own letters.
constexpr int MinSlopedLineCount = 3;

// The median slope of the lines whose tops point up. Texts turned by quarter turns measure no slope.
double FindPageSlope(const COcrPage& page)
{
    std::vector<double> slopes;
    for (const COcrBlock& block : page.blocks) {
        if (block.kind == OcrBlockKind::Text && block.text.top == TextTop::Up) {
            for (const COcrLine& line : block.text.lines) {
                slopes.push_back(line.slope);
            }
        }
    }
    return std::ssize(slopes) >= MinSlopedLineCount ? Median(std::move(slopes)).value_or(0) : 0;
}

class CPageLeveller {
public:
    explicit CPageLeveller(const CPageTurn& turn) : turn(turn) {}

    void LevelBlock(COcrBlock& block) const;

private:
    const CPageTurn& turn;

    void LevelText(COcrText& text) const;
    void LevelWord(COcrWord& word, const CUprightFrame& frame) const;
};

void CPageLeveller::LevelBlock(COcrBlock& block) const
{
    const Tsl::CRect box = turn.ToLevel(block.box);
    const Tsl::CPoint shift{box.left - block.box.left, box.top - block.box.top};
    block.box = box;
    LevelText(block.text);
    for (int& edge : block.table.columnEdges) {
        edge += shift.x;
    }
    for (int& edge : block.table.rowEdges) {
        edge += shift.y;
    }
    for (COcrCell& cell : block.table.cells) {
        LevelText(cell.text);
    }
}

void CPageLeveller::LevelText(COcrText& text) const
{
    const CUprightFrame frame(text.top, turn.pageSize);
    for (COcrLine& line : text.lines) {
        // The difference of the two angles, as a slope.
        line.slope = (line.slope - turn.slope) / (1 + line.slope * turn.slope);
        for (COcrWord& word : line.words) {
            LevelWord(word, frame);
        }
    }
}

// The baseline of a word stands at its middle, and moves as the middle does.
void CPageLeveller::LevelWord(COcrWord& word, const CUprightFrame& frame) const
{
    const Tsl::CRect box = word.letters.front().box | word.letters.back().box;
    word.baseline += frame.ToUpright(turn.ToLevel(box)).bottom - frame.ToUpright(box).bottom;
    for (COcrLetter& letter : word.letters) {
        letter.box = turn.ToLevel(letter.box);
    }
}

// On the level page the recogniser's box of a text, which took in the whole fall of its lines, no longer fits it: the
// text stands where its letters do. A text without letters keeps its box.
void FitBoxToLetters(COcrBlock& block)
{
    Tsl::CRect box;
    for (const COcrLine& line : block.text.lines) {
        for (const COcrWord& word : line.words) {
            for (const COcrLetter& letter : word.letters) {
                box |= letter.box;
            }
        }
    }
    if (!box.IsEmpty()) {
        block.box = box;
    }
}

int ClampShift(int shift, int low, int high, int limit)
{
    return low >= 0 && high <= limit ? std::clamp(shift, -low, limit - high) : shift;
}

} // namespace

// The turn is made of three shears, each of which moves a box along one axis by a whole number of pixels that depends
// only on the other axis. Each is undone exactly by the opposite shear, so turning a box back gives the box that was
// turned, to the pixel, where a turn rounded once would miss by one now and then.
Tsl::CRect CPageTurn::Turn(const Tsl::CRect& box, int sense) const
{
    if (slope == 0 || box.IsEmpty()) {
        return box;
    }
    const double angle = sense * std::atan(slope);
    const double shearX = std::tan(angle / 2);
    const double shearY = -std::sin(angle);
    const double x = (box.left + box.right) / 2.0 - pageSize.width / 2.0;
    const double y = (box.top + box.bottom) / 2.0 - pageSize.height / 2.0;
    const auto dx1 = static_cast<int>(std::lround(shearX * y));
    const auto dy = static_cast<int>(std::lround(shearY * (x + dx1)));
    const auto dx2 = static_cast<int>(std::lround(shearX * (y + dy)));
    return box.Translated(ClampShift(dx1 + dx2, box.left, box.right, pageSize.width),
                          ClampShift(dy, box.top, box.bottom, pageSize.height));
}

void LevelPage(COcrPage& page)
{
    page.turn = {.slope = FindPageSlope(page), .pageSize = page.size};
    if (page.turn.slope == 0) {
        return;
    }
    const CPageLeveller leveller(page.turn);
    for (COcrBlock& block : page.blocks) {
        leveller.LevelBlock(block);
        if (block.kind == OcrBlockKind::Text) {
            FitBoxToLetters(block);
        }
    }
}

} // namespace Host
