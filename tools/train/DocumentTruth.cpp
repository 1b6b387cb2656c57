#include "tools/train/DocumentTruth.h"

#include "tessil/Errors.h"

#include <algorithm>

namespace Train {

CDocumentTruth::CDocumentTruth(const Typeset::CDocument& document, std::span<const std::int32_t> pageIds)
    : document(document)
{
    TSL_ASSERT(pageIds.size() == document.pages.size());
    for (int index = 0; index < std::ssize(pageIds); ++index) {
        pages.try_emplace(pageIds[index], document, index);
    }
}

const Typeset::CPageTruth* CDocumentTruth::PageOf(std::int32_t pageId) const
{
    const auto page = pages.find(pageId);
    return page != pages.end() ? &page->second : nullptr;
}

std::vector<Typeset::CLineTruth> CPartsTruth::LinesOf(int part) const
{
    std::vector<Typeset::CLineTruth> lines;
    parts.ForEachBox(part, [&](std::int32_t pageId, const Tsl::CRect& box) {
        if (const Typeset::CPageTruth* page = truth.PageOf(pageId)) {
            if (const std::optional<Typeset::CLineTruth> line = page->At(box)) {
                lines.push_back(*line);
            }
        }
    });
    return lines;
}

std::optional<CFormattingShare> CPartsTruth::FormattingOf(int part) const
{
    std::map<Typeset::CFormattingKey, int> counts;
    int letterCount = 0;
    parts.ForEachBox(part, [&](std::int32_t pageId, const Tsl::CRect& box) {
        const Typeset::CPageTruth* page = truth.PageOf(pageId);
        const Typeset::CPrintedLetter* letter = page != nullptr ? page->LetterAt(box) : nullptr;
        if (letter != nullptr && letter->glyph != nullptr) {
            ++counts[Typeset::CFormattingKey(letter->style)];
            ++letterCount;
        }
    });
    if (letterCount == 0) {
        return std::nullopt;
    }
    // Ties go to the first key in the map's order, so that the answer does not depend on the order of the boxes.
    const auto most = std::ranges::max_element(counts, {}, [](const auto& entry) { return entry.second; });
    return CFormattingShare{most->first, most->second, letterCount};
}

} // namespace Train
