/*
 * Collects the header and footer hypotheses of a page into a running title, and gathers the titles
 * of several pages into a group with their page numbers. Each hypothesis becomes a part of its
 * side, with a source position in the page's text for each character, from which characters and
 * formatting are later read. The group owns its members, while each member points back to its
 * group, so both links have to change together when members move.
 */
#include "pagemodel/results/RunningTitle.h"

#include "hostapi/document/RunningTitles.h"
#include "pagemodel/BriefLine.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/BriefPageElement.h"
#include "pagemodel/BriefText.h"
#include "runningtitles/hypotheses/RtHypothesis.h"
#include "tessil/Errors.h"

namespace Lumora {

namespace {

int SideIndex(RunningTitleSide side)
{
    return static_cast<int>(side);
}

// A series member is a whole element by the time it is written: its unit covers its element's text.
CRtCharSource LocateSource(const CRtHypothesis& hypothesis, int position)
{
    // `lineIndex` counts from the start of the unit, so the unit's first line is added. The offset
    // may equal the letter count: this is the place after the last letter, which LocateSourceChar
    // reports as no letter.
    const CRtHypothesis::CTextPosition found = hypothesis.LocateTextPosition(position);
    TSL_ASSERT(hypothesis.GetUnits().IsValidIndex(found.unitIndex));
    const CRtTextUnit& unit = hypothesis.GetUnits()[found.unitIndex];
    CBriefPageElement* element = &unit.GetElement();
    const CBriefText* text = element->GetText();
    TSL_ASSERT(text != nullptr && unit.GetFirst() == 0 && unit.GetEnd() == text->GetParagraphCount());
    const int line = unit.GetFirstLineIndex() + found.lineIndex;
    TSL_ASSERT(line < text->GetLineCount());
    TSL_ASSERT(found.offset >= 0 && found.offset <= text->GetLine(line).GetLetterCount());
    return {element, line, found.offset};
}

} // namespace

CRunningTitle::CRunningTitle(CRunningTitleGroup* group, CBriefPage& page) : group(group), page(&page)
{
    TSL_ASSERT(group != nullptr);
}

void CRunningTitle::AddHypothesis(const CRtHypothesis& hypothesis)
{
    TSL_ASSERT(&hypothesis.GetPage() == page);
    const RunningTitleSide side = hypothesis.IsHeader() ? RunningTitleSide::Header : RunningTitleSide::Footer;
    CSide& target = sides[SideIndex(side)];
    target.rect = target.rect.Union(hypothesis.GetRect());
    AddPart(hypothesis, side);
}

void CRunningTitle::AddPart(const CRtHypothesis& hypothesis, RunningTitleSide side)
{
    // `charSources` gets one entry for each character of `text`, so the same index serves both.
    // The elements go into the part and also into the side's joint list.
    CSide& target = sides[SideIndex(side)];
    CRunningTitlePart& part = target.parts.AddNew();
    part.contentType = static_cast<int>(hypothesis.GetContentType());
    part.rect = hypothesis.GetRect();
    hypothesis.GetElements(part.elements);
    part.separatorIndex = hypothesis.GetSeparatorIndex();
    part.text = hypothesis.GetText();
    part.charMarks = hypothesis.GetCharMarks();
    part.tabFields = hypothesis.GetTabFields();
    part.isInverted = hypothesis.IsInverted();
    target.elements.AddArray(part.elements.Span());
    for (int position = 0; position < part.text.Length(); ++position) {
        part.charSources.Add(LocateSource(hypothesis, position));
    }
}

int CRunningTitle::GetSideTextLength(RunningTitleSide side) const
{
    int length = 0;
    for (const CRunningTitlePart& part : sides[SideIndex(side)].parts) {
        length += part.text.Length();
    }
    return length;
}

CRunningTitleGroup::CRunningTitleGroup(CBriefLineAllocator& document, bool isFromLostSearch)
    : document(document), isFromLostSearch(isFromLostSearch)
{
}

void CRunningTitleGroup::SetHostObject(TextLayout::IRunningTitle* object)
{
    hostObject = object;
}

void CRunningTitleGroup::AddMember(Tsl::CPtrOwner<CRunningTitle> title)
{
    TSL_ASSERT(title.Get() != nullptr && &title->GetGroup() == this);
    members.Add(std::move(title));
}

void CRunningTitleGroup::SetPageNumber(const CBriefPage& page, int number, int kind)
{
    // -1 and -2 stand for "no number" and "no number yet" wherever page numbers are kept.
    TSL_ASSERT(number != -1 && number != -2);
    // The first number fixes the numbering kind for the group, and later ones must agree.
    // `try_emplace` keeps an existing entry, so a page may be given again only with the same
    // number.
    if (pageNumbers.empty()) {
        numberingKind = kind;
    } else {
        TSL_ASSERT(kind == numberingKind);
    }
    const auto [place, isNew] = pageNumbers.try_emplace(&page, number);
    TSL_ASSERT(isNew || place->second == number);
}

void CRunningTitleGroup::SplitFrom(int index, Tsl::CPtrOwner<CRunningTitleGroup>& newGroup)
{
    TSL_ASSERT(index >= 0 && index < members.Size() && newGroup.Get() == nullptr);
    newGroup = Tsl::MakeOwner<CRunningTitleGroup>(document, isFromLostSearch);
    // Each detach shortens the list, so `index` stays put: with 5 members and index 3, members 3
    // and 4 move, in their order. Index 0 moves them all.
    while (index < members.Size()) {
        Tsl::CPtrOwner<CRunningTitle> title = members.DetachAt(index);
        if (const auto number = pageNumbers.find(&title->GetPage()); number != pageNumbers.end()) {
            newGroup->SetPageNumber(*number->first, number->second, numberingKind);
            pageNumbers.erase(number);
        }
        // AddMember asserts that the title already points to the group it joins, so the link is
        // changed first.
        title->SetGroup(*newGroup);
        newGroup->AddMember(std::move(title));
    }
}

} // namespace Lumora
