/*
 * Writes a group of running titles into the host's document-wide title object and refreshes the
 * text on its pages. WriteToHost creates the object when the group has none, fills a header and a
 * footer template, adds the loaded pages and then updates their text items from the source
 * paragraphs. A template takes its text from the loaded member with the longest text on that side,
 * and its height on the sheet from the member nearest to the edge. WriteToPage must have filled
 * the page containers before, as UpdateSideText changes existing items and returns when a page has
 * no container.
 */
#include "hostapi/document/DocumentStructure.h"
#include "hostapi/document/RunningTitles.h"
#include "hostapi/textlayout/CharParams.h"
#include "hostapi/textlayout/PageStructure.h"
#include "hostapi/textlayout/Paragraph.h"
#include "hostapi/textlayout/ParagraphStyle.h"
#include "hostapi/textlayout/Text.h"
#include "pagemodel/BriefDaBlock.h"
#include "pagemodel/BriefLineAllocator.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/BriefPageElement.h"
#include "pagemodel/BriefSeparator.h"
#include "pagemodel/results/PagePrimaryStructure.h"
#include "pagemodel/results/RunningTitle.h"
#include "runningtitles/objects/RunningTitleText.h"
#include "tessil/Errors.h"
#include "tessil/Registry.h"
#include "util/RectScaling.h"

#include <algorithm>
#include <optional>

namespace Lumora {

namespace {

using TextLayout::RunningTitlePair;

// The character that stands for a page-number field in a template, whatever number each page prints.
constexpr char16_t FieldPlaceholder = u'#';
// An embedded object has no place in a template's text.
constexpr char16_t ObjectReplacement = u'\uFFFC';

// The page's sheet, in 1/7200 inch from the image's corner, as its host layout has it.
Tsl::CRect SheetOf(const CBriefPage& page)
{
    const TextLayout::IPageStructure* layout = page.GetHostLayout();
    TSL_ASSERT(layout != nullptr);
    return layout->GetPageRect();
}

// The index just past the run of equal marks that holds `position`: a run that starts at 3 with
// length 3 gives 6.
int RunEnd(const Tsl::CRleArray<int>& marks, int position)
{
    const auto place = marks.FindRun(position);
    return place.start + marks.Runs()[place.index].length;
}

// The distance of a member's side from the edge of its sheet; nothing when the member has nothing on that side.
std::optional<int> EdgeDistance(const CRunningTitle& member, RunningTitleSide side)
{
    const CRunningTitle::CSide& content = member.GetSide(side);
    if (content.parts.IsEmpty()) {
        return std::nullopt;
    }
    // FindSideDistance asks this of members on unloaded pages too; the sheet comes from the
    // primary structure, and the host layout is not used.
    const CPagePrimaryStructure* structure = member.GetPage().GetPrimaryStructure();
    TSL_ASSERT(structure != nullptr);
    const Tsl::CRect rect = ScaleRectTo7200(content.rect, member.GetPage().GetResolution());
    const Tsl::CRect& sheet = structure->GetContentRect();
    TSL_ASSERT(sheet.Contains(rect));
    return side == RunningTitleSide::Header ? rect.top - sheet.top : sheet.bottom - rect.bottom;
}

void WritePartToHostText(const CBriefPage& page, const CRunningTitlePart& part, const Tsl::CPoint& origin,
                         TextLayout::IRunningTitleItem& item)
{
    const Tsl::CRect sheet = SheetOf(page);
    const Tsl::CRect rect = ScaleRectTo7200(part.rect, page.GetResolution());
    // `origin` is the container's corner, already measured from the sheet, so both are subtracted:
    // a part at 1300 on a sheet that starts at 100, with origin 1000, lands at 200.
    item.SetRect(rect.Translated(-sheet.left - origin.x, -sheet.top - origin.y));
    if (item.GetType() == TextLayout::RunningTitleItemType::Picture) {
        return;
    }
    TextLayout::IText& target = item.GetText();
    TextLayout::IParagraphStyle& style = GetRunningTitleStyle(page.GetOwner());
    const auto params = Tsl::CreateObject<TextLayout::ICharParams>(TextLayout::ICharParams::ClassName);
    TextLayout::IParagraph* paragraph = nullptr;
    int position = 0;
    // The loop header does not advance `index`, because the branches move it by different amounts:
    // a page number is taken as a whole run, everything else one character at a time.
    for (int index = 0; index < part.text.Length();) {
        if (paragraph == nullptr) {
            paragraph = &target.AddParagraph();
            paragraph->SetStyle(&style);
            position = 0;
        }
        CopyCharParams(*params, *paragraph, part.charSources[index]);
        TakeStyleFormatting(*params, style);
        const char16_t code = part.text[index];
        const int mark = part.charMarks[index];
        // A page number of any length becomes one placeholder. For 'Page 12' with the same mark on
        // 5 and 6, '#' goes to position 5 and `index` jumps to 7.
        if (IsPageNumberMark(mark)) {
            TSL_ASSERT(index == 0 || part.charMarks[index - 1] != mark);
            paragraph->InsertChar(position, FieldPlaceholder, *params);
            paragraph->SetTextMark({position, 1}, static_cast<TextLayout::TextMarkKind>(mark), u"");
            index = RunEnd(part.charMarks, index);
        } else if (code == u'\t') {
            InsertTab(*paragraph, position, part.tabFields[index], *params);
            ++index;
        } else if (code == u'\n') {
            paragraph = paragraph->InsertParagraphMark(position, *params);
            ++index;
        } else {
            paragraph->InsertChar(position, code == ObjectReplacement ? u' ' : code, *params);
            ++index;
        }
        ++position;
    }
    if (paragraph != nullptr) {
        paragraph->InsertParagraphMark(position, *params);
    }
}

} // namespace

void CRunningTitle::WriteSideToGroupObject(TextLayout::IRunningTitle& hostObject, RunningTitleSide side,
                                           int distance) const
{
    const CSide& content = GetSide(side);
    if (content.parts.IsEmpty()) {
        return;
    }
    TextLayout::IRunningTitleContainer& container = hostObject.EditContainer(RunningTitlePair::First, HostSide(side));
    const CRunningTitlePart& first = content.parts[0];
    container.SetInverted(first.isInverted);
    const Tsl::CRect sheet = SheetOf(*page);
    Tsl::CRect rect = ScaleRectTo7200(content.rect, page->GetResolution());
    TSL_ASSERT(sheet.Contains(rect));
    rect = rect.Translated(-sheet.left, -sheet.top);
    // The separator and the inverted flag come from the first part alone and stand for the whole
    // side.
    if (first.separatorIndex != CRunningTitlePart::NoSeparator) {
        const Tsl::CRect rule =
            ScaleRectTo7200(page->GetSeparators()[first.separatorIndex]->rect, page->GetResolution());
        container.SetSeparator(true, rule.Translated(-sheet.left, -sheet.top));
    } else {
        container.SetSeparator(false, {});
    }
    for (const CRunningTitlePart& part : content.parts) {
        if (part.contentType != CRunningTitlePart::PictureContent) {
            WritePartToHostText(*page, part, rect.TopLeft(), container.AddTextItem());
            continue;
        }
        // A picture part may hold several elements; each one of picture type gets an item of its
        // own with the rectangle of the whole part, the others are passed over.
        for (const CBriefPageElement* element : part.elements) {
            if (element->GetType() == TextLayout::PageElementType::Picture) {
                TextLayout::IRunningTitleItem& item =
                    container.AddPictureItem(page->GetPageValue(), element->GetBlock().GetId());
                WritePartToHostText(*page, part, rect.TopLeft(), item);
            }
        }
    }
    // The template stands where the title comes nearest to the edge on any page of the group.
    const int height = sheet.Height();
    // The smallest distance can only move the title outwards or leave it: a header at 3000 with
    // distance 2400 goes up by 600; a footer ending at 75000 on a height of 79200 with distance
    // 3600 goes down by 600 to 75600. The items are measured from the container's corner and so
    // move with it.
    if (side == RunningTitleSide::Header) {
        TSL_ASSERT(rect.top >= distance);
        rect = rect.Translated(0, distance - rect.top);
    } else {
        const int bottom = height - distance;
        TSL_ASSERT(rect.bottom <= bottom);
        rect = rect.Translated(0, bottom - rect.bottom);
    }
    TSL_ASSERT(rect.top >= 0 && rect.bottom <= height);
    container.SetRect(rect);
}

void CRunningTitleGroup::WriteSideTemplate(RunningTitleSide side) const
{
    const CRunningTitle* best = nullptr;
    // Ties go to the earlier member: of lengths 12, 18 and 18 the second is taken. A loaded member
    // is needed, which WriteToHost has checked before.
    for (const CRunningTitle* member : members) {
        if (member->GetPage().IsLoaded() &&
            (best == nullptr || member->GetSideTextLength(side) > best->GetSideTextLength(side))) {
            best = member;
        }
    }
    TSL_ASSERT(best != nullptr);
    if (const std::optional<int> distance = FindSideDistance(side)) {
        TSL_ASSERT(hostObject != nullptr);
        best->WriteSideToGroupObject(*hostObject, side, *distance);
    }
}

// Only the members that have something on the side tell where it stands.
std::optional<int> CRunningTitleGroup::FindSideDistance(RunningTitleSide side) const
{
    // Stays empty when no member has anything on the side, and no container is made then.
    // Distances 2400, none and 2100 give 2100.
    std::optional<int> distance;
    for (const CRunningTitle* member : members) {
        if (const std::optional<int> own = EdgeDistance(*member, side)) {
            distance = distance ? std::min(*distance, *own) : *own;
        }
    }
    return distance;
}

void CRunningTitleGroup::WriteToHost()
{
    const bool hasLoadedPage = std::any_of(members.begin(), members.end(),
                                           [](const CRunningTitle* member) { return member->GetPage().IsLoaded(); });
    if (!hasLoadedPage) {
        return;
    }
    // The templates are written only when the object is created here; with an object set before,
    // pages are only added and updated. `hostObject` has to be set first, since WriteSideTemplate
    // asserts it and writes to it.
    if (hostObject == nullptr) {
        TextLayout::IRunningTitle& created = document.GetDocumentStructure().GetRunningTitles().AddTitle();
        created.SetOnePair(true);
        hostObject = &created;
        WriteSideTemplate(RunningTitleSide::Header);
        WriteSideTemplate(RunningTitleSide::Footer);
    }
    for (const CRunningTitle* member : members) {
        if (member->GetPage().IsLoaded()) {
            hostObject->AddPage(member->GetPage().GetPageValue());
        }
    }
    for (const CRunningTitle* member : members) {
        if (member->GetPage().IsLoaded()) {
            member->UpdateSideText(RunningTitleSide::Header);
            member->UpdateSideText(RunningTitleSide::Footer);
        }
    }
}

void CRunningTitle::UpdateSideText(RunningTitleSide side) const
{
    TSL_ASSERT(page->IsLoaded());
    const TextLayout::IRunningTitleContainer* container = page->GetHostPageInfo().GetRunningTitle(HostSide(side));
    if (container == nullptr) {
        return;
    }
    const auto params = Tsl::CreateObject<TextLayout::ICharParams>(TextLayout::ICharParams::ClassName);
    int pictureCount = 0;
    const Tsl::CArray<CRunningTitlePart>& parts = GetSide(side).parts;
    for (int partIndex = 0; partIndex < parts.Size(); ++partIndex) {
        const CRunningTitlePart& part = parts[partIndex];
        // Items exist for text parts alone, so pictures are counted off: with parts text, picture,
        // text, the third part has index 2 and item 1. A text part without elements is skipped but
        // still has its item, so it is not counted.
        if (part.contentType == CRunningTitlePart::PictureContent) {
            ++pictureCount;
            continue;
        }
        if (part.elements.IsEmpty()) {
            continue;
        }
        const std::span<const Tsl::CPtr<TextLayout::IRunningTitleItem>> items = container->GetItems();
        TSL_ASSERT(partIndex - pictureCount < std::ssize(items));
        const TextLayout::IText& text = items[partIndex - pictureCount]->GetText();
        int paragraphIndex = 0;
        int position = 0;
        for (int index = 0; index < part.text.Length(); ++index) {
            TSL_ASSERT(paragraphIndex < text.GetParagraphCount());
            TextLayout::IParagraph& target = text.GetParagraph(paragraphIndex);
            const CRtSourceChar source = LocateSourceChar(part.charSources[index]);
            // Character and formatting are read from the source paragraph as it is now. Where
            // there is no letter, the target keeps its character and takes the formatting last
            // read.
            if (source.isLetter) {
                const std::u16string_view chars = source.paragraph->GetChars();
                target.ReplaceChar(position, chars[source.position]);
                source.paragraph->GetCharParams(source.position, *params);
            }
            target.SetCharParams({position, 1}, *params);
            // The target's length includes its paragraph mark, so a line break in the part uses up
            // the last position and the next character starts the next paragraph: 'Ab', a break
            // and 'C' put 'C' at position 0 of paragraph 1.
            if (++position >= target.GetLength()) {
                ++paragraphIndex;
                position = 0;
            }
        }
    }
}

} // namespace Lumora
