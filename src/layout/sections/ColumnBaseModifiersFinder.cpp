/*
 * Follows numbered lists through the batch and records where their items start on each page.
 * CollectListRuns walks the paragraphs in page order and keeps one open run per marker type, which
 * AddParagraph extends or closes. Find then turns runs into modifiers through MakeModifier and
 * adds them to the document results. A run yields a modifier only if its first two items share a
 * page, a later item lies on another page and the items on each page are aligned.
 */
#include "layout/sections/ColumnBaseModifiersFinder.h"

#include "hostapi/textlayout/Units.h"
#include "lists/markers/EnumerationParsers.h"
#include "lumora/LumoraParams.h"
#include "pagemodel/BriefLine.h"
#include "pagemodel/BriefLineAllocator.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/BriefParagraph.h"
#include "pagemodel/BriefText.h"
#include "pagemodel/results/DocumentResults.h"
#include "tessil/Arithmetic.h"
#include "tessil/Errors.h"
#include "util/RectScaling.h"

#include <array>
#include <cstdlib>

namespace Lumora {

namespace {

// Every kind of numbered marker; bullets number nothing.
constexpr std::array FollowedMarkerTypes = {
    EP_Parser123,
    EP_Burmese123,
    EP_ChineseNormal123,
    EP_ChineseFinancialTraditional123,
    EP_Japanese123,
    EP_Circle123,
    EP_abc,
    EP_ABC_Capital,
    EP_abv,
    EP_Hebrew,
    EP_ivx,
    EP_IVX_Capital,
};
// A line that opens a list item at least this probably.
constexpr float LeastListProbability = 0.5F;
// The next item of a list lies on the same page or the next one.
constexpr int MostPagesBetweenItems = 1;
// Items on one page start within a tenth of their left edge of each other.
constexpr int EdgeToleranceShare = 10;
// What ends the first word of a line.
constexpr std::u16string_view WordEnds = u" \t\n\u2028";

int PageIndexOf(const CBriefParagraph& paragraph)
{
    return paragraph.GetText().GetPage().GetPageIndex();
}

std::u16string_view LineText(const CBriefLine& line)
{
    return line.GetText().GetChars().View().substr(line.GetFirstLetter(), line.GetLetterCount());
}

// The left edge of the paragraph's first line on its page, in 1/7200 inch.
int LeftEdge(const CBriefParagraph& paragraph)
{
    TSL_ASSERT(paragraph.GetLineCount() > 0);
    const CBriefText& text = paragraph.GetText();
    const Tsl::CRect rect = text.GetTextToImage().ConvertRect(paragraph.GetLine(0).GetLetterRect());
    return ScaleTo7200(rect.left, text.GetPage().GetResolution());
}

} // namespace

CColumnBaseModifiersFinder::CColumnBaseModifiersFinder(CBriefLineAllocator& batch) : batch(batch) {}

void CColumnBaseModifiersFinder::Find()
{
    if (!batch.GetParams().HasFlag(QF_DetectLists)) {
        return;
    }
    Tsl::CPointerArray<CColumnBaseModifier>& modifiers = batch.GetDocumentResults().GetColumnBaseModifiers();
    for (const CRun& run : CollectListRuns()) {
        // Indexing two items is sound because CollectListRuns returns no run shorter than that. A
        // run whose second item is already on another page is passed over.
        if (PageIndexOf(*run[0]) != PageIndexOf(*run[1])) {
            continue;
        }
        std::optional<CColumnBaseModifier> modifier = MakeModifier(run);
        if (modifier) {
            modifiers.AddNew(std::move(*modifier));
        }
    }
}

std::optional<CColumnBaseModifier> CColumnBaseModifiersFinder::MakeModifier(const CRun& run)
{
    CColumnBaseModifier modifier;
    for (const CBriefParagraph* paragraph : run) {
        TSL_ASSERT(paragraph != nullptr);
        const int x = LeftEdge(*paragraph);
        const int pageIndex = PageIndexOf(*paragraph);
        // One entry per page, holding the edge of the first item there; later items of that page
        // are compared with it and not with each other.
        if (modifier.entries.IsEmpty() || modifier.entries.Last().pageIndex != pageIndex) {
            // Items on pages 4, 4 and 5 give two entries, one for page 4 and one for page 5.
            modifier.entries.Add({pageIndex, x});
        } else if (std::abs(x - modifier.entries.Last().x) > x / EdgeToleranceShare) {
            // One stray item discards the whole run. Against a first edge of 7200, an item at 7900
            // passes, as 700 is within 790, but one at 8100 fails, as 900 exceeds 810.
            return std::nullopt;
        }
    }
    // A list that stays on one page has a single entry and says nothing about how edges shift
    // between pages.
    if (modifier.entries.Size() < 2) {
        return std::nullopt;
    }
    return modifier;
}

Tsl::CArray<CColumnBaseModifiersFinder::CRun> CColumnBaseModifiersFinder::CollectListRuns() const
{
    Tsl::CArray<CMarkerState> states;
    // States and marker types share their index, which AddParagraph relies on.
    states.SetSize(static_cast<int>(FollowedMarkerTypes.size()));
    Tsl::CArray<CRun> runs;
    for (const CBriefPage* page : batch.GetPages()) {
        for (const CBriefText* text : page->GetTexts()) {
            for (const CBriefParagraph* paragraph : text->GetParagraphs()) {
                if (paragraph->GetLineCount() == 0 ||
                    paragraph->GetLine(0).GetListProbability() < LeastListProbability) {
                    continue;
                }
                const std::u16string_view line = LineText(paragraph->GetLine(0));
                // If the line has no word end, the search returns npos and the whole line is the
                // word. A line that begins with a word end gives an empty word.
                AddParagraph(line.substr(0, line.find_first_of(WordEnds)), *paragraph, states, runs);
            }
        }
    }
    // Runs still open at the end of the batch have not been handed over yet. A lone item is no
    // list and is dropped.
    for (CMarkerState& state : states) {
        if (state.run.Size() > 1) {
            runs.Add(std::move(state.run));
        }
    }
    return runs;
}

void CColumnBaseModifiersFinder::AddParagraph(std::u16string_view word, const CBriefParagraph& paragraph,
                                              Tsl::CArray<CMarkerState>& states, Tsl::CArray<CRun>& runs)
{
    // Each type is tried independently, so a word that several parsers accept moves several
    // states, and one paragraph can belong to more than one run.
    for (int i = 0; i < states.Size(); ++i) {
        const CEnumerationParser& parser = GetEnumerationParser(FollowedMarkerTypes[i]);
        std::optional<CEnumerationMarker> marker = parser.ParseMarker(word, MarkerBoundary::FollowingText);
        // A paragraph without this type of marker leaves the run open, so items of another
        // numbering may stand between two items of a list.
        if (!marker) {
            continue;
        }
        CMarkerState& state = states[i];
        // The last marker and the run are set together, so a marker here guarantees that the run
        // has a last paragraph. An item on page 3 can be followed by one on page 4, but one on
        // page 5 starts a new run.
        if (state.lastMarker && parser.IsNext(*state.lastMarker, *marker) &&
            PageIndexOf(paragraph) - PageIndexOf(*state.run.Last()) <= MostPagesBetweenItems) {
            state.lastMarker = std::move(marker);
            state.run.Add(&paragraph);
            continue;
        }
        if (state.run.Size() > 1) {
            runs.Add(std::move(state.run));
        }
        state.lastMarker = std::move(marker);
        // The old run may have been moved from or may hold a lone item; either way the new one
        // must start empty, with this paragraph as its first item.
        state.run = CRun();
        state.run.Add(&paragraph);
    }
}

} // namespace Lumora
