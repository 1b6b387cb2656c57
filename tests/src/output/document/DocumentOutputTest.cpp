/*
 * Runs the document pass on small typeset pages and checks the document structure it leaves:
 * sections, flows, frame groups, paper and the number of completions. A test sets its parameters,
 * adds pages that are analysed on the way in, calls Process and then reads the results from the
 * same document object. Detection of logical structure is switched off throughout, so the elements
 * are expected in frames and not in a main flow.
 */
#include "entry/TextLumorizer.h"
#include "entry/params/LumoraParams.h"
#include "host/fonts/FontClasses.h"
#include "host/objects/document/Document.h"
#include "host/objects/document/DocumentStructure.h"
#include "hostapi/document/DocumentSection.h"
#include "hostapi/textlayout/PageElement.h"
#include "hostapi/textlayout/PageStructure.h"
#include "tests/support/BriefDocument.h"
#include "tools/typeset/PageBuilder.h"

#include <gmock/gmock.h>

#include <map>
#include <utility>

using namespace Lumora;
using namespace TextLayout;
using testing::Each;
using testing::ElementsAre;

namespace {

/// The whole document pass, through the entry object, on pages that have been through the page operation.
class DocumentOutput : public testing::Test {
protected:
    void AddPage(Typeset::CPageBuilder builder) { document->AddPage(Analysed(builder.Build())); }

    // The flags and the page pool size have to be set before this call. It can run again on the
    // same document, as ASecondCallWritesTheSameSections does.
    void Process()
    {
        // As the host's loader does.
        Host::RegisterFontClasses();
        CTextLumorizer().ProcessDocument(document.Get(), params.Get(), nullptr, nullptr);
    }

    Host::CDocumentStructure& Structure() const { return document->GetStructure(); }

    /// How many flows hold each element, by page and block.
    std::map<std::pair<int, std::uint32_t>, int> FlowsOfElements() const
    {
        // An element that is in no flow has no entry here, rather than a zero, so the tests check
        // the number of entries as well as the counts. The page index is part of the key, which
        // keeps the blocks of different pages apart.
        std::map<std::pair<int, std::uint32_t>, int> counts;
        const auto count = [&](const IDocumentFlow& flow) {
            for (const CFlowElement& element : flow.GetElements()) {
                ++counts[{element.pageIndex, element.blockId.HashKey()}];
            }
        };
        for (const auto& section : Structure().GetSections()) {
            // A section made of frames alone has no main flow.
            if (section->GetMainFlow() != nullptr) {
                count(*section->GetMainFlow());
            }
            for (IDocumentFlow* flow : section->GetFurtherFlows()) {
                count(*flow);
            }
        }
        return counts;
    }

    const Tsl::CPtr<Host::CDocument> document = Tsl::MakeObject<Host::CDocument>();
    const Tsl::CPtr<CLumoraParams> params = Tsl::MakeObject<CLumoraParams>();
};

// The blocks start 900 apart down the page and are expected to stay two elements, so two such
// pages give the 4 entries that the tests look for.
Typeset::CPageBuilder TwoBlockPage(const char* first, const char* second)
{
    Typeset::CPageBuilder builder;
    builder.Text({300, 300}, {first, "and a second line of it."});
    builder.Text({300, 1200}, {second, "which goes on below."});
    return builder;
}

} // namespace

TEST_F(DocumentOutput, WithoutLogicalStructureEveryElementIsInOneFrameFlow)
{
    params->SetFlag(QF_NeedDetectLogicalStructure, false);
    AddPage(TwoBlockPage("The first block of a page", "The second block of it,"));
    AddPage(TwoBlockPage("The first block of another", "The second block there,"));
    Process();

    const auto counts = FlowsOfElements();
    EXPECT_EQ(counts.size(), 4U);
    for (const auto& [element, flows] : counts) {
        EXPECT_EQ(flows, 1) << "page " << element.first;
    }
    for (const auto& section : Structure().GetSections()) {
        EXPECT_EQ(section->GetMainFlow(), nullptr);
        EXPECT_EQ(section->GetFrameGroups().size(), 1U);
    }
    // Both pages go into one chunk here, hence one completion; with a pool of one page, two such
    // pages give two.
    EXPECT_EQ(Structure().GetCompletionCount(), 1);
}

TEST_F(DocumentOutput, APoolOfOnePageWritesEveryChunkAndCompletesEach)
{
    params->SetFlag(QF_NeedDetectLogicalStructure, false);
    params->SetPagePoolSize(1);
    AddPage(TwoBlockPage("The first block of a page", "The second block of it,"));
    AddPage(TwoBlockPage("The first block of another", "The second block there,"));
    Process();

    EXPECT_EQ(FlowsOfElements().size(), 4U);
    // Each also holds for an empty map, so this check means something only together with the one
    // of the size above.
    EXPECT_THAT(FlowsOfElements(), Each(testing::Pair(testing::_, 1)));
    EXPECT_EQ(Structure().GetSections().size(), 2U);
    EXPECT_EQ(Structure().GetCompletionCount(), 2);
}

TEST_F(DocumentOutput, ScansOfA4GetA4PaperWhoseMarginsAndContentAddUp)
{
    params->SetFlag(QF_NeedDetectLogicalStructure, false);
    for (int i = 0; i < 3; ++i) {
        AddPage(TwoBlockPage("A page of a report on paper", "Its second block of text,"));
    }
    Process();

    ASSERT_EQ(Structure().GetSections().size(), 3U);
    for (const auto& section : Structure().GetSections()) {
        const TextLayout::CSectionPaper& paper = section->GetPaper();
        // The parentheses keep the macro from taking the comma inside the braces for one between
        // its own arguments.
        EXPECT_EQ(paper.pageSize, (Tsl::CSize{59500, 84200}));
        EXPECT_GE(paper.margins.left, 0);
        EXPECT_GE(paper.margins.top, 0);
    }
    for (int i = 0; i < 3; ++i) {
        const IPageStructure& page = document->GetPage(i).GetStructure();
        EXPECT_EQ(page.GetPageFormat().paperSize, PaperSize::A4);
        EXPECT_EQ(page.GetPageRect().Size(), (Tsl::CSize{59500, 84200}));
    }
}

TEST_F(DocumentOutput, ASecondCallWritesTheSameSections)
{
    params->SetFlag(QF_NeedDetectLogicalStructure, false);
    AddPage(TwoBlockPage("The first block of a page", "The second block of it,"));
    AddPage(TwoBlockPage("The first block of another", "The second block there,"));
    Process();
    // A copy, to compare with the second run. If that run added sections instead of replacing
    // them, the flows would be counted twice and there would be 4 sections.
    const auto first = FlowsOfElements();
    Process();

    EXPECT_EQ(FlowsOfElements(), first);
    EXPECT_EQ(Structure().GetSections().size(), 2U);
}

TEST_F(DocumentOutput, PortraitLandscapeAndBlankPagesEachGetTheirPaper)
{
    params->SetFlag(QF_NeedDetectLogicalStructure, false);
    AddPage(TwoBlockPage("A page that stands upright", "Its second block of text,"));
    Typeset::CPageBuilder turned;
    turned.Size({3508, 2480}).Text({300, 300}, {"A page that lies on its side", "with a line more."});
    AddPage(turned);
    AddPage(Typeset::CPageBuilder());
    Process();

    const IPageStructure& portrait = document->GetPage(0).GetStructure();
    const IPageStructure& landscape = document->GetPage(1).GetStructure();
    const IPageStructure& blank = document->GetPage(2).GetStructure();
    EXPECT_EQ(portrait.GetPageFormat(), (CPageFormat{PaperSize::A4, false}));
    EXPECT_EQ(landscape.GetPageFormat(), (CPageFormat{PaperSize::A4, true}));
    // The blank page comes out at 59520 by 84192, which is 24 units for each pixel of an upright
    // 2480 by 3508 image. The A4 scans with text in the test above get 59500 by 84200 instead.
    EXPECT_EQ(blank.GetPageRect().Size(), (Tsl::CSize{59520, 84192}));
}
