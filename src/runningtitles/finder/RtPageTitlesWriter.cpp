/*
 * Regroups the members of all series by page and writes one running-title record for each page
 * that keeps any member, with a header and a footer side. Members are sorted by place and filtered
 * before the record is made, so elements and rules come from the surviving members only. Page
 * numbers are written in a separate pass, so a page without running titles can still get its
 * number. Each page reached in either pass must have a primary structure.
 */
#include "runningtitles/finder/RtPageTitlesWriter.h"

#include "pagemodel/BriefLineAllocator.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/BriefPageElement.h"
#include "pagemodel/results/DocumentResults.h"
#include "pagemodel/results/PagePrimaryStructure.h"
#include "pagemodel/results/RunningTitle.h"
#include "pagemodel/results/SeparatorClass.h"
#include "runningtitles/hypotheses/RtHypothesis.h"
#include "runningtitles/series/RtHypothesesSeries.h"
#include "tessil/Errors.h"

#include <algorithm>
#include <map>
#include <vector>

namespace Lumora {

namespace {

using CPageMembers = std::map<int, std::vector<CRtHypothesis*>>;

// A side without members counts as a side without text.
bool HasTextOnSide(const std::vector<CRtHypothesis*>& members, bool isHeader)
{
    return std::any_of(members.begin(), members.end(), [isHeader](const CRtHypothesis* member) {
        return member->IsHeader() == isHeader && member->GetContentType() == RtContentType::Text;
    });
}

// A side that holds only pictures is no running title, unless the page has text on both sides.
void DropPictureOnlySides(std::vector<CRtHypothesis*>& members)
{
    const bool textHeader = HasTextOnSide(members, true);
    const bool textFooter = HasTextOnSide(members, false);
    if (textHeader && textFooter) {
        return;
    }
    // With a text header and a picture footer, the footer's members go and the header keeps its
    // pictures too. With no text on either side, the list ends up empty.
    std::erase_if(members, [textHeader, textFooter](const CRtHypothesis* member) {
        return member->IsHeader() ? !textHeader : !textFooter;
    });
}

void WritePage(CBriefLineAllocator& batch, CBriefPage& page, std::vector<CRtHypothesis*>& members)
{
    // From top to bottom, then left to right; the elements of each side are added in this order.
    std::sort(members.begin(), members.end(), [](const CRtHypothesis* first, const CRtHypothesis* second) {
        const Tsl::CRect& a = first->GetRect();
        const Tsl::CRect& b = second->GetRect();
        return std::tie(a.top, a.left, a.bottom, a.right) < std::tie(b.top, b.left, b.bottom, b.right);
    });
    DropPictureOnlySides(members);
    if (members.empty()) {
        return;
    }
    // Made only after the check for an empty list, so a page that lost all its members leaves no
    // empty record in the results.
    CRunningTitleContent& titles = batch.GetDocumentResults().GetRunningTitles().AddNew();
    for (const CRtHypothesis* member : members) {
        CRunningTitleContent::CSide& side =
            titles.sides[static_cast<int>(member->IsHeader() ? RunningTitleSide::Header : RunningTitleSide::Footer)];
        // The side's rectangle grows to cover each of its members.
        side.rect = side.rect.Union(member->GetRect());
        Tsl::CArray<CBriefPageElement*> elements;
        member->GetElements(elements);
        side.elements.AddArray(elements.Span());
        if (member->GetSeparatorIndex() != CRtHypothesis::NoSeparator) {
            page.GetSeparators()[member->GetSeparatorIndex()]->separatorClass = SC_RunningTitle;
        }
    }
    CPagePrimaryStructure* structure = page.GetPrimaryStructure();
    TSL_ASSERT(structure != nullptr);
    structure->SetRunningTitles(titles);
}

} // namespace

void CRtPageTitlesWriter::Write(CBriefLineAllocator& batch, const Tsl::CPointerArray<CRtHypothesesSeries>& series,
                                const CPageNumberMap& pageNumbers)
{
    // The map is sorted by page index, so the records are added in page order, whichever series
    // comes first.
    CPageMembers byPage;
    for (const CRtHypothesesSeries* one : series.Span()) {
        for (CRtHypothesis* member : one->GetMembers()) {
            byPage[member->GetPage().GetPageIndex()].push_back(member);
        }
    }
    for (auto& [index, members] : byPage) {
        WritePage(batch, batch.GetPage(index), members);
    }
    for (const auto& [index, record] : pageNumbers) {
        CPagePrimaryStructure* structure = batch.GetPage(index).GetPrimaryStructure();
        TSL_ASSERT(structure != nullptr && record.value != CPageNumberRecord::NoValue);
        structure->SetPageNumber(record.value);
    }
}

} // namespace Lumora
