#include "entry/document/OutDocumentStructure.h"
#include "entry/document/PagePrivateStorage.h"
#include "entry/params/LumoraParams.h"
#include "fontstyles/document/FSDocumentLevelClusterizer.h"
#include "host/fonts/FontClasses.h"
#include "host/objects/document/Document.h"
#include "host/objects/document/DocumentStructure.h"
#include "hostapi/document/DocumentSection.h"
#include "hostapi/textlayout/PageElement.h"
#include "hostapi/textlayout/Paragraph.h"
#include "hostapi/textlayout/Text.h"
#include "layout/structure/FakePageStructureBuilder.h"
#include "layout/structure/LumoraStructureBuilder.h"
#include "output/document/DocumentSectionsBuilder.h"
#include "pagemodel/BriefLineAllocator.h"
#include "pagemodel/BriefPreFontFinder.h"
#include "pagemodel/results/BatchCarryOver.h"
#include "pagemodel/results/LumoraSection.h"
#include "pagemodel/results/PagePrimaryStructure.h"
#include "paragraphs/styles/ParagraphStylesPrivateInfoStorage.h"
#include "tests/src/layout/StructureTestPages.h"
#include "tests/support/BriefDocument.h"
#include "tools/typeset/PageBuilder.h"

#include <gmock/gmock.h>

#include <functional>
#include <memory>

using namespace Lumora;
using namespace TextLayout;
using testing::ElementsAre;

namespace {

/// A footnote whose body is the first element of one page and goes on in the first element of the next.
class CTwoPageFootNote final : public IFootNoteResult {
public:
    struct CPiece final : IFootNoteContent {
        const CTwoPageFootNote* owner = nullptr;
        CBriefPageElement* element = nullptr;

        const IFootNoteResult& GetFootNote() const override { return *owner; }
        const CBriefPage& GetPage() const override { return element->GetBlock().GetPage(); }
        CBriefPageElement& GetFirstContentBlock() const override { return *element; }
    };

    CTwoPageFootNote(CBriefPageElement& first, CBriefPageElement& second)
    {
        for (int i = 0; i < 2; ++i) {
            pieces[i].owner = this;
            pieces[i].element = i == 0 ? &first : &second;
            pieces[i].element->GetLayout().role = ElementRole::Footnote;
            contents[i] = &pieces[i];
        }
    }

    std::span<const IFootNoteContent* const> GetContents() const override { return contents; }
    std::u16string_view GetName() const override { return u"note-7"; }
    const Tsl::CGuid& GetId() const override { return id; }
    int GetNumber() const override { return 7; }
    IFootnoteGroup* GetHostGroup() const override { return nullptr; }

    std::array<CPiece, 2> pieces;

private:
    std::array<const IFootNoteContent*, 2> contents{};
    Tsl::CGuid id = Tsl::CGuid::Create();
};

/// A batch over a document in memory, whose pages the test gives their structures by hand before the primary
/// sections are built and the output step writes a chunk.
class DocumentSectionsOutput : public testing::Test {
protected:
    void AddPage(Typeset::CPageBuilder builder) { document->AddPage(Analysed(builder.Build())); }
    /// Two pages of text, "Alpha" and "Beta", with a note at the foot of the first ("Note") that goes on at the foot
    /// of the second ("Rest").
    void AddPagesWithANoteOverBoth()
    {
        AddPage(Typeset::CPageBuilder()
                    .Text({250, 300}, {"Alpha is the text of the first page"})
                    .Text({250, 2800}, {"Alpha2 goes on to its foot"})
                    .Text({250, 3100}, {"Note of the first page"}));
        AddPage(Typeset::CPageBuilder()
                    .Text({250, 300}, {"Beta is the text of the second page"})
                    .Text({250, 2800}, {"Beta2 goes on to its foot"})
                    .Text({250, 3100}, {"Rest of the note"}));
    }

    void StartBatch()
    {
        Tsl::CArray<CPagePrivateStorage*> pointers;
        for (int i = 0; i < document->GetPageCount(); ++i) {
            storages.push_back(std::make_unique<CPagePrivateStorage>(i));
            pointers.Add(storages.back().get());
        }
        batch = std::make_unique<CBriefLineAllocator>(document->GetStructure(), *params, nullptr, pointers.Span(),
                                                      carryOver.get());
        // As the host's loader does, before the clusterizer asks for fonts.
        Host::RegisterFontClasses();
        CBriefPreFontFinder preFontFinder(*batch, false);
        CFSDocumentLevelClusterizer clusterizer(*batch, {*storedClusters, *storedPdfFontStyles});
        for (int i = 0; i < document->GetPageCount(); ++i) {
            CBriefPage& page = batch->CreateBriefPage(document->GetPage(i));
            if (page.IsLoaded()) {
                preFontFinder.FindCandidates(page);
            } else {
                page.SetPreFontSummary(storages[i]->preFontSummary.GetSummary());
            }
            clusterizer.AddPage(page);
        }
        preFontFinder.BuildSummaries();
    }

    void SetColumns(int pageIndex, const std::vector<std::vector<std::string>>& columns)
    {
        CPageStructureHypotheses hypotheses;
        hypotheses.page = &batch->GetPage(pageIndex);
        AddSection(hypotheses, columns);
        CLumoraStructureBuilder::Build(hypotheses);
    }

    void Write()
    {
        CDocumentSectionsBuilder::Build(*batch);
        CLumoraProgressMonitor monitor(nullptr);
        CParagraphStylesPrivateInfoStorage styles;
        COutDocumentStructure::CRecord record{*batch, batch->GetPageCount() - 1, monitor.WholeRange(), *params, styles};
        COutDocumentStructure::Write(record);
    }

    /// Writes the batch a page at a time, as with a page pool of one, each page loaded only for its own chunk. Calls
    /// `afterChunk` with the chunk's page after each.
    void WriteChunksOfOnePage(const std::function<void(int)>& afterChunk)
    {
        CDocumentSectionsBuilder::Build(*batch);
        for (int i = 0; i < batch->GetPageCount(); ++i) {
            batch->GetPage(i).Unload(false);
            document->GetStructure().UnloadPage(document->GetPage(i));
        }
        for (int chunk = 0; chunk < batch->GetPageCount(); ++chunk) {
            document->GetStructure().LoadPage(document->GetPage(chunk));
            batch->GetPage(chunk).Load();
            CLumoraProgressMonitor monitor(nullptr);
            CParagraphStylesPrivateInfoStorage styles;
            COutDocumentStructure::CRecord record{*batch, chunk, monitor.WholeRange(), *params, styles};
            COutDocumentStructure::Write(record);
            batch->GetPage(chunk).Unload(false);
            document->GetStructure().UnloadPage(document->GetPage(chunk));
            afterChunk(chunk);
        }
    }

    std::span<const Tsl::CPtr<IDocumentSection>> Sections() const { return document->GetStructure().GetSections(); }

    /// The first word of each element of a flow.
    std::vector<std::string> WordsOf(const IDocumentFlow& flow) const
    {
        Tsl::CArray<CBriefPageElement*> elements;
        for (const CFlowElement& entry : flow.GetElements()) {
            for (CBriefPageElement* element : batch->GetPage(entry.pageIndex).GetElements()) {
                if (element->GetHostElement()->GetBlockId() == entry.blockId) {
                    elements.Add(element);
                }
            }
        }
        return Words(elements.Span());
    }

    const Tsl::CPtr<Host::CDocument> document = Tsl::MakeObject<Host::CDocument>();
    const Tsl::CPtr<CLumoraParams> params = Tsl::MakeObject<CLumoraParams>();
    std::vector<std::unique_ptr<CPagePrivateStorage>> storages;
    /// What the document pass keeps between batches and chunks; none unless the test makes it.
    std::unique_ptr<CBatchCarryOver> carryOver;
    std::unique_ptr<CBriefLineAllocator> batch;
    const Tsl::CPtr<CFSSerializedClustersStorage> storedClusters = Tsl::MakeObject<CFSSerializedClustersStorage>();
    const Tsl::CPtr<CFSSerializedPdfFontStylesStorage> storedPdfFontStyles =
        Tsl::MakeObject<CFSSerializedPdfFontStylesStorage>();
};

/// Columns that reach down the page, so that the text runs on to the next one.
Typeset::CPageBuilder TwoColumnPage(const std::string& left, const std::string& right)
{
    Typeset::CPageBuilder builder;
    builder.Text({250, 300}, {left + " begins the left column", "of the page and goes on"});
    builder.Text({250, 3000}, {left + "2 ends the left column", "at the foot of the page"});
    builder.Text({1300, 300}, {right + " begins the right column", "of the page and ends it"});
    builder.Text({1300, 3000}, {right + "2 ends the right column", "at the foot of the page"});
    return builder;
}

} // namespace

TEST_F(DocumentSectionsOutput, TwoColumnPagesAndThenOneColumnGiveTwoSectionsInReadingOrder)
{
    AddPage(TwoColumnPage("Alpha", "Beta"));
    AddPage(TwoColumnPage("Gamma", "Delta"));
    AddPage(TwoColumnPage("Epsilon", "Zeta"));
    AddPage(Typeset::CPageBuilder().Text({250, 300}, {"Omega runs over the whole width of the last page"}));
    StartBatch();
    SetColumns(0, {{"Alpha", "Alpha2"}, {"Beta", "Beta2"}});
    SetColumns(1, {{"Gamma", "Gamma2"}, {"Delta", "Delta2"}});
    SetColumns(2, {{"Epsilon", "Epsilon2"}, {"Zeta", "Zeta2"}});
    SetColumns(3, {{"Omega"}});
    Write();

    ASSERT_EQ(Sections().size(), 2U);
    EXPECT_EQ(Sections()[0]->GetColumns().columns.Size(), 2);
    EXPECT_EQ(Sections()[1]->GetColumns().columns.Size(), 1);
    EXPECT_FALSE(Sections()[0]->GetColumns().hasSeparatorLines);
    ASSERT_NE(Sections()[0]->GetMainFlow(), nullptr);
    EXPECT_THAT(WordsOf(*Sections()[0]->GetMainFlow()),
                ElementsAre("Alpha", "Alpha2", "Beta", "Beta2", "Gamma", "Gamma2", "Delta", "Delta2", "Epsilon",
                            "Epsilon2", "Zeta", "Zeta2"));
    EXPECT_THAT(WordsOf(*Sections()[1]->GetMainFlow()), ElementsAre("Omega"));
    EXPECT_EQ(Sections()[0]->GetFirstPageIndex(), 0);
    EXPECT_EQ(Sections()[0]->GetLastPageIndex(), 2);
}

TEST_F(DocumentSectionsOutput, AFootnoteOverTwoPagesIsOneHostFootnoteBoundToItsName)
{
    AddPagesWithANoteOverBoth();
    StartBatch();
    SetColumns(0, {{"Alpha", "Alpha2"}});
    SetColumns(1, {{"Beta", "Beta2"}});
    const CTwoPageFootNote footnote(ElementOf(batch->GetPage(0), "Note"), ElementOf(batch->GetPage(1), "Rest"));
    for (int i = 0; i < 2; ++i) {
        CLumoraSection& section = *batch->GetPage(i).GetPrimaryStructure()->GetSections()[0];
        section.GetColumns()[0]->GetFootnotes().Add(&footnote.pieces[i]);
    }
    Write();

    ASSERT_EQ(Sections().size(), 1U);
    ASSERT_EQ(Sections()[0]->GetFootnotes().size(), 1U);
    const IDocumentFootnote& hostFootnote = *Sections()[0]->GetFootnotes()[0];
    EXPECT_THAT(WordsOf(hostFootnote.GetFlow()), ElementsAre("Note", "Rest"));
    EXPECT_EQ(document->GetStructure().FindFootnote(u"note-7"), &hostFootnote);
    EXPECT_EQ(hostFootnote.GetAnchor().number, 7);
    EXPECT_EQ(hostFootnote.GetAnchor().column, 0);
}

TEST_F(DocumentSectionsOutput, RulesBetweenTheColumnsOfEveryPageGiveTheSectionItsSeparatorLine)
{
    for (const char* word : {"Alpha", "Gamma"}) {
        Typeset::CPageBuilder page = TwoColumnPage(word, std::string(word) + "Right");
        page.Rule({1250, 300}, {1250, 3100});
        AddPage(page);
    }
    StartBatch();
    for (int i = 0; i < 2; ++i) {
        const std::string left = i == 0 ? "Alpha" : "Gamma";
        SetColumns(i, {{left, left + "2"}, {left + "Right", left + "Right2"}});
        CBriefPage& page = batch->GetPage(i);
        ASSERT_FALSE(page.GetSeparators().IsEmpty());
        CLumoraSection& section = *page.GetPrimaryStructure()->GetSections()[0];
        section.GetColumns()[0]->SetRightSeparator(page.GetSeparators()[0]);
        section.GetColumns()[1]->SetLeftSeparator(page.GetSeparators()[0]);
    }
    Write();

    ASSERT_EQ(Sections().size(), 1U);
    EXPECT_TRUE(Sections()[0]->GetColumns().hasSeparatorLines);
}

// Each output run writes the headings again, so the marks of an earlier run go first, those that share a name at once.
TEST_F(DocumentSectionsOutput, HeadingMarksOfAnEarlierRunAreGoneAndOthersStay)
{
    AddPage(TwoColumnPage("Alpha", "Beta"));
    StartBatch();
    SetColumns(0, {{"Alpha", "Alpha2"}, {"Beta", "Beta2"}});
    IText& text = *ElementOf(batch->GetPage(0), "Alpha").GetText()->GetHostText();
    IParagraph& paragraph = text.GetParagraph(0);
    paragraph.AddBookmark(u"Heading:{1}", {0, 5});
    paragraph.AddBookmark(u"Other", {0, 2});
    paragraph.AddBookmark(u"Heading:{1}", {6, 4});
    paragraph.AddBookmark(u"Heading", {0, 1});
    Write();

    std::vector<std::u16string> names;
    for (int i = 0; i < paragraph.GetBookmarkCount(); ++i) {
        const std::u16string_view name = paragraph.GetBookmark(i).name;
        if (!name.starts_with(u"ListProbabilityBookmark")) {
            names.emplace_back(name);
        }
    }
    EXPECT_THAT(names, ElementsAre(u"Other", u"Heading"));
}

// A page of an earlier batch that holds frames alone has no column layout: its section has no columns.
TEST_F(DocumentSectionsOutput, APageKeptFromAnEarlierBatchGivesItsFramesAgain)
{
    params->SetFlag(QF_NeedDetectLogicalStructure, false);
    AddPage(TwoColumnPage("Alpha", "Beta"));
    AddPage(TwoColumnPage("Gamma", "Delta"));
    StartBatch();
    CFakePageStructureBuilder::Build(batch->GetPage(0));
    SetColumns(1, {{"Gamma", "Gamma2"}, {"Delta", "Delta2"}});
    Write();
    const auto frameElements = [this] {
        std::size_t count = 0;
        for (const auto& group : Sections()[0]->GetFrameGroups()) {
            for (const auto& frame : group->GetFrames()) {
                count += frame->GetFlow().GetElements().size();
            }
        }
        return count;
    };
    EXPECT_EQ(frameElements(), 4U);

    batch.reset();
    storages.clear();
    document->GetStructure().UnloadPage(document->GetPage(0));
    StartBatch();
    ASSERT_FALSE(batch->GetPage(0).IsBuiltFromLoadedPage());
    SetColumns(1, {{"Gamma", "Gamma2"}, {"Delta", "Delta2"}});
    Write();

    ASSERT_EQ(Sections().size(), 2U);
    EXPECT_EQ(Sections()[0]->GetMainFlow(), nullptr);
    EXPECT_EQ(frameElements(), 4U);
    EXPECT_THAT(WordsOf(*Sections()[1]->GetMainFlow()), ElementsAre("Gamma", "Gamma2", "Delta", "Delta2"));
}

// Written a page at a time, as with a page pool of one: each chunk writes the sections up to its last page.
TEST_F(DocumentSectionsOutput, ChunksOfOnePageGiveTheSameSections)
{
    AddPage(TwoColumnPage("Alpha", "Beta"));
    AddPage(TwoColumnPage("Gamma", "Delta"));
    AddPage(TwoColumnPage("Epsilon", "Zeta"));
    AddPage(Typeset::CPageBuilder().Text({250, 300}, {"Omega runs over the whole width of the last page"}));
    StartBatch();
    SetColumns(0, {{"Alpha", "Alpha2"}, {"Beta", "Beta2"}});
    SetColumns(1, {{"Gamma", "Gamma2"}, {"Delta", "Delta2"}});
    SetColumns(2, {{"Epsilon", "Epsilon2"}, {"Zeta", "Zeta2"}});
    SetColumns(3, {{"Omega"}});
    WriteChunksOfOnePage([](int) {});

    ASSERT_EQ(Sections().size(), 2U);
    std::vector<int> pagesOfElements;
    for (const CFlowElement& element : Sections()[0]->GetMainFlow()->GetElements()) {
        pagesOfElements.push_back(element.pageIndex);
    }
    EXPECT_THAT(pagesOfElements, ElementsAre(0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2));
    EXPECT_EQ(Sections()[0]->GetColumns().columns.Size(), 2);
    EXPECT_EQ(Sections()[1]->GetMainFlow()->GetElements().size(), 1U);
    EXPECT_EQ(document->GetStructure().GetCompletionCount(), 4);
}

// A section is written from its stored pages once none of them is loaded any more; after that each chunk keeps it as
// it stands, and writes again only the sections that take a page of the chunk. A footnote whose first part lies on a
// stored page is anchored where that page put it.
TEST_F(DocumentSectionsOutput, ChunksKeepTheSectionsOfPagesWrittenBeforeAsAWriteFromTheStoredPagesGivesThem)
{
    carryOver = std::make_unique<CBatchCarryOver>();
    AddPagesWithANoteOverBoth();
    AddPage(TwoColumnPage("Gamma", "Delta"));
    AddPage(TwoColumnPage("Epsilon", "Zeta"));
    StartBatch();
    SetColumns(0, {{"Alpha", "Alpha2"}});
    SetColumns(1, {{"Beta", "Beta2"}});
    SetColumns(2, {{"Gamma", "Gamma2"}, {"Delta", "Delta2"}});
    SetColumns(3, {{"Epsilon", "Epsilon2"}, {"Zeta", "Zeta2"}});
    const CTwoPageFootNote footnote(ElementOf(batch->GetPage(0), "Note"), ElementOf(batch->GetPage(1), "Rest"));
    for (int i = 0; i < 2; ++i) {
        CLumoraSection& section = *batch->GetPage(i).GetPrimaryStructure()->GetSections()[0];
        section.GetColumns()[0]->GetFootnotes().Add(&footnote.pieces[i]);
    }
    // Held, so that a section written again cannot take the place of one let go.
    std::vector<std::vector<Tsl::CPtr<IDocumentSection>>> written;
    std::vector<bool> hasColumnBounds;
    WriteChunksOfOnePage([&](int) {
        written.emplace_back();
        for (const Tsl::CPtr<IDocumentSection>& section : Sections()) {
            written.back().push_back(section);
        }
        hasColumnBounds.push_back(Sections()[0]->GetFootnotes()[0]->GetAnchor().columnBounds.has_value());
    });

    ASSERT_THAT(written, ElementsAre(testing::SizeIs(1), testing::SizeIs(1), testing::SizeIs(2), testing::SizeIs(2)));
    // The notes of a page written in its own chunk stand in their column; those of a stored page where it put them.
    EXPECT_THAT(hasColumnBounds, ElementsAre(true, false, false, false));
    EXPECT_NE(written[2][0], written[1][0]);
    EXPECT_EQ(written[3][0], written[2][0]);
    EXPECT_NE(written[3][1], written[2][1]);
    const auto pagesOf = [](const IDocumentFlow& flow) {
        std::vector<int> pages;
        for (const CFlowElement& element : flow.GetElements()) {
            pages.push_back(element.pageIndex);
        }
        return pages;
    };
    const IDocumentFootnote& hostFootnote = *Sections()[0]->GetFootnotes()[0];
    EXPECT_THAT(pagesOf(hostFootnote.GetFlow()), ElementsAre(0, 1));
    EXPECT_EQ(document->GetStructure().FindFootnote(u"note-7"), &hostFootnote);
    EXPECT_THAT(pagesOf(*Sections()[0]->GetMainFlow()), ElementsAre(0, 0, 1, 1));
    EXPECT_THAT(pagesOf(*Sections()[1]->GetMainFlow()), ElementsAre(2, 2, 2, 2, 3, 3, 3, 3));
}
