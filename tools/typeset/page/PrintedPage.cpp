/*
 * Answers questions about a printed page and moves its parts. Boxes are worked out from lines or
 * grid edges at each call, not stored, so a move has only those to change. The page reaches its
 * texts, whether blocks or cells, through one shared walk over the blocks.
 */
#include "tools/typeset/page/PrintedPage.h"

#include <algorithm>

namespace Typeset {

namespace {

// One body serves both the const and the mutable page. The pointers lead into the blocks
// themselves, so adding or removing blocks or cells can leave them dangling.
template<class Text, class Blocks>
std::vector<Text*> CollectTexts(Blocks& blocks)
{
    std::vector<Text*> texts;
    for (auto& block : blocks) {
        if (auto* text = std::get_if<CPrintedText>(&block)) {
            texts.push_back(text);
        } else if (auto* table = std::get_if<CPrintedTable>(&block)) {
            for (auto& cell : table->cells) {
                texts.push_back(&cell.text);
            }
        }
    }
    return texts;
}

// Grey means three equal parts: 90, 90, 90 is grey and 90, 90, 91 is a colour.
bool IsColored(Image::CColor color)
{
    return color.Red() != color.Green() || color.Green() != color.Blue();
}

bool HasColoredLetter(const CPrintedText* text)
{
    for (const CPrintedLine& line : text->lines) {
        for (const CPrintedWord& word : line.words) {
            if (std::ranges::any_of(word.letters, [](const auto& letter) { return IsColored(letter.style.color); })) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

Tsl::CRect CPrintedText::Box() const
{
    Tsl::CRect box;
    for (const CPrintedLine& line : lines) {
        box |= line.Box();
    }
    return box;
}

void CPrintedText::Move(int dx, int dy)
{
    for (CPrintedLine& line : lines) {
        line.Move(dx, dy);
    }
}

Tsl::CRect CPrintedTable::Box() const
{
    // Needs at least one edge each way, in ascending order.
    return {columnEdges.front(), rowEdges.front(), columnEdges.back(), rowEdges.back()};
}

Tsl::CRect CPrintedTable::CellBox(const CPrintedCell& cell) const
{
    const Tsl::CRect& span = cell.span;
    return {columnEdges[span.left], rowEdges[span.top], columnEdges[span.right], rowEdges[span.bottom]};
}

void CPrintedTable::Move(int dx, int dy)
{
    for (int& edge : columnEdges) {
        edge += dx;
    }
    for (int& edge : rowEdges) {
        edge += dy;
    }
    // The texts hold coordinates of their own, not offsets from the cell, so they must move along
    // with the edges.
    for (CPrintedCell& cell : cells) {
        cell.text.Move(dx, dy);
    }
}

std::vector<CPrintedText*> CPrintedPage::Texts()
{
    return CollectTexts<CPrintedText>(blocks);
}

std::vector<const CPrintedText*> CPrintedPage::Texts() const
{
    return CollectTexts<const CPrintedText>(blocks);
}

bool CPrintedPage::HasColor() const
{
    return std::ranges::any_of(shades, IsColored, &CShade::color) || std::ranges::any_of(Texts(), HasColoredLetter);
}

} // namespace Typeset
