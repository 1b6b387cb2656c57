/*
 * Turns the page streams gathered for one output section into the host's flows for main text,
 * frames and footnotes. Page parts are added first; a later Write call links their elements into a
 * flow of the host section and then sets what surrounds it, such as columns, a frame's region or a
 * footnote's anchor. The streams refer to page objects and to the output section without owning
 * them, and read the section's paper, columns and direction only when writing, so these must
 * outlive the streams and be settled by then.
 */
#include "output/document/OutDocumentStream.h"

#include "hostapi/document/DocumentSection.h"
#include "hostapi/document/DocumentStructure.h"
#include "hostapi/document/FootnoteGroups.h"
#include "hostapi/image/Region.h"
#include "hostapi/textlayout/PageElement.h"
#include "hostapi/textlayout/PageStructure.h"
#include "output/document/OutDocumentSection.h"
#include "tessil/Errors.h"

#include <unordered_set>

namespace Lumora {

using namespace TextLayout;

void COutDocumentStream::AddItem(const COutPageStreamPart& item)
{
    TSL_ASSERT(item.stream != nullptr);
    items.Add(item);
}

// An element that several streams of a page show, such as a block cut by a column break, is linked once.
void COutDocumentStream::WriteItems(IDocumentFlow& flow) const
{
    TSL_ASSERT(!items.IsEmpty());
    // The set lasts for one call, so only repeats within this stream are dropped. The first item
    // that shows an element decides its page index and anchor.
    std::unordered_set<const IPageElement*> linked;
    for (const COutPageStreamPart& item : items) {
        for (const Tsl::CPtr<IPageElement>& element : item.stream->GetElements()) {
            TSL_ASSERT(element != nullptr);
            if (!linked.insert(element.Get()).second) {
                continue;
            }
            // A footnote's elements go in without an anchor even if the item carries one; the
            // footnote as a whole is placed by SetAnchor in its own Write.
            IPageElement* anchor = kind == Kind::Footnote ? nullptr : item.anchor;
            flow.AddElement(item.pageIndex, *element, 0, anchor);
        }
    }
}

void COutMainTextDocumentStream::AddColumns(const COutPageStreamPart& item, const IPageSection& pageSection)
{
    // The host keeps one mark for all the rules between a section's columns, so both sides of each column bear it.
    const bool hasSeparator = pageSection.GetColumnSettings().hasSeparators;
    const int count = static_cast<int>(pageSection.GetColumns().size());
    // A page section with n columns casts 2n - 1 equal votes: one for a single column, five for
    // three. Pages with more columns therefore weigh more.
    for (int index = 0; index < count; ++index) {
        if (index > 0) {
            Vote(hasSeparator);
        }
        Vote(hasSeparator);
    }
    AddItem(item);
}

void COutMainTextDocumentStream::Vote(bool hasSeparator)
{
    if (hasSeparator) {
        ++separatorVotes;
    } else {
        ++noSeparatorVotes;
    }
}

void COutMainTextDocumentStream::Write(IDocumentSection& hostSection) const
{
    WriteItems(hostSection.EditMainFlow());
    CDocumentColumns columns;
    for (const CColumnEntry& entry : section.Columns()) {
        columns.columns.Add({entry.left, entry.right});
    }
    // A tie means no lines: one ruled page of two columns gives 3 votes, and three unruled pages
    // of one column give 3 against it.
    columns.hasSeparatorLines = separatorVotes > noSeparatorVotes;
    columns.isRightToLeft = section.IsRightToLeft();
    hostSection.SetColumns(columns);
}

COutFrameDocumentStream::COutFrameDocumentStream(COutDocumentSection& section, const IPageFrame& pageFrame)
    : COutDocumentStream(section, Kind::Frame), pageFrame(pageFrame)
{
}

void COutFrameDocumentStream::Write(IDocumentFrame& frame) const
{
    WriteItems(frame.GetFlow());
    frame.SetLook(pageFrame.GetLook());
    // The frame's region is passed on as the page has it; only the region of the enclosing group
    // is shifted to the text area.
    frame.SetRegion(pageFrame.GetRegion());
}

COutFootnoteDocumentStream::COutFootnoteDocumentStream(COutDocumentSection& section, const IPageFootnote& first,
                                                       const IPageSection& pageSection, bool isDetected,
                                                       std::u16string_view referenceName)
    : COutDocumentStream(section, Kind::Footnote),
      first(first),
      pageSection(pageSection),
      isDetected(isDetected),
      referenceName(referenceName)
{
}

void COutFootnoteDocumentStream::Write(IDocumentSection& hostSection, IDocumentStructure& structure) const
{
    IDocumentFootnote& footnote = hostSection.AddFootnote();
    WriteItems(footnote.GetFlow());
    if (!referenceName.IsEmpty()) {
        structure.RegisterReferenceName(referenceName);
        structure.BindReferenceName(referenceName, footnote);
    }
    const CFootnotePlacement& placement = first.GetPlacement();
    CFootnoteAnchor anchor;
    anchor.number = first.GetNumber();
    // A footnote kept from an earlier batch finds its group through the stored identifier and
    // keeps its stored position and column. Its column bounds stay at their default.
    if (!isDetected) {
        anchor.group = Tsl::CPtr<IFootnoteGroup>(structure.ResolveFootnoteGroup(placement.id));
        anchor.position = placement.anchorPoint;
        anchor.column = placement.column;
        footnote.SetAnchor(anchor);
        return;
    }
    anchor.group = Tsl::CPtr<IFootnoteGroup>(first.GetGroup());
    const std::span<const Tsl::CRect> pageColumns = pageSection.GetColumns();
    const int column = placement.column;
    // The column index counts only if the footnote spans exactly that page column: for a column
    // from 500 to 900, bounds of 500 to 880 do not qualify. The range check must come first,
    // because the index is used to read the column.
    const bool isInColumn = column >= 0 && column < static_cast<int>(pageColumns.size()) &&
                            pageColumns[column].left == placement.bounds.left &&
                            pageColumns[column].right == placement.bounds.right;
    if (isInColumn) {
        // The page's column index is reused for the section's columns, whose edges may differ, so
        // the section must have at least as many columns up to that index.
        TSL_ASSERT(column < section.Columns().Size());
        anchor.column = column;
        anchor.columnBounds = CColumnBounds{section.Columns()[column].left, section.Columns()[column].right};
    } else {
        // A footnote that fits no page column is laid over the full text width.
        anchor.column = 0;
        anchor.columnBounds = CColumnBounds{0, section.TextWidth()};
    }
    footnote.SetAnchor(anchor);
}

COutDocumentFrameGroup::COutDocumentFrameGroup(COutDocumentSection& section, int pageIndex,
                                               const IPageFrameGroup& group, IPageElement* anchor)
    : section(section), pageIndex(pageIndex), group(group)
{
    TSL_ASSERT(!group.GetFrames().empty());
    // Each frame gets a stream with exactly one item, and all frames of the group share the
    // group's anchor.
    for (const Tsl::CPtr<IPageFrame>& frame : group.GetFrames()) {
        COutFrameDocumentStream& stream = frames.AddNew(section, *frame);
        stream.AddItem({pageIndex, &frame->GetStream(), anchor});
    }
}

// Frame positions become relative to the text area, whose left edge is the right margin on odd pages of facing
// pages.
void COutDocumentFrameGroup::Write(IDocumentSection& hostSection) const
{
    IDocumentFrameGroup& hostGroup = hostSection.AddFrameGroup();
    const CSectionPaper& paper = section.Paper();
    // The page index counts from zero, so index 1, the second page, is odd.
    const bool isOdd = paper.hasMirroredMargins && pageIndex % 2 != 0;
    CFrameGroupProperties properties = group.GetProperties();
    properties.isOnOddPage = isOdd;
    hostGroup.SetProperties(properties);
    const Tsl::CPtr<Image::IRegion> region = group.GetRegion().Copy();
    // With margins of 100 left, 150 right and 80 top, a region at (400, 200) moves to (250, 120)
    // on mirrored page index 1, and to (300, 120) on index 2. The shift is made on a copy, so the
    // page's own region keeps its page coordinates.
    region->Offset(-(isOdd ? paper.margins.right : paper.margins.left), -paper.margins.top);
    hostGroup.SetRegion(*region);
    TSL_ASSERT(!frames.IsEmpty());
    for (const COutFrameDocumentStream* frame : frames) {
        frame->Write(hostGroup.AddFrame());
    }
}

} // namespace Lumora
