/*
 * Assembles one host section from the parts that a primary section has on the host's pages.
 * TakePages must run first: it goes through the page references in order, gathering columns, frame
 * groups and footnotes as streams that may span several pages. Write then passes the result to the
 * host section, together with the paper and the reading direction. Pages loaded now and pages kept
 * from an earlier batch are both read through their host structures, but only loaded pages can
 * give frame anchors and a new finding on uniform columns.
 */
#include "output/document/OutDocumentSection.h"

#include "hostapi/document/DocumentSection.h"
#include "hostapi/document/DocumentStructure.h"
#include "hostapi/textlayout/PageStructure.h"
#include "hostapi/textlayout/Text.h"
#include "output/document/DocumentStructureWriter.h"
#include "pagemodel/BriefLineAllocator.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/BriefPageElement.h"
#include "pagemodel/BriefText.h"
#include "tessil/Errors.h"

namespace Lumora {

using namespace TextLayout;

COutDocumentSection::COutDocumentSection(CDocumentStructureWriter& writer, const CDocumentPrimarySection& primary)
    : writer(writer), primary(primary)
{
    paper = primary.Paper();
    isRightToLeft = primary.isRightToLeft;
    columns = primary.Columns();
    // Without main text there is no stream, and mainText being null later tells TakePage to skip
    // the columns and to take the reading direction from the pages.
    if (primary.hasMainText) {
        mainText = Tsl::MakeOwner<COutMainTextDocumentStream>(*this);
    }
}

COutDocumentSection::~COutDocumentSection() = default;

bool COutDocumentSection::TakePages()
{
    for (const CSectionPageReference& reference : primary.pages) {
        // The references are in page order, so the first one beyond the last page ends the walk.
        // With references to pages 3, 4 and 5 and a last page of 4, two are taken.
        if (reference.pageIndex > writer.LastPage()) {
            break;
        }
        TakePage(GetPageSection(reference));
    }
    // Footnotes are collected after all pages are known, because a part may continue one from the
    // page before. A false result means that no page was taken and the section must not be
    // written.
    CollectFootnotes();
    return !pageSections.IsEmpty();
}

// May be called only after TakePages returned true, since the properties are read from the last
// page taken.
void COutDocumentSection::Write(IDocumentSection& hostSection) const
{
    WriteProperties(hostSection);
    for (const COutDocumentFrameGroup* group : frameGroups) {
        group->Write(hostSection);
    }
    for (const COutFootnoteDocumentStream* footnote : footnotes) {
        footnote->Write(hostSection, writer.HostStructure());
    }
    TextLayout::CSectionPaper hostPaper;
    hostPaper.margins = {paper.margins.left, paper.margins.top, paper.margins.right, paper.margins.bottom};
    hostPaper.hasMirroredMargins = paper.hasMirroredMargins;
    hostPaper.pageSize = paper.pageSize;
    hostPaper.pagesPerSheet = paper.pagePairFirst;
    hostPaper.firstPageOfSheet = paper.pagePairSecond;
    hostSection.SetPaper(hostPaper);
    hostSection.SetRightToLeft(isRightToLeft);
}

int COutDocumentSection::TextWidth() const
{
    // For a page 61200 wide with side margins of 7200 and 9000 this gives 45000.
    return paper.pageSize.width - paper.margins.right - paper.margins.left;
}

COutPageSectionReference COutDocumentSection::GetPageSection(const CSectionPageReference& reference) const
{
    CBriefLineAllocator& document = writer.Document();
    TSL_ASSERT(reference.pageIndex >= 0 && reference.pageIndex < document.GetPageCount());
    const CBriefPage& page = document.GetPage(reference.pageIndex);
    const IPageStructure* structure = page.GetHostLayout();
    TSL_ASSERT(structure != nullptr);
    const std::span<const Tsl::CPtr<IPageSection>> hostSections = structure->GetSections();
    // The index was counted on the analysed page and is used here on the host's, so both must list
    // the same sections in the same order.
    TSL_ASSERT(reference.sectionIndex >= 0 && reference.sectionIndex < static_cast<int>(hostSections.size()));
    return {&page, structure, hostSections[reference.sectionIndex].Get()};
}

void COutDocumentSection::TakePage(const COutPageSectionReference& pageSection)
{
    const IPageSection& section = *pageSection.section;
    const CPageSectionProperties& properties = section.GetProperties();
    // A section with main text must agree with its pages on the direction. One without takes it
    // from each page in turn, so the last page taken decides.
    if (mainText == nullptr) {
        isRightToLeft = properties.isRightToLeft;
    } else {
        TSL_ASSERT(isRightToLeft == properties.isRightToLeft);
    }
    // The distance from the top and the place on the page are those of the first page only; later
    // pages do not change them.
    if (pageSections.IsEmpty()) {
        isFirstPage = properties.isFirstOnPage;
        firstPageDistance = properties.spaceAbove;
    }
    const int pageIndex = pageSection.page->GetPageIndex();
    if (mainText != nullptr) {
        // The columns of all pages flow into one set of columns, so each page must have as many as
        // the primary section.
        TSL_ASSERT(static_cast<int>(section.GetColumns().size()) == columns.Size());
        mainText->AddColumns({pageIndex, &section.GetColumnStream(), nullptr}, section);
    }
    for (const Tsl::CPtr<IPageFrameGroup>& group : section.GetFrameGroups()) {
        frameGroups.AddNew(*this, pageIndex, *group, FindAnchor(pageSection, *group));
    }
    pageSections.Add(pageSection);
}

// A footnote that runs over several pages stays one stream.
void COutDocumentSection::CollectFootnotes()
{
    // Both variables live outside the page loop, so the first part on a page is compared with the
    // last part of the page before.
    const IPageFootnote* previous = nullptr;
    bool isPreviousDetected = false;
    for (const COutPageSectionReference& pageSection : pageSections) {
        const bool isDetected = pageSection.page->IsLoaded();
        Tsl::CArray<Tsl::CUnicodeString> names = pageSection.structure->GetFootnoteNames();
        for (const Tsl::CPtr<IPageFootnote>& part : pageSection.section->GetFootnotes()) {
            const COutPageStreamPart item{pageSection.page->GetPageIndex(), &part->GetStream(), nullptr};
            // The identifiers alone decide only if both parts come from loaded pages. When one
            // page is loaded and the other kept, the continuation marks must agree as well.
            if (previous != nullptr && ContinuesFootnote(*previous, *part, isDetected && isPreviousDetected)) {
                TSL_ASSERT(!footnotes.IsEmpty());
                footnotes.Last()->AddItem(item);
            } else {
                // The page offers lookup only from name to footnote, so each name is tried until
                // it yields this very part; if none does, the name stays empty. The view points
                // into names and is valid only within this pass of the outer loop.
                std::u16string_view name;
                for (const Tsl::CUnicodeString& candidate : names) {
                    if (pageSection.structure->FindFootnote(candidate) == part.Get()) {
                        name = candidate;
                        break;
                    }
                }
                COutFootnoteDocumentStream& stream =
                    footnotes.AddNew(*this, *part, *pageSection.section, isDetected, name);
                stream.AddItem(item);
            }
            // Updated for continued parts too, so a footnote over three pages is joined link by
            // link: the second part to the first, the third to the second.
            previous = part.Get();
            isPreviousDetected = isDetected;
        }
    }
}

// The parts of one footnote share its identifier. A part kept from an earlier batch goes on only where the page
// before says that it is continued and its own page says that it continues.
bool COutDocumentSection::ContinuesFootnote(const IPageFootnote& previous, const IPageFootnote& next, bool areDetected)
{
    const CFootnotePlacement& before = previous.GetPlacement();
    const CFootnotePlacement& after = next.GetPlacement();
    if (before.id != after.id) {
        return false;
    }
    return areDetected ? before.id != Tsl::CGuid{} : before.isContinued && after.continuesPrevious;
}

void COutDocumentSection::WriteProperties(IDocumentSection& hostSection) const
{
    CSectionProperties properties;
    properties.isFirstOnPage = isFirstPage;
    properties.firstPageDistance = firstPageDistance;
    properties.startsPage = primary.startsPage;
    properties.hasUniformColumns = KeepUniformColumns();
    hostSection.SetProperties(properties);
    if (mainText != nullptr) {
        mainText->Write(hostSection);
    }
}

// Only the batch that analysed a section's last page can tell whether its columns are of one height. A page that an
// earlier batch wrote gives back what that batch found; a page written now keeps it for the batches after this one.
bool COutDocumentSection::KeepUniformColumns() const
{
    // Needs at least one page taken. Although the method is const, it changes the host's page when
    // that page is loaded.
    const COutPageSectionReference& last = pageSections.Last();
    CPageSectionProperties stored = last.section->GetProperties();
    if (!last.page->IsLoaded()) {
        return stored.hasUniformColumns;
    }
    // The properties are read, changed in this one field and set again, so the page's other
    // properties keep their values.
    stored.hasUniformColumns = primary.HasUniformColumns();
    last.section->SetProperties(stored);
    return stored.hasUniformColumns;
}

// The element whose paragraph bears the group's reference name; the group floats in it.
IPageElement* COutDocumentSection::FindAnchor(const COutPageSectionReference& pageSection,
                                              const IPageFrameGroup& group) const
{
    const Tsl::CUnicodeString& name = group.GetProperties().referenceName;
    // The bookmarks are looked up in the texts of the analysed page, which a page from an earlier
    // batch does not have loaded; its groups get no anchor here.
    if (name.IsEmpty() || !pageSection.page->IsLoaded()) {
        return nullptr;
    }
    for (const CBriefText* text : pageSection.page->GetTexts()) {
        const IText* hostText = text->GetHostText();
        // The first text that holds the bookmark decides, and its host element is returned; if
        // none holds it, the group has no anchor.
        if (hostText != nullptr && hostText->FindBookmark(name) != Tsl::NotFound) {
            return text->GetElement().GetHostElement();
        }
    }
    return nullptr;
}

} // namespace Lumora
