/*
 * Builds footnotes from candidates or from stored records, and marks them in the host's text. A
 * group owns its footnotes in rising order of value, and each footnote keeps its anchors and
 * content as ranges of letters or lines in the brief page model. Both ways of building end in the
 * same kinds of record, so WriteToText treats them alike. It ties the anchors and labels of a
 * footnote together by giving their marks the same name.
 */
#include "pagemodel/results/FootNote.h"

#include "hostapi/textlayout/Paragraph.h"
#include "hostapi/textlayout/Text.h"
#include "notes/footnotes/FootNoteAnchorHypothesis.h"
#include "pagemodel/BriefLine.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/BriefPageElement.h"
#include "pagemodel/BriefParagraph.h"
#include "pagemodel/BriefText.h"
#include "pagemodel/results/LumoraColumn.h"
#include "tessil/Errors.h"

#include <algorithm>
#include <vector>

namespace Lumora {

namespace {

// The host paragraph that holds the brief one; it must hold the same characters.
TextLayout::IParagraph& HostParagraphOf(const CBriefParagraph& paragraph)
{
    const TextLayout::IText* hostText = paragraph.GetText().GetHostText();
    TSL_ASSERT(hostText != nullptr);
    TSL_ASSERT(paragraph.GetIndex() < hostText->GetParagraphCount());
    TextLayout::IParagraph& hostParagraph = hostText->GetParagraph(paragraph.GetIndex());
    // Offsets counted in the brief paragraph are used unchanged in the host one, so a difference
    // in length could put marks on the wrong characters.
    TSL_ASSERT(hostParagraph.GetLength() == paragraph.GetCharCount());
    return hostParagraph;
}

// Where the line starts in its paragraph.
int OffsetInParagraph(const CBriefLine& line)
{
    const CBriefParagraph* paragraph = line.GetParagraph();
    TSL_ASSERT(paragraph != nullptr);
    // Both positions count from the start of the text: a line at 165 in a paragraph that starts at
    // 120 gives 45.
    return line.GetFirstLetter() - line.GetText().GetLine(paragraph->GetFirstLine()).GetFirstLetter();
}

// The text of the column's element, which must be a text element.
CBriefText& TextOfElement(const CLumoraColumn& column, int index)
{
    TSL_ASSERT(column.GetElements().IsValidIndex(index));
    CBriefText* text = column.GetElements()[index]->GetText();
    TSL_ASSERT(text != nullptr);
    return *text;
}

} // namespace

// The footnotes are gathered in a vector first because they have to be sorted before they enter
// footNotes. Each one points back to this group, so the group has to stay at its address.
CFootNoteGroup::CFootNoteGroup(int numberingKind, bool isContinuous, std::span<const CFootNoteCandidate> candidates)
    : numberingKind(numberingKind), isContinuous(isContinuous)
{
    std::vector<Tsl::CPtrOwner<CFootNote>> made;
    made.reserve(candidates.size());
    for (const CFootNoteCandidate& candidate : candidates) {
        Tsl::CPtrOwner<CFootNote> footNote = Tsl::MakeOwner<CFootNote>(*this, candidate.value);
        for (const CFootNoteAnchorHypothesis* anchor : candidate.anchors) {
            footNote->AddAnchor(anchor);
        }
        for (const CFootNoteContentPart* part : candidate.parts) {
            footNote->AddContent(*part);
        }
        // The plain pointer is taken before the owner is moved away. It stays good through the
        // sort, which moves the owners and not the footnotes.
        byValue.Add(candidate.value, footNote.Get());
        made.push_back(std::move(footNote));
    }
    // Footnotes of one value keep the order of their candidates.
    std::stable_sort(made.begin(), made.end(),
                     [](const auto& a, const auto& b) { return a->GetValue() < b->GetValue(); });
    for (Tsl::CPtrOwner<CFootNote>& footNote : made) {
        footNotes.Add(std::move(footNote));
    }
}

CFootNoteGroup::CFootNoteGroup(int numberingKind, bool isContinuous)
    : numberingKind(numberingKind), isContinuous(isContinuous)
{
}

CFootNoteGroup::~CFootNoteGroup() = default;

// Nothing is sorted here, so the caller has to add stored footnotes in rising order; equal values
// are allowed.
CFootNote& CFootNoteGroup::AddStoredFootNote(int value, const Tsl::CGuid& id)
{
    TSL_ASSERT(footNotes.IsEmpty() || footNotes.Last()->GetValue() <= value);
    CFootNote& footNote = footNotes.AddNew(*this, value, id);
    byValue.Add(value, &footNote);
    return footNote;
}

void CFootNoteGroup::SetHostGroup(Tsl::CPtr<TextLayout::IFootnoteGroup> group)
{
    hostGroup = std::move(group);
}

CFootNote::CContent::CContent(CFootNote& owner, CBriefLine& firstLine, int lineCount, int markLength,
                              bool isMarkerApart)
    : owner(&owner), firstLine(&firstLine), lineCount(lineCount), markLength(markLength), isMarkerApart(isMarkerApart)
{
}

const CBriefPage& CFootNote::CContent::GetPage() const
{
    return firstLine->GetText().GetPage();
}

// Valid only for content that covers a whole text element in the footnote role; content that
// starts or ends inside an element fails the checks.
CBriefPageElement& CFootNote::CContent::GetFirstContentBlock() const
{
    const CBriefText& text = firstLine->GetText();
    TSL_ASSERT(firstLine->GetIndex() == 0);
    TSL_ASSERT(lineCount == text.GetLineCount());
    CBriefPageElement& element = text.GetElement();
    TSL_ASSERT(element.IsUsed());
    TSL_ASSERT(element.GetLayout().role == ElementRole::Footnote);
    return element;
}

CFootNote::CFootNote(CFootNoteGroup& owner, int value) : CFootNote(owner, value, Tsl::CGuid::Create()) {}

// The name is the id as text and goes on the marks, so a footnote restored with its stored id gets
// the same name again.
CFootNote::CFootNote(CFootNoteGroup& owner, int value, const Tsl::CGuid& id)
    : owner(&owner), value(value), id(id), name(id.ToString())
{
}

// The end of the hypothesis is exclusive: start 7 and end 9 become length 2. Only the line and the
// range are kept, so the line has to exist for as long as the anchor is used, but the hypothesis
// does not.
void CFootNote::AddAnchor(const CFootNoteAnchorHypothesis* hypothesis)
{
    TSL_ASSERT(hypothesis != nullptr);
    TSL_ASSERT(owner != nullptr);
    const int start = hypothesis->GetStart();
    const int length = hypothesis->GetEnd() - start;
    TSL_ASSERT(length >= 1);
    TSL_ASSERT(start >= 0 && start + length <= hypothesis->GetLine().GetLetterCount());
    anchors.Add(Tsl::MakeOwner<CAnchor>(CAnchor{this, &hypothesis->GetLine(), start, length}));
}

void CFootNote::AddAnchorRecord(CBriefLine& line, int start, int length)
{
    TSL_ASSERT(length >= 1 && start >= 0 && start + length <= line.GetLetterCount());
    anchors.Add(Tsl::MakeOwner<CAnchor>(CAnchor{this, &line, start, length}));
}

// markLength counts letters from the start of firstLine. With 0 there is no label, and WriteToText
// passes the record over.
void CFootNote::AddContentRecord(CBriefLine& firstLine, int lineCount, int markLength, bool isMarkerApart)
{
    TSL_ASSERT(lineCount >= 1 && firstLine.GetIndex() + lineCount <= firstLine.GetText().GetLineCount());
    TSL_ASSERT(markLength >= 0 && markLength <= firstLine.GetLetterCount());
    CContent& content = contents.AddNew(*this, firstLine, lineCount, markLength, isMarkerApart);
    contentViews.Add(&content);
}

void CFootNote::AddContent(const CFootNoteContentPart& part)
{
    TSL_ASSERT(part.column != nullptr);
    const CLumoraColumn& column = *part.column;
    // An end at the very start of an element closes the part with the element before it.
    const bool endsAtElementStart = part.end.paragraph == 0 && part.end.line == 0;
    const int lastElement = endsAtElementStart ? part.end.element - 1 : part.end.element;
    TSL_ASSERT(lastElement >= 0);
    const CBriefText& lastText = TextOfElement(column, lastElement);
    int lastParagraph = part.end.paragraph;
    if (part.end.line == 0) {
        lastParagraph = (part.end.paragraph == 0 ? lastText.GetParagraphCount() : part.end.paragraph) - 1;
    }
    TSL_ASSERT(lastParagraph >= 0 && lastParagraph < lastText.GetParagraphCount());
    const CBriefParagraph& lastParagraphOfText = lastText.GetParagraph(lastParagraph);
    const int lastLine = (part.end.line == 0 ? lastParagraphOfText.GetLineCount() : part.end.line) - 1;
    TSL_ASSERT(lastLine >= 0);
    // A part that ends before it starts holds nothing.
    if (part.start.element > lastElement) {
        // Reached, for example, when start and end are both the start of one element. An empty
        // range in the middle of an element does not get here and fails the check of first and
        // last below.
        return;
    }
    for (int index = part.start.element; index <= lastElement; ++index) {
        const CBriefText& text = TextOfElement(column, index);
        TSL_ASSERT(text.GetLineCount() > 0);
        int first = 0;
        if (index == part.start.element) {
            TSL_ASSERT(part.start.paragraph >= 0 && part.start.paragraph < text.GetParagraphCount());
            first = text.GetParagraph(part.start.paragraph).GetFirstLine() + part.start.line;
        }
        const int last = index == lastElement ? lastParagraphOfText.GetFirstLine() + lastLine : text.GetLineCount() - 1;
        TSL_ASSERT(owner != nullptr);
        TSL_ASSERT(0 <= first && first <= last && last < text.GetLineCount());
        // The label stands in the first element only, so the records of later elements get a mark
        // length of 0.
        CContent& content = contents.AddNew(*this, text.GetLine(first), last - first + 1,
                                            index == part.start.element ? part.markerLength : 0, part.isMarkerApart);
        contentViews.Add(&content);
    }
}

// What lies on a page that is not loaded is skipped without an error, since the marks need the
// host text; a later call with the page loaded can still write it.
void CFootNote::WriteToText() const
{
    for (const CAnchor* anchor : anchors) {
        const CBriefLine& line = *anchor->line;
        if (!line.GetText().GetPage().IsLoaded()) {
            continue;
        }
        TSL_ASSERT(line.GetParagraph() != nullptr);
        TextLayout::IParagraph& hostParagraph = HostParagraphOf(*line.GetParagraph());
        hostParagraph.SetTextMark({OffsetInParagraph(line) + anchor->start, anchor->length},
                                  TextLayout::TextMarkKind::FootnoteAnchor, name.View());
    }
    for (const CContent* content : contents) {
        if (content->GetMarkLength() == 0) {
            continue;
        }
        const CBriefLine& line = content->GetFirstLine();
        if (!line.GetText().GetPage().IsLoaded()) {
            continue;
        }
        TSL_ASSERT(line.GetParagraph() != nullptr);
        TextLayout::IParagraph& hostParagraph = HostParagraphOf(*line.GetParagraph());
        if (!content->IsMarkerApart()) {
            hostParagraph.SetTextMark({OffsetInParagraph(line), content->GetMarkLength()},
                                      TextLayout::TextMarkKind::FootnoteLabel, name.View());
        }
        // Also set when the marker stands apart and no label was marked. HostParagraphOf has
        // already checked that the host text exists.
        line.GetText().GetHostText()->SetRole(TextLayout::TextRole::Footnote);
    }
}

} // namespace Lumora
