/*
 * Finds which printed line or letter of a page a recognised box belongs to. The constructor of
 * CPageTruth fills two indexes from the page's texts: a list of line boxes, which At scans in
 * order, and a hash grid of letter centres, of which LetterAt visits only the cells round a box.
 * Both lookups first move the box onto the image when they were given a mapping. Indexes and
 * results point into the document, so its pages and paragraphs must stay in place while they are
 * in use.
 */
#include "tools/typeset/generator/Document.h"

namespace Typeset {

namespace {

// A drop capital reaches down beside other lines, so it says nothing about where its own line is.
Tsl::CRect BoxWithoutDropCapital(const CPrintedLine& line)
{
    Tsl::CRect box;
    for (const CPrintedWord& word : line.words) {
        for (const CPrintedLetter& letter : word.letters) {
            if (!letter.isDropCapital) {
                box |= letter.Box();
            }
        }
    }
    return box;
}

bool Covers(const Tsl::CRect& found, const Tsl::CRect& printed)
{
    // More than half of the lower box's height must be shared: boxes 40 and 60 high need over 20
    // common pixels.
    return found.HorizontalOverlap(printed) > 0 &&
           2 * found.VerticalOverlap(printed) > std::min(found.Height(), printed.Height());
}

bool LacksMarker(const Tsl::CRect& found, const CPrintedLine& line, const CParagraphTruth& paragraph)
{
    const bool hasMarker = !paragraph.label.empty() && line.indexInParagraph == 0 && line.words.size() > 1;
    // Missing the first word but meeting the second means that only the marker is gone; a box
    // further right is a later piece of a cut line.
    return hasMarker && found.HorizontalOverlap(line.words[0].Box()) <= 0 &&
           found.HorizontalOverlap(line.words[1].Box()) > 0;
}

// Larger than most letters, so that a letter is found among the cells round the centre of a box.
constexpr int LetterCellSize = 64;

int CellIndex(int coordinate)
{
    // Rounds down rather than towards zero, so -1 and -64 fall in cell -1 and -65 in cell -2;
    // plain division would merge the cells on both sides of 0.
    return coordinate >= 0 ? coordinate / LetterCellSize : -((LetterCellSize - 1 - coordinate) / LetterCellSize);
}

std::int64_t SquaredDistance(Tsl::CPoint a, Tsl::CPoint b)
{
    const std::int64_t dx = a.x - b.x;
    const std::int64_t dy = a.y - b.y;
    return dx * dx + dy * dy;
}

} // namespace

bool IsRunningText(Role role)
{
    return role == Role::Body || role == Role::ListItem || role == Role::ListContinuation || role == Role::Definition;
}

CPageTruth::CPageTruth(const CDocument& document, int pageIndex, CToImage toImage)
    : document(document), toImage(std::move(toImage))
{
    for (const CPrintedText* text : document.pages.at(pageIndex).print.Texts()) {
        for (const CPrintedLine& line : text->lines) {
            lines.push_back({BoxWithoutDropCapital(line), &line});
            for (const CPrintedWord& word : line.words) {
                for (const CPrintedLetter& letter : word.letters) {
                    const Tsl::CRect box = letter.Box();
                    letterCells[CellOf(box.CenterPoint())].push_back({box, &letter});
                }
            }
        }
    }
}

std::optional<CLineTruth> CPageTruth::At(const Tsl::CRect& pageBox) const
{
    const Tsl::CRect box = toImage ? toImage(pageBox) : pageBox;
    const CPrintedLine* found = nullptr;
    for (const auto& [lineBox, line] : lines) {
        if (!Covers(box, lineBox)) {
            continue;
        }
        if (found != nullptr) {
            return std::nullopt;
        }
        found = line;
        const CPrintedLetter& first = line->words.front().letters.front();
        // A box that takes in a drop capital also reaches over the lines beside it. Stopping here
        // gives it to the capital's line before those make it ambiguous.
        if (first.isDropCapital && box.Contains(first.Box().CenterPoint())) {
            break;
        }
    }
    if (found == nullptr) {
        return std::nullopt;
    }
    const CParagraphTruth& paragraph = document.paragraphs[found->paragraph];
    const bool lacksMarker = LacksMarker(box, *found, paragraph);
    const bool hasLineStart = lacksMarker || box.HorizontalOverlap(found->words.front().Box()) > 0;
    return CLineTruth{found, &paragraph, hasLineStart, lacksMarker};
}

const CPrintedLetter* CPageTruth::LetterAt(const Tsl::CRect& pageBox) const
{
    const Tsl::CRect box = toImage ? toImage(pageBox) : pageBox;
    const Tsl::CPoint centre = box.CenterPoint();
    const CPrintedLetter* nearest = nullptr;
    std::int64_t nearestDistance = 0;
    // A box 100 wide and 40 high has a reach of 2, so 5 by 5 cells are searched.
    const int reach = 1 + std::max(box.Width(), box.Height()) / LetterCellSize;
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            const auto cell =
                letterCells.find(CellOf({centre.x + dx * LetterCellSize, centre.y + dy * LetterCellSize}));
            if (cell == letterCells.end()) {
                continue;
            }
            for (const auto& [letterBox, letter] : cell->second) {
                if (letterBox.Contains(centre)) {
                    return letter;
                }
                const std::int64_t distance = SquaredDistance(letterBox.CenterPoint(), centre);
                if (box.Contains(letterBox.CenterPoint()) && (nearest == nullptr || distance < nearestDistance)) {
                    nearest = letter;
                    nearestDistance = distance;
                }
            }
        }
    }
    return nearest;
}

std::int64_t CPageTruth::CellOf(Tsl::CPoint point)
{
    constexpr std::int64_t ColumnMask = 0xFFFFFFFF;
    // The row takes the upper 32 bits and the column the lower. Without the mask, the sign bits of
    // a negative column would flip the row.
    return (static_cast<std::int64_t>(CellIndex(point.y)) << 32) ^ (CellIndex(point.x) & ColumnMask);
}

} // namespace Typeset
