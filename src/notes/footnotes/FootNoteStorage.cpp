/*
 * Writes finished footnotes into the page structures, the host document and the document results.
 * StoreFootNotes first cuts the text elements so that each record has an element of its own, takes
 * these out of their columns' running text, and then lists the records in the columns.
 * MergeFootnoteSections has to come after it, because a section shows itself as holding nothing
 * but footnotes only once its column has been emptied. Columns and sections refer to the records
 * by pointer, while the document results end up owning them.
 */
#include "notes/footnotes/FootNoteStorage.h"

#include "hostapi/document/DocumentStructure.h"
#include "pagemodel/BriefDaBlock.h"
#include "pagemodel/BriefLine.h"
#include "pagemodel/BriefLineAllocator.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/BriefPageElement.h"
#include "pagemodel/BriefParagraph.h"
#include "pagemodel/BriefText.h"
#include "pagemodel/results/DocumentResults.h"
#include "pagemodel/results/LumoraColumn.h"
#include "pagemodel/results/LumoraSection.h"
#include "pagemodel/results/PageElementPrimaryResults.h"
#include "pagemodel/results/PagePrimaryStructure.h"
#include "tessil/Errors.h"

#include <algorithm>
#include <ranges>
#include <vector>

namespace Lumora {

namespace {

using CRecords = std::vector<const CFootNote::CContent*>;

// Compares addresses, not contents; callers assert that the element was found.
int IndexIn(const Tsl::CArray<CBriefPageElement*>& elements, const CBriefPageElement& element)
{
    for (int index = 0; index < elements.Size(); ++index) {
        if (elements[index] == &element) {
            return index;
        }
    }
    return -1;
}

// Splits a column's text element before its paragraph; the new element follows the old one in the page's, the
// column's and the section's lists. The split moves the lines, which the footnote records point to, so it is made
// while the page is detached.
CBriefPageElement& SplitColumnElement(CBriefPageElement& element, int paragraph)
{
    CElementLayout& layout = element.GetLayout();
    TSL_ASSERT(layout.column != nullptr);
    TSL_ASSERT(element.GetType() == TextLayout::PageElementType::Text);
    CLumoraColumn& column = *layout.column;
    CLumoraSection& section = column.GetSection();
    const int inColumn = IndexIn(column.GetElements(), element);
    const int inSection = IndexIn(section.GetElements(), element);
    TSL_ASSERT(inColumn >= 0 && inSection >= 0);
    CBriefDaBlock& block = element.GetBlock();
    TSL_ASSERT(!block.IsAttached());
    // Taken before the split, as the new element is looked up relative to it right after.
    const int index = element.GetIndex();
    CBriefDaBlock::BuildSubBlock(block, index, paragraph);
    CBriefPageElement& part = block.GetElement(index + 1);
    // The part is linked to the column by hand here; TakeOutOfColumn and ListRecordsInColumns both
    // depend on that link.
    part.GetLayout().column = &column;
    column.GetElements().InsertAt(&part, inColumn + 1);
    section.GetElements().InsertAt(&part, inSection + 1);
    return part;
}

// The element that begins with the record's first line, cut off what comes before it.
CBriefPageElement& SplitOffRecord(const CFootNote::CContent& record)
{
    CBriefLine& line = record.GetFirstLine();
    TSL_ASSERT(line.GetParagraph() != nullptr);
    const CBriefParagraph& paragraph = *line.GetParagraph();
    CBriefText::SplitParagraph(line.GetText(), paragraph.GetIndex(), line.GetIndex() - paragraph.GetFirstLine());
    CBriefPageElement& element = line.GetText().GetElement();
    // The record already starts the element, so there is nothing before it to cut off.
    if (line.GetIndex() == 0) {
        return element;
    }
    // Asks the line for its paragraph again, since the split may have given it a different one
    // from the reference above.
    return SplitColumnElement(element, line.GetParagraph()->GetIndex());
}

// Removes the element from the column's running text but leaves the layout's column pointer and
// the section's list as they are. ListRecordsInColumns finds the column through that pointer
// later.
void TakeOutOfColumn(CBriefPageElement& element)
{
    CElementLayout& layout = element.GetLayout();
    TSL_ASSERT(layout.column != nullptr);
    const int index = IndexIn(layout.column->GetElements(), element);
    TSL_ASSERT(index >= 0);
    layout.column->GetElements().DeleteAt(index);
    ChangeElementRole(layout, ElementRole::Footnote);
    element.SetUsed(true);
}

// Each record becomes a footnote element of its own; the records of one element are split off from the last one
// up, so that the lines of the earlier ones stay where they are.
void SplitFootnoteElements(const Tsl::CPointerArray<CFootNoteGroup>& groups)
{
    // Records are grouped by element before anything is cut, because splitting gives lines new
    // elements. A plain list with a linear search keeps the elements in the order in which they
    // are met.
    std::vector<std::pair<const CBriefPageElement*, CRecords>> byElement;
    for (const CFootNoteGroup* group : groups) {
        for (const CFootNote* footNote : group->GetFootNotes()) {
            for (const CFootNote::CContent* record : footNote->GetContentRecords()) {
                const CBriefPageElement* element = &record->GetFirstLine().GetText().GetElement();
                auto found = std::find_if(byElement.begin(), byElement.end(),
                                          [&](const auto& entry) { return entry.first == element; });
                if (found == byElement.end()) {
                    found = byElement.insert(byElement.end(), {element, {}});
                }
                found->second.push_back(record);
            }
        }
    }
    for (auto& [element, records] : byElement) {
        std::stable_sort(records.begin(), records.end(), [](const auto* a, const auto* b) {
            return a->GetFirstLine().GetIndex() < b->GetFirstLine().GetIndex();
        });
        for (const CFootNote::CContent* record : std::ranges::reverse_view(records)) {
            TakeOutOfColumn(SplitOffRecord(*record));
            TSL_ASSERT(record->GetFirstLine().GetIndex() == 0);
            // The element has to hold exactly the record's lines, so the records must cover their
            // element without gaps from the first of them to its end.
            TSL_ASSERT(record->GetFirstLine().GetText().GetLineCount() == record->GetLineCount());
        }
    }
}

// Must follow the splitting, when each record's block is its own. A column receives its records in
// the order of groups, footnotes and records, not by position on the page.
void ListRecordsInColumns(const Tsl::CPointerArray<CFootNoteGroup>& groups)
{
    for (const CFootNoteGroup* group : groups) {
        for (const CFootNote* footNote : group->GetFootNotes()) {
            for (const CFootNote::CContent* record : footNote->GetContentRecords()) {
                CLumoraColumn* column = record->GetFirstContentBlock().GetLayout().column;
                TSL_ASSERT(column != nullptr);
                column->GetFootnotes().Add(record);
            }
        }
    }
}

// The column's element list is empty here because its footnotes were taken out of it; frames would
// still be content of the section, so they rule it out.
bool IsFootnoteOnly(const CLumoraSection& section)
{
    return section.GetColumns().Size() == 1 && section.GetFrames().IsEmpty() &&
           section.GetColumns()[0]->GetElements().IsEmpty();
}

// Hands the records and their elements to the section itself rather than to one of its columns.
// The section must have passed IsFootnoteOnly, as its first column is taken to be the whole of it.
void MoveFootnotesUp(CLumoraSection& section, CLumoraSection& above)
{
    CLumoraColumn& column = *section.GetColumns()[0];
    for (const IFootNoteContent* record : column.GetFootnotes()) {
        CBriefPageElement& element = record->GetFirstContentBlock();
        CElementLayout& layout = element.GetLayout();
        TSL_ASSERT(layout.frameBinding == nullptr && layout.column == &column);
        // The caller deletes this column afterwards, so the element must not keep pointing to it.
        layout.column = nullptr;
        above.GetElements().Add(&element);
        // The section's rectangle has to grow to take in the element just added.
        above.RecalcRect();
        above.GetFootnotes().Add(record);
    }
}

} // namespace

void StoreFootNotes(CBriefLineAllocator& batch, Tsl::CPointerArray<CFootNoteGroup>& groups)
{
    SplitFootnoteElements(groups);
    ListRecordsInColumns(groups);
    TextLayout::IFootnoteGroupCollection& hostGroups = batch.GetDocumentStructure().GetFootnoteGroups();
    // Host groups from an earlier state are dropped, so the collection holds exactly the groups
    // added below.
    hostGroups.Clear();
    for (CFootNoteGroup* group : groups) {
        TextLayout::IFootnoteGroup& hostGroup = hostGroups.AddGroup();
        hostGroup.SetNumbering(static_cast<TextLayout::FootnoteNumbering>(group->GetNumberingKind()));
        hostGroup.SetContinuous(group->IsContinuous());
        group->SetHostGroup(Tsl::CPtr<TextLayout::IFootnoteGroup>(&hostGroup));
    }
    Tsl::CPointerArray<CFootNoteGroup>& stored = batch.GetDocumentResults().GetFootNoteGroups();
    // Moves the groups without copying them, so the record pointers listed in the columns stay
    // valid. Detaching from the front keeps the order and leaves the caller's array empty.
    while (!groups.IsEmpty()) {
        stored.Add(groups.DetachAt(0));
    }
}

void MergeFootnoteSections(CBriefPage& page)
{
    TSL_ASSERT(page.IsBuiltFromLoadedPage() && page.GetPrimaryStructure() != nullptr);
    CPagePrimaryStructure& structure = *page.GetPrimaryStructure();
    // Runs from the bottom up, so removing a section does not shift those still to be visited. It
    // stops at 1 because the first section has none above it.
    for (int index = structure.GetSections().Size() - 1; index >= 1; --index) {
        CLumoraSection& section = *structure.GetSections()[index];
        if (!IsFootnoteOnly(section)) {
            continue;
        }
        TSL_ASSERT(!section.GetColumns()[0]->GetFootnotes().IsEmpty());
        CLumoraSection& above = *structure.GetSections()[index - 1];
        // A section above without running text in its first column takes no footnotes, and this
        // section then stays as it is.
        if (above.GetColumns().IsEmpty() || above.GetColumns()[0]->GetElements().IsEmpty()) {
            continue;
        }
        MoveFootnotesUp(section, above);
        // By now the footnote elements no longer refer to these columns, so deleting them leaves
        // no dangling link in their layouts.
        section.GetColumns().DeleteAll();
        structure.RemoveSection(&section);
    }
}

} // namespace Lumora
