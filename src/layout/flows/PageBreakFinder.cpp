/*
 * Tells which pages must not run on from the page before, and which columns must not run on into
 * one another. The page decision only returns a bool, while the column decision writes its flag
 * into the primary structure and reads the page-break flags of the page and of the one after it,
 * so those must be set for the whole batch first. Font breaks are found by walking neighbouring
 * elements in column order. One debug option overrides both decisions.
 */
#include "layout/flows/PageBreakFinder.h"

#include "entry/settings/DebugOptions.h"
#include "hostapi/image/Region.h"
#include "pagemodel/BriefLineAllocator.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/BriefPageElement.h"
#include "pagemodel/BriefParagraph.h"
#include "pagemodel/BriefText.h"
#include "pagemodel/results/DocumentResults.h"
#include "pagemodel/results/LumoraSection.h"
#include "pagemodel/results/PagePrimaryStructure.h"
#include "tessil/Errors.h"

#include <cstdlib>

namespace Lumora {

namespace {

// Pictures and tables rule a page when they take more than this many times the height of the text above them.
constexpr int NonTextToLeadingTextRatio = 3;
// Two font sizes differ when their difference is more than a sixteenth of their sum: 10 and 12 do, 11 and 12 not.
constexpr int FontSizeDifferenceDivisor = 16;

bool ArePageAndColumnBreaksForced()
{
    return DebugOptions::ForceColumnAndPageBreaks.GetValue();
}

bool StartsDocumentSection(const CBriefPage& page)
{
    for (const CDocumentPrimarySection* section : page.GetOwner().GetDocumentResults().GetPrimarySections()) {
        TSL_ASSERT(!section->pages.IsEmpty());
        // Only the first page reference of a document section is compared, so a page further on in
        // a section does not match; the second part of the reference must be 0 as well.
        if (section->pages[0] == CSectionPageReference{page.GetPageIndex(), 0}) {
            return true;
        }
    }
    return false;
}

// A frame that is not set in a line of text breaks the flow of the text from the page before.
bool HasFloatingFrame(const CPagePrimaryStructure& structure)
{
    for (const CLumoraSection* section : structure.GetSections()) {
        for (const CLumoraFrame* frame : section->GetFrames()) {
            // The float kinds must be settled before page breaks are sought, because every kind
            // other than Inline counts as a break below.
            TSL_ASSERT(frame->GetFloatKind() != FloatKind::Unset);
            if (frame->GetFloatKind() != FloatKind::Inline) {
                return true;
            }
        }
    }
    return false;
}

int FontSizeOf(const CBriefParagraph& paragraph)
{
    return paragraph.GetFontSummary().medianSize;
}

// The caller has already checked that the current element has text lines, so only the previous one
// is tested; a text after a picture or a table counts as different.
bool DifferInFont(const CBriefPageElement& previous, const CBriefPageElement& current)
{
    if (!previous.HasTextLines()) {
        return true;
    }
    // The two texts meet at the last paragraph of one and the first of the other, so only these
    // are compared; each text needs at least one paragraph.
    const CBriefText& before = *previous.GetText();
    const int a = FontSizeOf(before.GetParagraph(before.GetParagraphCount() - 1));
    const int b = FontSizeOf(current.GetText()->GetParagraph(0));
    // Multiplying keeps the test exact in integers: sizes 20 and 23 give 48 > 43 and differ, 20
    // and 22 give 32 > 42 and do not.
    return FontSizeDifferenceDivisor * std::abs(a - b) > a + b;
}

// A frame across the columns between the two elements parts them as a break would.
bool IsPartedByFrame(const CLumoraSection& section, const CBriefPageElement& previous, const CBriefPageElement& current)
{
    const int top = previous.GetRect().bottom;
    const int bottom = current.GetRect().top;
    for (const CLumoraFrame* frame : section.GetFrames()) {
        const Tsl::CRect rect = frame->GetRegion().GetBoundingRect();
        if (!(rect.top >= rect.bottom || (top <= rect.top && rect.bottom <= bottom))) {
            continue;
        }
        int overlapping = 0;
        for (const CLumoraColumn* column : section.GetColumns()) {
            if (column->GetRect().HorizontalOverlap(rect) > 0) {
                ++overlapping;
            }
        }
        // A frame over a single column parts nothing; it has to overlap at least two.
        if (overlapping > 1) {
            return true;
        }
    }
    return false;
}

// The previous element is carried over from column to column, so the last element of one is also
// compared with the first of the next.
bool HasFontBreakInSection(const CLumoraSection& section)
{
    const CBriefPageElement* previous = nullptr;
    for (const CLumoraColumn* column : section.GetColumns()) {
        for (int index = 0; index < column->GetElements().Size(); ++index) {
            const CBriefPageElement* current = column->GetElements()[index];
            // Frames matter only within a column: at index 0 the previous element stands in an
            // earlier column, and the vertical gap between the two means nothing.
            const bool isSkipped = previous != nullptr && index > 0 && !section.GetFrames().IsEmpty() &&
                                   IsPartedByFrame(section, *previous, *current);
            if (previous != nullptr && !isSkipped && current->HasTextLines() && DifferInFont(*previous, *current)) {
                return true;
            }
            previous = current;
        }
    }
    return false;
}

} // namespace

bool CPageBreakFinder::Find(const CBriefPage& page)
{
    if (ArePageAndColumnBreaksForced() || page.GetPageIndex() == 0 || StartsDocumentSection(page)) {
        return true;
    }
    // The tests above answer without the primary structure; from here on the page must have one.
    TSL_ASSERT(page.GetPrimaryStructure() != nullptr);
    return HasFloatingFrame(*page.GetPrimaryStructure()) || IsDominatedByNonText(page);
}

bool CPageBreakFinder::IsDominatedByNonText(const CBriefPage& page)
{
    long long nonText = 0;
    long long text = 0;
    long long leadingText = 0;
    for (const CLumoraSection* section : page.GetPrimaryStructure()->GetSections()) {
        // A section of several columns counts as text with its full height, whatever stands in it,
        // and never as leading text.
        if (section->GetColumns().Size() > 1) {
            text += section->GetRect7200().Height();
            continue;
        }
        if (section->GetColumns().Size() != 1) {
            continue;
        }
        for (const CBriefPageElement* element : section->GetColumns()[0]->GetElements()) {
            const int height = element->GetLayout().groupRect7200.Height();
            if (element->GetType() == TextLayout::PageElementType::Text) {
                text += height;
                // Text is leading only until the first other element with a height has been added,
                // so the order of sections and elements matters.
                leadingText += nonText == 0 ? height : 0;
            } else {
                nonText += height;
            }
        }
    }
    // With text of 1000, a picture of 4000 and text of 2000, 4000 exceeds both 3 * 1000 and 3000,
    // so the picture rules; with 1500 above it, 4000 > 4500 fails. A page without such elements
    // gives 0 and is never ruled by them.
    return nonText > NonTextToLeadingTextRatio * leadingText && nonText > text;
}

void CPageBreakFinder::FindColumnBreaks(CBriefLineAllocator& batch)
{
    const std::span<CBriefPage* const> pages = batch.GetPages();
    for (std::size_t index = 0; index < pages.size(); ++index) {
        CBriefPage& page = *pages[index];
        if (!page.IsBuiltFromLoadedPage()) {
            continue;
        }
        CPagePrimaryStructure& structure = *page.GetPrimaryStructure();
        if (ArePageAndColumnBreaksForced()) {
            structure.SetColumnBreaks(true);
            continue;
        }
        const bool startsHere = page.GetPageIndex() == 0 || structure.HasPageBreak();
        // The last page of the batch counts as followed by a new start. Column breaks are hard
        // only if the text neither runs in from the page before nor on into the next.
        const bool nextStartsAnew =
            index + 1 >= pages.size() || pages[index + 1]->GetPrimaryStructure()->HasPageBreak();
        structure.SetColumnBreaks(startsHere && nextStartsAnew && HasFontBreakBetweenColumns(page));
    }
}

bool HasFontBreakBetweenColumns(const CBriefPage& page)
{
    for (const CLumoraSection* section : page.GetPrimaryStructure()->GetSections()) {
        if (section->GetColumns().Size() > 1 && HasFontBreakInSection(*section)) {
            return true;
        }
    }
    return false;
}

} // namespace Lumora
