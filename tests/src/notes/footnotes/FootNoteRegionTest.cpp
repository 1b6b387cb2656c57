/*
 * Checks where the footnote region of a column begins, on pages typeset with exact coordinates. A
 * region can open below a rule that passes as a footnote rule, or at a block that the host has
 * already marked as footnote text. CRegionPage analyses such a page and puts its elements into one
 * section of one column, which is what the CFootNoteRegion functions work on.
 */
#include "notes/footnotes/FootNoteRegion.h"

#include "hostapi/blocks/TextBlock.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/BriefPageElement.h"
#include "pagemodel/BriefSeparator.h"
#include "pagemodel/results/LumoraSection.h"
#include "tests/support/BriefDocument.h"
#include "tools/typeset/PageBuilder.h"

#include <gmock/gmock.h>

#include <memory>

namespace Lumora {
namespace {

const Typeset::CTexts BodyLines = {"The harbour master keeps a record of every vessel",
                                   "that enters the port and of the cargo that it",
                                   "brings in, with the names of the crew and the day"};

// The page's elements in one section of one column.
class CRegionPage {
public:
    // The page is analysed here, so changes to the host page have to be made before this call.
    explicit CRegionPage(Tsl::CPtr<Host::CPage> page) : document({Analysed(std::move(page))})
    {
        CBriefPage& brief = document.Page(0);
        section = std::make_unique<CLumoraSection>(brief, brief.GetElements(), false);
        Tsl::CRect rect;
        for (const CBriefPageElement* element : brief.GetElements()) {
            rect |= element->GetRect();
        }
        section->GetColumns().AddNew(*section, 0, brief.GetElements(), rect);
    }

    const CLumoraSection& Section() const { return *section; }
    // Takes the page's first separator unchecked, so it is only for pages that were drawn with a
    // rule.
    const CBriefSeparator& Rule() const { return *document.Page(0).GetSeparators()[0]; }

private:
    CBriefDocumentOfPages document;
    // Declared after the document, so it is destroyed first: the section refers to the page and
    // its elements.
    std::unique_ptr<CLumoraSection> section;
};

TEST(FootNoteRegion, RuleUnderTheTextWhereTheColumnStarts)
{
    struct CCase {
        Tsl::CPoint start;
        Tsl::CPoint end;
        bool isFootnoteRule;
    };
    const CCase cases[] = {
        // Short, from the column's left edge, two thirds down.
        {{300, 2300}, {900, 2300}, true},
        // The same in the upper sixth of the page.
        {{300, 500}, {900, 500}, false},
        // Starting halfway along the column.
        {{900, 2300}, {1500, 2300}, false},
    };
    for (const CCase& test : cases) {
        // The text starts at 300 from the left, so a rule from 300 is flush with the column and
        // one from 900 is not.
        const CRegionPage page(Typeset::CPageBuilder()
                                   .Text({300, 300}, BodyLines)
                                   .Rule(test.start, test.end)
                                   .Text({300, 2800}, {"1 Since the year 1902."}, {.size = 8})
                                   .Build());
        EXPECT_EQ(CFootNoteRegion::IsFootnoteSeparator(page.Rule(), page.Section(), 0, 0), test.isFootnoteRule)
            << test.start.x << "," << test.start.y;
    }
}

// Of two footnote rules between the paragraphs of one block, the lower one opens the region.
TEST(FootNoteRegion, LowerOfTwoRulesInOneBlockOpensTheRegion)
{
    // The rules are added in both orders, so the answer must come from their height and not from
    // their place in the list.
    for (const bool isLowerFirst : {false, true}) {
        const Tsl::CPoint upper[] = {{300, 2090}, {900, 2090}};
        const Tsl::CPoint lower[] = {{300, 2210}, {900, 2210}};
        const Tsl::CPoint* first = isLowerFirst ? lower : upper;
        const Tsl::CPoint* second = isLowerFirst ? upper : lower;
        const CRegionPage page(Typeset::CPageBuilder()
                                   .Paragraphs({300, 2000},
                                               {"The harbour master keeps a record of it all.",
                                                "1 Since the year 1902.", "2 As far as they are known."},
                                               {.paragraphGap = 60})
                                   .Rule(first[0], first[1])
                                   .Rule(second[0], second[1])
                                   .Build());
        // The block is the page's only one, hence element 0. The lower rule lies between its
        // second and third paragraphs, hence paragraph 2; the upper one would have opened the
        // region at paragraph 1.
        EXPECT_EQ(CFootNoteRegion::StartBelowSeparator(page.Section(), 0, 0), (CFootNoteTextPosition{0, 2, 0, 0}))
            << isLowerFirst;
    }
}

// A block that the host marked as footnote text opens the region, unless a table or picture stands below it.
TEST(FootNoteRegion, HostMarkedBlockStartsTheRegionWhenOnlyTextFollows)
{
    for (const bool hasPictureBelow : {false, true}) {
        Typeset::CPageBuilder builder;
        builder.Text({300, 300}, BodyLines).Text({300, 2800}, {"1 Since the year 1902."}, {.size = 8});
        if (hasPictureBelow) {
            builder.Picture({300, 3100, 900, 3400});
        }
        Tsl::CPtr<Host::CPage> hostPage = builder.Build();
        // The notes were added as the second text, so they are block 1. The cast to a reference
        // throws if that block is not text.
        auto& notes = dynamic_cast<DocumentProcessing::ITextBlock&>(*hostPage->ListBlocks()[1]);
        // The properties are a copy, so the new role takes effect only once they are set back.
        DocumentProcessing::CTextBlockProperties properties = notes.GetProperties();
        properties.role = DocumentProcessing::TextBlockRole::Footnote;
        notes.SetProperties(properties);
        const CRegionPage page(hostPage);

        const auto start = CFootNoteRegion::FindRegionStart(page.Section(), 0, 0);
        // With a picture below, a start may still be found in another way, but it must not count
        // as explicit.
        EXPECT_EQ(start.has_value() && start->isExplicit, !hasPictureBelow);
        if (!hasPictureBelow) {
            EXPECT_EQ(start->position, (CFootNoteTextPosition{1, 0, 0, 0}));
            EXPECT_FALSE(start->hasSeparator);
        }
    }
}

} // namespace
} // namespace Lumora
