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
    return found.HorizontalOverlap(printed) > 0 &&
           2 * found.VerticalOverlap(printed) > std::min(found.Height(), printed.Height());
}

bool LacksMarker(const Tsl::CRect& found, const CPrintedLine& line, const CParagraphTruth& paragraph)
{
    const bool hasMarker = !paragraph.label.empty() && line.indexInParagraph == 0 && line.words.size() > 1;
    return hasMarker && found.HorizontalOverlap(line.words[0].Box()) <= 0 &&
           found.HorizontalOverlap(line.words[1].Box()) > 0;
}

} // namespace

CPageTruth::CPageTruth(const CDocument& document, int pageIndex) : document(document)
{
    for (const CPrintedText* text : document.pages.at(pageIndex).print.Texts()) {
        for (const CPrintedLine& line : text->lines) {
            lines.push_back({BoxWithoutDropCapital(line), &line});
        }
    }
}

std::optional<CLineTruth> CPageTruth::At(const Tsl::CRect& box) const
{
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

} // namespace Typeset
