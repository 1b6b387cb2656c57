/*
 * Checks that two passes over a whole batch, the search for overflowed paragraphs and the new
 * splitting of lines, leave paragraphs alone when their page cannot be found. The fixture analyses
 * two one-line pages, puts their paragraphs into a hand-made flow and sets its section in the
 * document. Both passes receive only the batch, so they have to reach the pair through that
 * section. Two aliases of the one fixture give each pass its own test suite.
 */
#include "paragraphs/overflow/OverflowedParagraphFinder.h"
#include "paragraphs/reextraction/MultypageParagraphsReextractor.h"

#include "hostapi/textlayout/Paragraph.h"
#include "tessil/Errors.h"
#include "tests/support/BriefDocument.h"
#include "tests/support/StandInModelFolder.h"
#include "tests/support/StandInSection.h"
#include "tests/support/WrittenText.h"
#include "tools/typeset/PageBuilder.h"

#include <gmock/gmock.h>

namespace Lumora {
namespace {

using namespace TextLayout;

class CItem final : public IFlowItem {
public:
    CItem(IParagraph& paragraph, int pageIndex) : paragraph(&paragraph), pageIndex(pageIndex) {}

    IDocumentElement* GetElement() const override { return paragraph.Get(); }
    FlowItemFlags GetFlags() const override { return {}; }
    int GetPageIndex() const override { return pageIndex; }

private:
    Tsl::CPtr<IParagraph> paragraph;
    int pageIndex;
};

// A flow of given paragraphs, one item each, in a section that has nothing else.
class CParagraphsSection final : public CStandInSection, public IDocumentFlow {
public:
    void Add(IParagraph& paragraph, int pageIndex) { items.push_back(Tsl::MakeObject<CItem>(paragraph, pageIndex)); }

    IFlowItem* GetFirstItem() const override { return items.empty() ? nullptr : items.front().Get(); }
    // Items are recognised by address, so the argument must be one that this flow handed out; any
    // other fails the assertion. Null after the last item ends a walk that began with
    // GetFirstItem.
    IFlowItem* GetNextItem(const IFlowItem& item) const override
    {
        const auto found = std::ranges::find(items, &item, [](const auto& each) { return each.Get(); });
        TSL_ASSERT(found != items.end());
        return found + 1 == items.end() ? nullptr : (found + 1)->Get();
    }
    void AddElement(int /*pageIndex*/, IPageElement& /*element*/, int /*streamValue*/,
                    IPageElement* /*anchor*/) override
    {
        Unused();
    }
    std::span<const CFlowElement> GetElements() const override { Unused(); }

    // The section is its own main flow. The interface asks for a mutable flow from a const method,
    // hence the cast.
    IDocumentFlow* GetMainFlow() const override { return const_cast<CParagraphsSection*>(this); }
    Tsl::CArray<IDocumentFlow*> GetFurtherFlows() const override { return {}; }
    std::span<const Tsl::CPtr<IDocumentFrameGroup>> GetFrameGroups() const override { return {}; }
    // The empty case must be caught first, since std::ranges::min and max need at least one
    // element.
    int GetFirstPageIndex() const override
    {
        return items.empty() ? -1 : std::ranges::min(items, {}, &CItem::GetPageIndex)->GetPageIndex();
    }
    int GetLastPageIndex() const override
    {
        return items.empty() ? -1 : std::ranges::max(items, {}, &CItem::GetPageIndex)->GetPageIndex();
    }

private:
    std::vector<Tsl::CPtr<CItem>> items;
};

// Two paragraphs that a flow puts one after the other. Their pages never joined a host document, so the batch finds no
// page for any of their characters.
class CPairOnUnknownPages : public testing::Test {
protected:
    CPairOnUnknownPages()
    {
        // The two paragraphs stand on consecutive pages, and their texts read as one sentence that
        // runs over the page break.
        section->Add(first, 0);
        section->Add(second, 1);
        document.SetSections({section});
    }

    void ExpectBothAsTheyWere() const
    {
        EXPECT_EQ(Tsl::ToUtf8(first.GetChars()), "The harbour master keeps a record of\n");
        EXPECT_EQ(Tsl::ToUtf8(second.GetChars()), "every vessel that enters the port.\n");
    }

    // Members are initialised in the order of their declaration: first and second refer to
    // paragraphs inside the document, so it has to stay above them.
    CBriefDocumentOfPages document{
        {Analysed(Typeset::CPageBuilder().Text({300, 300}, {"The harbour master keeps a record of"}).Build()),
         Analysed(Typeset::CPageBuilder().Text({300, 300}, {"every vessel that enters the port."}).Build())}};
    IParagraph& first = TextOf(document.HostPage(0).Content()).GetParagraph(0);
    IParagraph& second = TextOf(document.HostPage(1).Content()).GetParagraph(0);
    const Tsl::CPtr<CParagraphsSection> section = Tsl::MakeObject<CParagraphsSection>();
};

using OverflowedParagraphFinder = CPairOnUnknownPages;
using MultypageParagraphsReextractor = CPairOnUnknownPages;

TEST_F(OverflowedParagraphFinder, LeavesAPairAloneWhenThePageOfAParagraphIsNotFound)
{
    // A named object, so that it lasts until the end of the test and is still in place while Find
    // runs.
    const TestSupport::CStandInModelFolder withoutModel("Lumora.OverflowedParagraphs.pat");
    CDocumentOverflowedParagraphFinder(document.Batch()).Find();
    ExpectBothAsTheyWere();
}

// Splitting the lines of a flow anew, the same pair ends the run of paragraphs at the first: each is left alone.
TEST_F(MultypageParagraphsReextractor, EndsARunOfParagraphsWhereThePageOfOneIsNotFound)
{
    CMultypageParagraphsReextractor(document.Batch()).Reextract();
    ExpectBothAsTheyWere();
}

} // namespace
} // namespace Lumora
