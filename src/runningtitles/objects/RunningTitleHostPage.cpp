/*
 * Writes a page's running titles into the host's page structure and marks the text they were taken
 * from. For a side with parts, a container gets the source elements and then a text item for each
 * part that is not a picture, built character by character with formatting read at the matching
 * source position. Paragraph alignment is then worked out from where the source lines stood. The
 * page has to be loaded for this. The helpers for characters, tabs and marks also serve the group
 * template, and UpdateSideText later refreshes the text items made here.
 */
#include "runningtitles/objects/RunningTitleText.h"

#include "hostapi/document/DocumentStructure.h"
#include "hostapi/document/RunningTitles.h"
#include "hostapi/textlayout/CharParams.h"
#include "hostapi/textlayout/PageStructure.h"
#include "hostapi/textlayout/Paragraph.h"
#include "hostapi/textlayout/ParagraphStyle.h"
#include "hostapi/textlayout/Text.h"
#include "pagemodel/BriefLine.h"
#include "pagemodel/BriefLineAllocator.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/BriefPageElement.h"
#include "pagemodel/BriefParagraph.h"
#include "pagemodel/BriefText.h"
#include "pagemodel/results/RunningTitle.h"
#include "tessil/Errors.h"
#include "tessil/Registry.h"
#include "util/DefaultStyle.h"
#include "util/RectScaling.h"

#include <algorithm>

namespace Lumora {

namespace {

// In 1/7200 inch from the top left corner of the page's content, as the host measures its containers.
Tsl::CRect ToPageCoordinates(const CBriefPage& page, const Tsl::CRect& rect)
{
    const Tsl::CPoint origin = page.GetHostPageInfo().GetContentRect().TopLeft();
    return ScaleRectTo7200(rect, page.GetResolution()).Translated(-origin.x, -origin.y);
}

bool IsAligned(const Tsl::CArray<int>& values, int tolerance)
{
    // Without values there is nothing out of line, so the answer is yes. Otherwise the whole
    // spread counts: 90, 100 and 130 line up at a tolerance of 40, but not at 39.
    if (values.IsEmpty()) {
        return true;
    }
    const auto [smallest, largest] = std::minmax_element(values.begin(), values.end());
    return *largest - *smallest <= tolerance;
}

// A paragraph lines up with its neighbours within a third of their mean height.
constexpr int AlignmentToleranceDivisor = 3;

// Which edge of the paragraphs lines up, judged from the lines they come from; where both do, by the side of the
// content that the part stands nearer.
TextLayout::ParagraphAlignment ChooseAlignment(const CBriefPage& page, const Tsl::CRect& part,
                                               std::span<const std::pair<int, int>> edges, int tolerance)
{
    // The pair 0, 0 stands for a paragraph without a measured line and is left out. `centres`
    // starts with the middle of the part, so paragraphs count as centred only if they also stand
    // around that middle.
    Tsl::CArray<int> lefts;
    Tsl::CArray<int> rights;
    Tsl::CArray<int> centres{(part.left + part.right) / 2};
    for (const auto& [left, right] : edges) {
        if (left != 0 || right != 0) {
            lefts.Add(left);
            rights.Add(right);
            centres.Add((left + right) / 2);
        }
    }
    using TextLayout::ParagraphAlignment;
    // Uneven right edges mean centred or left-aligned text, uneven left edges alone mean
    // right-aligned. A single line has no spread on either edge and so falls through to the gaps
    // below.
    if (!IsAligned(rights, tolerance)) {
        return IsAligned(centres, tolerance) ? ParagraphAlignment::Center : ParagraphAlignment::Left;
    }
    if (!IsAligned(lefts, tolerance)) {
        return ParagraphAlignment::Right;
    }
    const Tsl::CRect content = ToPageCoordinates(page, page.GetContentRect());
    const int leftGap = part.left - content.left;
    const int rightGap = content.right - part.right;
    // One gap has to be more than twice the other to decide: gaps of 1000 left and 400 right give
    // Right, as 800 < 1000, while 600 and 400 give Center.
    if (2 * rightGap < leftGap) {
        return ParagraphAlignment::Right;
    }
    return 2 * leftGap < rightGap ? ParagraphAlignment::Left : ParagraphAlignment::Center;
}

} // namespace

// Turns an offset within a line into a position in the host paragraph. If the paragraph's first
// line starts at letter 40 and this line at 62, offset 5 gives 22 + 5 = 27. At an offset equal to
// the letter count `isLetter` is false, and the position may be the end of the paragraph, with no
// character to read.
CRtSourceChar LocateSourceChar(const CRtCharSource& source)
{
    TSL_ASSERT(source.element != nullptr && source.element->GetText() != nullptr);
    const CBriefText& text = *source.element->GetText();
    const CBriefLine& line = text.GetLine(source.line);
    TSL_ASSERT(source.offset >= 0 && source.offset <= line.GetLetterCount() && line.GetParagraph() != nullptr);
    TSL_ASSERT(text.GetHostText() != nullptr);
    TextLayout::IParagraph& paragraph = text.GetHostText()->GetParagraph(line.GetParagraph()->GetIndex());
    const int lineStart = line.GetFirstLetter() - text.GetLine(line.GetParagraph()->GetFirstLine()).GetFirstLetter();
    const int position = lineStart + source.offset;
    TSL_ASSERT(position <= paragraph.GetLength());
    return {&paragraph, position, source.offset < line.GetLetterCount()};
}

TextLayout::IParagraphStyle& GetRunningTitleStyle(const CBriefLineAllocator& document)
{
    return FindOrAddStyle(document.GetDocumentStructure().GetStyles(), TextLayout::ParagraphStyleKind::RunningTitle,
                          TextLayout::IParagraphStyle::NoLevel);
}

// A source that is no letter leaves `params` as they were; callers use the same object for a whole
// part, so such a character takes over the formatting of the one before it. The reading direction
// is set for the whole target paragraph, so the last letter copied decides it.
void CopyCharParams(TextLayout::ICharParams& params, TextLayout::IParagraph& target, const CRtCharSource& source)
{
    const CRtSourceChar found = LocateSourceChar(source);
    if (!found.isLetter) {
        return;
    }
    found.paragraph->GetCharParams(found.position, params);
    target.GetParams().isRightToLeft = found.paragraph->GetParams().isRightToLeft;
}

void TakeStyleFormatting(TextLayout::ICharParams& params, const TextLayout::IParagraphStyle& style)
{
    if (params.GetFontFormatting() == nullptr) {
        params.EditFontFormatting().Assign(style.GetFontFormatting());
    }
}

// The stop goes to the edge the tabbed text is aligned to, or to the middle of its span in whole
// units: 200 to 501 gives 350.
TextLayout::CTabStop TabStopOf(const CRtTabField& field)
{
    switch (field.alignment) {
    case RtTabAlignment::Left:
        return {TextLayout::TabAlignment::Start, TextLayout::TabLeader::None, field.spanStart};
    case RtTabAlignment::Right:
        return {TextLayout::TabAlignment::End, TextLayout::TabLeader::None, field.spanEnd};
    case RtTabAlignment::Center:
        return {TextLayout::TabAlignment::Center, TextLayout::TabLeader::None, (field.spanStart + field.spanEnd) / 2};
    }
    return {TextLayout::TabAlignment::Start, TextLayout::TabLeader::None, 0};
}

void InsertTab(TextLayout::IParagraph& paragraph, int position, const CRtTabField& field,
               const TextLayout::ICharParams& params)
{
    const bool isEmpty = field == CRtTabField();
    paragraph.InsertTab(position, isEmpty ? TextLayout::NoTabOffset : field.tabPosition, params);
    paragraph.AddTabStop(TabStopOf(field));
}

TextLayout::RunningTitleSide HostSide(RunningTitleSide side)
{
    return side == RunningTitleSide::Header ? TextLayout::RunningTitleSide::Header
                                            : TextLayout::RunningTitleSide::Footer;
}

// Relies on the host's mark kinds from PageNumber to RunningField being consecutive; a kind added
// between them would count as a page number here too.
bool IsPageNumberMark(int mark)
{
    return mark >= static_cast<int>(TextLayout::TextMarkKind::PageNumber) &&
           mark <= static_cast<int>(TextLayout::TextMarkKind::RunningField);
}

void CRunningTitle::MarkText() const
{
    TSL_ASSERT(page->IsLoaded());
    MarkSideText(RunningTitleSide::Header);
    MarkSideText(RunningTitleSide::Footer);
}

void CRunningTitle::MarkSideText(RunningTitleSide side) const
{
    for (const CRunningTitlePart& part : GetSide(side).parts) {
        if (part.contentType == CRunningTitlePart::PictureContent) {
            continue;
        }
        for (const CBriefPageElement* element : part.elements) {
            TSL_ASSERT(element->GetHostElement() != nullptr);
            Tsl::CheckCast<TextLayout::IText>(*element->GetHostElement()).SetRole(TextLayout::TextRole::RunningTitle);
        }
        for (int index = 0; index < part.charSources.Size(); ++index) {
            const CRtSourceChar found = LocateSourceChar(part.charSources[index]);
            const int end = found.paragraph->GetLength() - (found.paragraph->EndsWithMark() ? 1 : 0);
            if (found.position < end) {
                found.paragraph->SetTextMark({found.position, 1},
                                             static_cast<TextLayout::TextMarkKind>(part.charMarks[index]), u"");
            }
        }
    }
}

void CRunningTitle::WriteToPage() const
{
    TSL_ASSERT(page->IsLoaded());
    TextLayout::IPageStructure& pageInfo = page->GetHostPageInfo();
    // Old titles go first, because a side without parts returns before it touches the host and
    // would otherwise leave its old container in place.
    pageInfo.RemoveRunningTitles();
    WriteSideToPage(pageInfo, RunningTitleSide::Header);
    WriteSideToPage(pageInfo, RunningTitleSide::Footer);
}

void CRunningTitle::WriteSideToPage(TextLayout::IPageStructure& pageInfo, RunningTitleSide side) const
{
    const CSide& content = GetSide(side);
    if (content.parts.IsEmpty()) {
        return;
    }
    TextLayout::IRunningTitleContainer& container = pageInfo.EditRunningTitle(HostSide(side));
    container.SetRect(ToPageCoordinates(*page, content.rect));
    for (const CRunningTitlePart& part : content.parts) {
        for (const CBriefPageElement* element : part.elements) {
            TSL_ASSERT(element->GetHostElement() != nullptr);
            container.AddElement(*element->GetHostElement());
        }
    }
    // UpdateSideText finds the item of a part by its index less the pictures before it, so there
    // has to be one text item for each other part, in the order of the parts.
    for (const CRunningTitlePart& part : content.parts) {
        if (part.contentType != CRunningTitlePart::PictureContent) {
            TextLayout::IRunningTitleItem& item = container.AddTextItem();
            item.SetRect(ToPageCoordinates(*page, part.rect));
            WritePartText(*page, part, item.GetText());
        }
    }
}

void WritePartText(const CBriefPage& page, const CRunningTitlePart& part, TextLayout::IText& target)
{
    target.SetRole(TextLayout::TextRole::RunningTitle);
    TextLayout::IParagraphStyle& style = GetRunningTitleStyle(page.GetOwner());
    const auto params = Tsl::CreateObject<TextLayout::ICharParams>(TextLayout::ICharParams::ClassName);
    Tsl::CArray<int> starts;
    TextLayout::IParagraph* paragraph = nullptr;
    int position = 0;
    // `index` runs through the part, `position` restarts in each paragraph, and `starts` keeps the
    // index where each paragraph begins: for 'Ab', a line break and 'C' it holds 0 and 3. A
    // paragraph is opened only when a character needs it, so a closing line break leaves no empty
    // one behind.
    for (int index = 0; index < part.text.Length(); ++index) {
        if (paragraph == nullptr) {
            paragraph = &target.AddParagraph();
            paragraph->SetStyle(&style);
            position = 0;
            starts.Add(index);
        }
        CopyCharParams(*params, *paragraph, part.charSources[index]);
        TakeStyleFormatting(*params, style);
        const char16_t code = part.text[index];
        const int mark = part.charMarks[index];
        // The mark is tested before the character code, so a marked character is inserted as
        // itself with its mark. Unlike the template, the page keeps its own characters here.
        if (IsPageNumberMark(mark)) {
            paragraph->InsertChar(position, code, *params);
            paragraph->SetTextMark({position, 1}, static_cast<TextLayout::TextMarkKind>(mark), u"");
        } else if (code == u'\t') {
            InsertTab(*paragraph, position, part.tabFields[index], *params);
        } else if (code == u'\n') {
            TSL_ASSERT(paragraph->InsertParagraphMark(position, *params) == nullptr);
            paragraph = nullptr;
        } else {
            paragraph->InsertChar(position, code, *params);
        }
        ++position;
    }
    if (paragraph != nullptr) {
        TSL_ASSERT(paragraph->InsertParagraphMark(position, *params) == nullptr);
    }
    AlignParagraphs(page, part, starts, target);
}

void AlignParagraphs(const CBriefPage& page, const CRunningTitlePart& part, const Tsl::CArray<int>& starts,
                     TextLayout::IText& target)
{
    TSL_ASSERT(target.GetParagraphCount() == starts.Size());
    Tsl::CArray<std::pair<int, int>> edges;
    int heightSum = 0;
    // Only the line where a paragraph starts is measured. An empty one still adds an entry, which
    // keeps `edges` in step with the paragraphs.
    for (const int start : starts) {
        const CRtCharSource& source = part.charSources[start];
        TSL_ASSERT(source.element != nullptr && source.element->GetText() != nullptr);
        const Tsl::CRect& line = source.element->GetText()->GetLine(source.line).GetLetterRect();
        if (line.IsEmpty()) {
            edges.Add({0, 0});
            continue;
        }
        const Tsl::CRect converted = ToPageCoordinates(page, line);
        edges.Add({converted.left, converted.right});
        heightSum += converted.Height();
    }
    const Tsl::CRect whole = ToPageCoordinates(page, part.rect);
    // Two paragraphs of height 240 give 480 / 2 / 3 = 80. Without paragraphs the division is
    // skipped.
    const int tolerance = starts.IsEmpty() ? 0 : heightSum / starts.Size() / AlignmentToleranceDivisor;
    const TextLayout::ParagraphAlignment alignment = ChooseAlignment(page, whole, edges.Span(), tolerance);
    for (int index = 0; index < target.GetParagraphCount(); ++index) {
        TextLayout::CParagraphParams& params = target.GetParagraph(index).GetParams();
        params.alignment = alignment;
        const auto [left, right] = edges[index];
        if (left == 0 && right == 0) {
            continue;
        }
        // Indents are measured from the part's own rectangle: a line at 1300 in a part that starts
        // at 1200 is indented by 100. Centred paragraphs get none.
        if (alignment == TextLayout::ParagraphAlignment::Left) {
            params.leftIndent = left - whole.left;
        } else if (alignment == TextLayout::ParagraphAlignment::Right) {
            params.rightIndent = whole.right - right;
        }
    }
}

} // namespace Lumora
