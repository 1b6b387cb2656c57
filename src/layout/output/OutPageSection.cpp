/*
 * Builds the output form of a section, either from an analysed section or from one the host
 * already holds, and writes the former to the host. Columns come first in both cases, because
 * footnotes are tied to them. When writing, the items of all columns go into a single stream of
 * the host section, followed by the column settings, the frame groups, the footnotes and the
 * section's properties. Column bounds are kept relative to the page's content, so they are moved
 * back before being turned into pixels.
 */
#include "layout/output/OutPageSection.h"

#include "hostapi/textlayout/PageStructure.h"
#include "hostapi/textlayout/Units.h"
#include "layout/output/OutPageStructure.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/BriefPageElement.h"
#include "pagemodel/results/FootNoteContent.h"
#include "pagemodel/results/LumoraSection.h"
#include "tessil/Arithmetic.h"
#include "util/RectScaling.h"

namespace Lumora {

COutPageSection::COutPageSection(CLumoraSection& source, COutPageStructure& structure)
    : source(&source),
      structure(structure),
      isRightToLeft(source.IsRightToLeft()),
      isFirstOnPage(source.GetIndexInPage() == 0),
      hasSeparatorAbove(source.GetSeparatorAbove() != nullptr),
      spaceAbove(source.GetSpaceAbove())
{
    for (int i = 0; i < source.GetColumns().Size(); ++i) {
        const COutPageColumn& column = columns.AddNew(*source.GetColumns()[i], i, structure);
        TSL_ASSERT(column.GetRightBound() > column.GetLeftBound());
    }
    // Needs the finished columns, since it adds footnote items to them.
    CreateFootnoteStreams();
    for (CLumoraFrame* frame : source.GetFrames()) {
        TSL_ASSERT(&frame->GetSection() == &source);
        frameGroups.AddNew(structure, *frame);
    }
}

COutPageSection::COutPageSection(TextLayout::IPageSection& hostSection, const TextLayout::IPageStructure& layout,
                                 COutPageStructure& structure)
    : source(nullptr),
      structure(structure),
      hostSection(&hostSection),
      isRightToLeft(hostSection.GetProperties().isRightToLeft),
      isFirstOnPage(hostSection.GetProperties().isFirstOnPage),
      isFromHost(hostSection.GetProperties().isFromHost),
      hasSeparatorAbove(false),
      spaceAbove(hostSection.GetProperties().spaceAbove)
{
    // A section without columns has no column settings to read, so it keeps the direction from its
    // properties and has no separator above. With columns, the direction in the column settings
    // replaces the first one.
    const std::span<const Tsl::CRect> bounds = hostSection.GetColumns();
    if (!bounds.empty()) {
        const TextLayout::CColumnSettings& settings = hostSection.GetColumnSettings();
        isRightToLeft = settings.isRightToLeft;
        hasSeparatorAbove = settings.hasSeparatorAbove;
        const int count = static_cast<int>(bounds.size());
        for (int i = 0; i < count; ++i) {
            // The host keeps one separator flag and one stream for all columns, so each column is
            // given the same two and tells itself apart by its index.
            columns.AddNew(structure, i, count, bounds[i].left, bounds[i].right, settings.hasSeparators,
                           hostSection.GetColumnStream());
        }
    }
    for (const Tsl::CPtr<TextLayout::IPageFrameGroup>& group : hostSection.GetFrameGroups()) {
        frameGroups.AddNew(structure, *group);
    }
    // Comes after the columns, because each footnote looks for its column among them.
    ReadFootnotes(hostSection, layout);
}

// Makes one stream for each footnote, even if its parts are spread over several columns. The first
// column that holds a part gets all the items: a note with parts in columns 0 and 1 is added to
// column 0 and skipped in column 1. This has to happen before WriteColumns, which writes what the
// columns hold.
void COutPageSection::CreateFootnoteStreams()
{
    TSL_ASSERT(columns.Size() == source->GetColumns().Size());
    Tsl::CArray<const IFootNoteResult*> written;
    for (int i = 0; i < columns.Size(); ++i) {
        for (const IFootNoteContent* part : source->GetColumns()[i]->GetFootnotes()) {
            const IFootNoteResult& footnote = part->GetFootNote();
            // Notes are told apart by address, so the parts must refer to the same footnote
            // object.
            if (written.Has(&footnote)) {
                continue;
            }
            written.Add(&footnote);
            const COutPageFootNote& stream = footnotes.AddNew(structure, footnote, columns[i]);
            for (const COutPageStreamItem* item : stream.GetItems()) {
                columns[i]->AddItem(*item);
            }
        }
    }
    // Notes listed for the section but not met in any column get a stream without a column.
    for (const IFootNoteContent* part : source->GetFootnotes()) {
        const IFootNoteResult& footnote = part->GetFootNote();
        if (!written.Has(&footnote)) {
            written.Add(&footnote);
            footnotes.AddNew(structure, footnote, nullptr);
        }
    }
}

void COutPageSection::ReadFootnotes(const TextLayout::IPageSection& hostSection,
                                    const TextLayout::IPageStructure& layout)
{
    const Tsl::CArray<Tsl::CUnicodeString> names = layout.GetFootnoteNames();
    for (const Tsl::CPtr<TextLayout::IPageFootnote>& hostFootnote : hostSection.GetFootnotes()) {
        Tsl::CUnicodeString name;
        // The host footnote is not asked for its name here, so each known name is looked up until
        // the object matches. If none leads to it, the name stays empty.
        for (const Tsl::CUnicodeString& candidate : names) {
            if (layout.FindFootnote(candidate) == hostFootnote.Get()) {
                name = candidate;
            }
        }
        const TextLayout::CFootnotePlacement& placement = hostFootnote->GetPlacement();
        COutPageColumn* column = nullptr;
        if (placement.column < columns.Size()) {
            COutPageColumn* candidate = columns[placement.column];
            // The index alone is not enough: both bounds must equal those of the column, or the
            // footnote is kept without one.
            if (candidate->GetLeftBound() == placement.bounds.left &&
                candidate->GetRightBound() == placement.bounds.right) {
                column = candidate;
            }
        }
        footnotes.AddNew(structure, *hostFootnote, std::move(name), column);
    }
}

COutPageSection::~COutPageSection() = default;

void COutPageSection::WriteToHost(TextLayout::IPageStructure& pageInfo)
{
    // Writing sets hostSection, so a second call fails here, as does a call on a section read from
    // the host.
    TSL_ASSERT(hostSection == nullptr && source != nullptr);
    hostSection = &pageInfo.AddSection(source->GetRect7200());
    // Without columns neither the stream nor the column settings are touched.
    if (!columns.IsEmpty()) {
        // The columns are written before their settings because the separator flag is only known
        // from their votes.
        const bool hasSeparators = WriteColumns(hostSection->GetColumnStream());
        SetColumnSettings(*hostSection, hasSeparators);
    }
    for (COutPageFrameGroup* group : frameGroups) {
        group->WriteToHost(*hostSection);
    }
    for (COutPageFootNote* footnote : footnotes) {
        footnote->WriteToHost(*hostSection, pageInfo);
    }
    hostSection->SetRect(source->GetRect7200());
    hostSection->SetProperties({.isFirstOnPage = isFirstOnPage,
                                .spaceAbove = spaceAbove,
                                .isRightToLeft = isRightToLeft,
                                .isFromHost = false});
}

bool COutPageSection::WriteColumns(TextLayout::IElementStream& stream)
{
    const CBriefPage& page = structure.GetPage();
    TSL_ASSERT(page.IsLoaded());
    const int resolution = page.GetResolution();
    const int contentLeft = structure.GetContentRect().left;
    // Bounds count from the content's left edge, so that edge is added before scaling. At 300
    // pixels per inch, a bound of 3000 with content at 600 gives 3600, which is pixel 150.
    const auto toPixels = [&](int bound) { return ScaleFrom7200(bound + contentLeft, resolution); };
    int votesFor = 0;
    int votesAgainst = 0;
    // Columns vote on each gap from both sides, since the host takes a single flag for the whole
    // section. Three columns cast four votes; two for and two against give no separators, as a tie
    // is not a majority. A single column casts none and also gives false.
    const auto vote = [&](bool hasSeparator) { ++(hasSeparator ? votesFor : votesAgainst); };
    for (int i = 0; i < columns.Size(); ++i) {
        COutPageColumn& column = *columns[i];
        for (const COutPageStreamItem* item : column.GetItems()) {
            TSL_ASSERT(item->element->GetHostElement() != nullptr);
            // All columns share the stream, so the column number on the element is what keeps them
            // apart. The host elements must exist before this point.
            item->element->GetHostElement()->SetColumn(column.GetIndex());
        }
        column.WriteItems(toPixels(column.GetLeftBound()), toPixels(column.GetRightBound()), stream);
        // The outer edges of the first and last columns do not vote, because no gap lies there.
        if (i > 0) {
            vote(column.HasLeftSeparator());
        }
        if (i + 1 < columns.Size()) {
            vote(column.HasRightSeparator());
        }
    }
    return votesFor > votesAgainst;
}

void COutPageSection::SetColumnSettings(TextLayout::IPageSection& section, bool hasSeparators) const
{
    const Tsl::CRect& content = structure.GetContentRect();
    const Tsl::CRect& rect = source->GetRect7200();
    for (const COutPageColumn* column : columns) {
        // Left and right are already relative to the content, but the section's rectangle is not,
        // so just top and bottom are shifted. A section top of 1500 with content at 720 gives 780.
        // Each column takes the full height of the section.
        section.AddColumn(
            {column->GetLeftBound(), rect.top - content.top, column->GetRightBound(), rect.bottom - content.top});
    }
    section.SetColumnSettings(
        {.isRightToLeft = isRightToLeft, .hasSeparatorAbove = hasSeparatorAbove, .hasSeparators = hasSeparators});
}

} // namespace Lumora
