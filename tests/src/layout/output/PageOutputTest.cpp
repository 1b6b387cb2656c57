/*
 * Builds small recognised pages, writes them to the host's page structure and checks sections,
 * columns, frames, footnotes, running titles and rules there. The structure comes either from
 * hypotheses handed to CLumoraStructureBuilder or from CFakePageStructureBuilder. Tests then
 * adjust frames, anchors or footnotes on the primary structure before Write finds the reading
 * order and fills the streams, because later changes would miss the output. Several tests build a
 * second COutPageStructure from the stored host structure to prove that the result survives a
 * round trip. The last tests call the rule helpers of COutPageBackground directly, without a page.
 */
#include "hostapi/document/RunningTitles.h"
#include "hostapi/image/Region.h"
#include "hostapi/textlayout/PageStructure.h"
#include "hostapi/textlayout/Paragraph.h"
#include "hostapi/textlayout/Text.h"
#include "hostapi/textlayout/Units.h"
#include "layout/order/OrderFinderOnPage.h"
#include "layout/output/OutPageStructure.h"
#include "layout/structure/FakePageStructureBuilder.h"
#include "layout/structure/LumoraStructureBuilder.h"
#include "pagemodel/BriefDaBlock.h"
#include "pagemodel/BriefLine.h"
#include "pagemodel/BriefParagraph.h"
#include "pagemodel/BriefPreFontFinder.h"
#include "pagemodel/results/LumoraSection.h"
#include "pagemodel/results/PagePrimaryStructure.h"
#include "pagemodel/results/RunningTitle.h"
#include "tessil/Arithmetic.h"
#include "tests/src/layout/StructureTestPages.h"
#include "tests/support/BriefDocument.h"
#include "tools/typeset/PageBuilder.h"

#include <gmock/gmock.h>

namespace Lumora {
namespace {

using testing::ElementsAre;
using TextLayout::PageLineKind;

// Writes the page as the output step does: the reading order, then the structure.
void Write(CBriefPage& page, bool needsLogicalStructure)
{
    // The list of ids is dropped here; tests that care about the order look at GetReadingOrder()
    // of the host page instead.
    Tsl::CArray<DocumentProcessing::CBlockId> blockIds;
    COrderFinderOnPage(page, needsLogicalStructure).FindOrder(blockIds);
    COutPageStructure(page).FillStreams(page.GetHostPageInfo());
}

// Covers the full path for a page with a logical structure: hypotheses, primary structure, host
// section, and back again. The picture is the section's only frame and hangs on a text line, so
// the test also follows the link from the frame group to the bookmark in that line's paragraph.
TEST(PageOutput, WritesColumnsAndAnAnchoredFrameThatReadBackUnchanged)
{
    const CBriefDocumentOfPages document({TwoColumnsAndAPicture()});
    CBriefPage& page = document.Page(0);
    // The hypotheses carry the page themselves, since Build receives nothing else that could tell
    // it which page to fill.
    CPageStructureHypotheses hypotheses;
    hypotheses.page = &page;
    AddSection(hypotheses, {{"Alpha", "Beta"}, {"Gamma", "Delta"}}, {"picture"});
    CLumoraStructureBuilder::Build(hypotheses);
    CLumoraFrame& frame = *page.GetPrimaryStructure()->GetSections()[0]->GetFrames()[0];
    // The float kind and the placement are set between Build and Write: the frame exists only
    // after the first, and the second copies the placement into the group's properties checked
    // below.
    frame.SetFloatKind(FloatKind::Ordinary);
    frame.SetPlacement(FramePlacement::TextOnBothSides);
    Write(page, true);

    const TextLayout::IPageStructure& host = page.GetHostPageInfo();
    // The size checks before indexing are assertions, so a missing section or group ends the test
    // instead of reading past the end of an array.
    ASSERT_EQ(host.GetSections().size(), 1U);
    const TextLayout::IPageSection& section = *host.GetSections()[0];
    ASSERT_EQ(section.GetColumns().size(), 2U);
    // From the left of the page's content, which is the whole page.
    const CLumoraSection& source = *page.GetPrimaryStructure()->GetSections()[0];
    EXPECT_EQ(section.GetColumns()[0].left, source.GetColumns()[0]->GetRect7200().left);
    EXPECT_EQ(section.GetColumns()[1].right, source.GetColumns()[1]->GetRect7200().right);
    // The four texts of both columns share one stream, and the picture is not among them because
    // it belongs to the frame group. Which column a text is in is told by its own zero-based
    // column number, as the next checks show.
    EXPECT_EQ(section.GetColumnStream().GetElements().size(), 4U);
    EXPECT_EQ(ElementOf(page, "Beta").GetHostElement()->GetColumn(), 0);
    EXPECT_EQ(ElementOf(page, "Delta").GetHostElement()->GetColumn(), 1);
    ASSERT_EQ(section.GetFrameGroups().size(), 1U);
    const TextLayout::CFrameGroupProperties& properties = section.GetFrameGroups()[0]->GetProperties();
    EXPECT_TRUE(properties.referenceName.View().starts_with(COutPageFrameGroup::ReferencePrefix));
    EXPECT_TRUE(properties.isAfterAnchor);
    EXPECT_EQ(properties.anchorColumn, 1);
    EXPECT_EQ(properties.placement, TextLayout::FramePlacement::TextOnBothSides);
    // The anchor is followed from the frame's line to its paragraph, then by that paragraph's
    // index into the host text. The bookmark must stand at position 0 and bear the group's
    // reference name, as this name is what ties the frame to its place in the text.
    const CBriefParagraph& anchor = *frame.GetAnchorLine()->GetParagraph();
    const TextLayout::IParagraph& hostAnchor = anchor.GetText().GetHostText()->GetParagraph(anchor.GetIndex());
    EXPECT_NE(hostAnchor.FindBookmarkAt(0, properties.referenceName), nullptr);
    EXPECT_EQ(dynamic_cast<TextLayout::IText*>(ElementOf(page, "Alpha").GetHostElement())->GetRole(),
              TextLayout::TextRole::Column);
    EXPECT_GE(properties.sectionOffset, COutPageFrameGroup::MinSectionOffset);
    // The shape of a text is fitted to its column.
    const Tsl::CRect shape = ElementOf(page, "Beta").GetHostElement()->GetShape().GetBoundingRect();
    // Column bounds are in units of 1/7200 inch and shapes in pixels at 300 dots per inch, so 7200
    // units become 300 pixels.
    EXPECT_EQ(shape.left, Tsl::MulDiv(section.GetColumns()[0].left, 300, TextLayout::UnitsPerInch));
    EXPECT_EQ(shape.right, Tsl::MulDiv(section.GetColumns()[0].right, 300, TextLayout::UnitsPerInch));

    // A later batch reads the section back from the page, loaded or not.
    document.HostPage(0).SetLoaded(false);
    // With the host structure as second argument the object is filled from what was stored,
    // whereas Write starts from the page alone and then fills the host.
    const COutPageStructure readBack(page, document.HostPage(0).GetStructure());
    ASSERT_EQ(readBack.GetSections().size(), 1U);
    const COutPageSection& again = *readBack.GetSections()[0];
    ASSERT_EQ(again.GetColumns().size(), 2U);
    EXPECT_EQ(again.GetColumns()[1]->GetLeftBound(), section.GetColumns()[1].left);
    EXPECT_EQ(again.GetColumns()[1]->GetColumnCount(), 2);
    ASSERT_EQ(again.GetFrameGroups().size(), 1U);
    EXPECT_EQ(again.GetFrameGroups()[0]->GetReferenceName(), properties.referenceName);
    EXPECT_EQ(again.GetFrameGroups()[0]->GetFrames().size(), 1U);
}

// The page is written without a logical structure: no columns, and the remaining elements gathered
// in a single frame group that needs no anchor and so has no reference name.
TEST(PageOutput, TrivialStructureWritesOneFrameGroupAndReadsBackWithoutColumns)
{
    const CBriefDocumentOfPages document({TwoColumnsAndAPicture()});
    CBriefPage& page = document.Page(0);
    // The role is changed before the structure is built, so that Beta is kept out of the frames
    // and lands in the artefact container.
    ElementOf(page, "Beta").GetLayout().role = ElementRole::Artefact;
    CFakePageStructureBuilder::Build(page);
    Write(page, false);

    const TextLayout::IPageStructure& host = page.GetHostPageInfo();
    ASSERT_EQ(host.GetSections().size(), 1U);
    const TextLayout::IPageSection& section = *host.GetSections()[0];
    EXPECT_TRUE(section.GetColumns().empty());
    ASSERT_EQ(section.GetFrameGroups().size(), 1U);
    // Alpha, Gamma, Delta and the picture make four frames. The reading order checked further down
    // has five entries, because the artefact Beta is counted there too.
    EXPECT_EQ(section.GetFrameGroups()[0]->GetFrames().size(), 4U);
    EXPECT_TRUE(section.GetFrameGroups()[0]->GetProperties().referenceName.IsEmpty());
    EXPECT_EQ(dynamic_cast<TextLayout::IText*>(ElementOf(page, "Alpha").GetHostElement())->GetRole(),
              TextLayout::TextRole::Frame);
    ASSERT_EQ(host.GetContainers().size(), 1U);
    EXPECT_EQ(host.GetContainers()[0]->GetKind(), TextLayout::PageContainerKind::Artefacts);
    EXPECT_EQ(dynamic_cast<TextLayout::IText*>(ElementOf(page, "Beta").GetHostElement())->GetRole(),
              TextLayout::TextRole::Artefact);
    EXPECT_EQ(host.GetReadingOrder().size(), 5U);
    // The first page is a right-hand one when the running titles do not say otherwise.
    EXPECT_TRUE(host.IsRightHandPage());

    const COutPageStructure readBack(page, document.HostPage(0).GetStructure());
    ASSERT_EQ(readBack.GetSections().size(), 1U);
    EXPECT_TRUE(readBack.GetSections()[0]->GetColumns().empty());
    EXPECT_FALSE(readBack.GetSections()[0]->IsRightToLeft());
    EXPECT_FALSE(readBack.GetSections()[0]->HasSeparatorAbove());
    EXPECT_EQ(readBack.GetSections()[0]->GetFrameGroups().size(), 1U);
    EXPECT_EQ(readBack.GetArtefacts().size(), 1U);
}

// The footnote is attached by hand to the second column after the build. The test checks its name,
// number and column in the host, then the same link to the column after reading back.
TEST(PageOutput, WritesAFootnoteWithItsColumnAndNameAndReadsItBack)
{
    const CBriefDocumentOfPages document({TwoColumnsAndAPicture()});
    CBriefPage& page = document.Page(0);
    CPageStructureHypotheses hypotheses;
    hypotheses.page = &page;
    AddSection(hypotheses, {{"Alpha", "Beta"}, {"Gamma"}}, {"picture"});
    // Delta is in no column of the layout but is still added to the section's elements, so the
    // section owns it and the footnote can take it up.
    hypotheses.sections[0]->elements.Add(&ElementOf(page, "Delta"));
    CLumoraStructureBuilder::Build(hypotheses);
    CLumoraSection& section = *page.GetPrimaryStructure()->GetSections()[0];
    const COnePieceFootNote footnote(ElementOf(page, "Delta"), u"note-1");
    // The column receives the address of a local object, which therefore has to outlive the call
    // to Write.
    section.GetColumns()[1]->GetFootnotes().Add(&footnote);
    section.GetFrames()[0]->SetFloatKind(FloatKind::Ordinary);
    section.GetFrames()[0]->SetPlacement(FramePlacement::TopAndBottom);
    Write(page, true);

    const TextLayout::IPageStructure& host = page.GetHostPageInfo();
    const TextLayout::IPageSection& hostSection = *host.GetSections()[0];
    ASSERT_EQ(hostSection.GetFootnotes().size(), 1U);
    const TextLayout::IPageFootnote& hostFootnote = *hostSection.GetFootnotes()[0];
    EXPECT_EQ(host.FindFootnote(u"note-1"), &hostFootnote);
    EXPECT_EQ(hostFootnote.GetNumber(), 1);
    // Column numbers count from 0, so 1 is the second column, and the left bound of the footnote
    // is compared with that same column. The footnote's own number starts at 1.
    EXPECT_EQ(hostFootnote.GetPlacement().column, 1);
    EXPECT_EQ(hostFootnote.GetPlacement().bounds.left, hostSection.GetColumns()[1].left);
    EXPECT_EQ(hostFootnote.GetPlacement().id, footnote.GetId());
    EXPECT_FALSE(hostFootnote.GetPlacement().continuesPrevious);
    EXPECT_EQ(hostFootnote.GetStream().GetElements().size(), 1U);
    EXPECT_EQ(dynamic_cast<TextLayout::IText*>(ElementOf(page, "Delta").GetHostElement())->GetRole(),
              TextLayout::TextRole::Footnote);
    // The column's stream holds its text alone, though it covers the footnote.
    EXPECT_EQ(hostSection.GetColumnStream().GetElements().size(), 3U);

    const COutPageStructure readBack(page, document.HostPage(0).GetStructure());
    const COutPageSection& again = *readBack.GetSections()[0];
    ASSERT_EQ(again.GetFootnotes().size(), 1U);
    EXPECT_EQ(again.GetFootnotes()[0]->GetReferenceName(), Tsl::CUnicodeString(u"note-1"));
    // Pointers are compared here: the footnote read back must refer to the very column object of
    // its section, not to an equal one.
    EXPECT_EQ(again.GetFootnotes()[0]->GetColumn(), again.GetColumns()[1]);
}

// An explicit anchor replaces the one chosen during the build, which shows that the value given to
// SetAnchor reaches the host unchanged. Beta is garbage and is left out of the columns, but still
// gets a container and a place in the reading order.
TEST(PageOutput, WrappedFrameTakesItsOffsetFromItsAnchorAndGarbageGetsAStream)
{
    const CBriefDocumentOfPages document({TwoColumnsAndAPicture()});
    CBriefPage& page = document.Page(0);
    ElementOf(page, "Beta").GetLayout().role = ElementRole::Garbage;
    CPageStructureHypotheses hypotheses;
    hypotheses.page = &page;
    AddSection(hypotheses, {{"Alpha"}, {"Gamma", "Delta"}}, {"picture"});
    CLumoraStructureBuilder::Build(hypotheses);
    CLumoraFrame& frame = *page.GetPrimaryStructure()->GetSections()[0]->GetFrames()[0];
    frame.SetFloatKind(FloatKind::Wrapped);
    frame.SetPlacement(FramePlacement::TextOnLeft);
    constexpr int AnchorValue = 777;
    const CBriefLine& opening = ElementOf(page, "Delta").GetText()->GetParagraph(0).GetLine(0);
    // The anchor is the first line of Delta in the second column, column number 1. Setting it has
    // to follow Build, which creates the frame, and precede Write, which reads it.
    frame.SetAnchor(1, &opening, AnchorValue, false);
    Write(page, true);

    const TextLayout::IPageStructure& host = page.GetHostPageInfo();
    const TextLayout::CFrameGroupProperties& properties = host.GetSections()[0]->GetFrameGroups()[0]->GetProperties();
    EXPECT_EQ(properties.anchorOffset, AnchorValue);
    // The picture stands below the columns' tops.
    EXPECT_GT(properties.sectionOffset, COutPageFrameGroup::MinSectionOffset);
    EXPECT_FALSE(properties.referenceName.IsEmpty());
    ASSERT_EQ(host.GetContainers().size(), 1U);
    EXPECT_EQ(host.GetContainers()[0]->GetKind(), TextLayout::PageContainerKind::Garbage);
    // Five again: three texts in columns, the picture and the garbage text.
    EXPECT_EQ(host.GetReadingOrder().size(), 5U);
}

// The header is taken out of the body before the section is described, so Alpha is missing from
// the columns below. Parity set on the running titles decides the side of the page; without it, a
// first page counts as right-hand.
TEST(PageOutput, RunningTitlesTellTheSideOfThePage)
{
    const CBriefDocumentOfPages document({TwoColumnsAndAPicture()});
    CBriefPage& page = document.Page(0);
    CRunningTitleGroup group(document.Batch(), false);
    CRunningTitle titles(&group, page);
    CBriefPageElement& header = ElementOf(page, "Alpha");
    // Set as a picture, the part needs no paragraph style of the document.
    CRunningTitlePart part{.contentType = CRunningTitlePart::PictureContent, .rect = header.GetRect()};
    part.elements.Add(&header);
    // Side 0 is the header: the host later returns a container for Header and none for Footer.
    titles.sides[0] = {header.GetRect(), {&header}, {}};
    titles.sides[0].parts.Add(std::move(part));
    titles.parity = RunningTitleParity::LeftHand;
    // Setting the running title also changes the role of its elements, which the next check relies
    // on.
    page.GetPrimaryStructure()->SetRunningTitle(titles);
    EXPECT_EQ(header.GetLayout().role, ElementRole::RunningTitle);
    CPageStructureHypotheses hypotheses;
    hypotheses.page = &page;
    AddSection(hypotheses, {{"Beta"}, {"Gamma", "Delta"}}, {"picture"});
    CLumoraStructureBuilder::Build(hypotheses);
    page.GetPrimaryStructure()->GetSections()[0]->GetFrames()[0]->SetFloatKind(FloatKind::Wrapped);
    page.GetPrimaryStructure()->GetSections()[0]->GetFrames()[0]->SetPlacement(FramePlacement::TextOnLeft);
    Write(page, true);
    EXPECT_FALSE(page.GetHostPageInfo().IsRightHandPage());
    EXPECT_EQ(page.GetHostPageInfo().GetReadingOrder()[0], header.GetBlock().GetId());
    // The page's values are written again with the document's results, and the header stays.
    for (int write = 0; write < 2; ++write) {
        // The first pass checks what Write produced and the second what WriteToHost produced after
        // it, so a repeated write must neither lose nor double the header's one element.
        const TextLayout::IRunningTitleContainer* written =
            page.GetHostPageInfo().GetRunningTitle(TextLayout::RunningTitleSide::Header);
        ASSERT_NE(written, nullptr) << write;
        EXPECT_EQ(written->GetElements().size(), 1U);
        EXPECT_EQ(page.GetHostPageInfo().GetRunningTitle(TextLayout::RunningTitleSide::Footer), nullptr);
        page.GetPrimaryStructure()->WriteToHost();
    }
}

// The rule is drawn at 300 pixels per inch, and one pixel makes 24 units: (300, 450) becomes
// (7200, 10800), and the right end at 1800 becomes 43200.
TEST(PageOutput, WritesTheRulesOfThePage)
{
    const CBriefDocumentOfPages document({Analysed(
        Typeset::CPageBuilder().Text({300, 300}, {"Alpha keeps a log"}).Rule({300, 450}, {1800, 450}).Build())});
    CBriefPage& page = document.Page(0);
    CFakePageStructureBuilder::Build(page);
    Write(page, false);
    const std::span<const TextLayout::CPageLine> lines = page.GetHostPageInfo().GetLines();
    ASSERT_EQ(lines.size(), 1U);
    // In 1/7200 inch from the content's corner, which is the page's.
    EXPECT_EQ(lines[0].start, Tsl::CPoint(7200, 10800));
    EXPECT_EQ(lines[0].end, Tsl::CPoint(43200, 10800));
    EXPECT_EQ(lines[0].kind, PageLineKind::Plain);
}

// A box separator is split into four lines, each with its own style. A side without a style is
// still written, with the style None, so the count stays at four.
TEST(PageOutput, DrawsEachSideOfABoxInTheStyleOfItsOwnRule)
{
    using TextLayout::PageLineStyle;
    const CBriefDocumentOfPages document(
        {Analysed(Typeset::CPageBuilder().Text({300, 300}, {"Alpha keeps a log"}).Build())});
    CBriefPage& page = document.Page(0);
    CBriefSeparator& box = page.GetSeparators().AddNew();
    box.orientation = SeparatorOrientation::Box;
    box.rect = {300, 600, 900, 1200};
    box.thickness = 4;
    // The order is left, top, right, bottom, while the lines come out as top, left, bottom, right.
    // Hence 0 gives the solid left side, both 1s the dotted top and bottom, and NoStyle the right
    // side.
    box.sideStyles = {0, 1, CBriefSeparator::NoStyle, 1};
    // Thicker than it is wide: nothing is left inside its rules to draw.
    CBriefSeparator& thin = page.GetSeparators().AddNew();
    thin.orientation = SeparatorOrientation::Box;
    thin.rect = {300, 1300, 306, 1400};
    // Half the rule is 4 pixels, which moves the left side from 300 to 304 and the right from 306
    // to 302. The sides have crossed, so this box adds no line.
    thin.thickness = 8;
    CFakePageStructureBuilder::Build(page);
    Write(page, false);
    const std::span<const TextLayout::CPageLine> lines = page.GetHostPageInfo().GetLines();
    ASSERT_EQ(lines.size(), 4U);
    // Top, left, bottom and right, on the box's rectangle less half its rule at 300 dots per inch.
    EXPECT_EQ(lines[0].start, Tsl::CPoint(7248, 14448));
    EXPECT_EQ(lines[0].end, Tsl::CPoint(21552, 14448));
    EXPECT_EQ(lines[3].start, Tsl::CPoint(21552, 14448));
    EXPECT_EQ(lines[3].end, Tsl::CPoint(21552, 28752));
    std::vector<PageLineStyle> styles;
    for (const TextLayout::CPageLine& line : lines) {
        styles.push_back(line.style);
    }
    EXPECT_THAT(styles,
                ElementsAre(PageLineStyle::Dotted, PageLineStyle::Solid, PageLineStyle::Dotted, PageLineStyle::None));
}

// Runs the same page with a title of size 24 and of size 12; only the large one may widen the
// column.
TEST(PageOutput, WidensASingleColumnForATitleOfLargeLettersThatFillsIt)
{
    for (const bool hasLargeTitle : {true, false}) {
        const Typeset::CBlockFormat title{.size = hasLargeTitle ? 24.0 : 12.0};
        const CBriefDocumentOfPages document({Analysed(
            Typeset::CPageBuilder()
                .Text({300, 300}, {hasLargeTitle ? "Annual report of 1902" : "Annual report of the harbour"}, title)
                .Text({300, 500}, {"The harbour master keeps", "a record of every ship", "that comes in."})
                .Build())});
        CBriefPage& page = document.Page(0);
        CBriefPreFontFinder sizes(document.Batch(), false);
        // Candidates are collected before the summaries are built from them, and both steps come
        // before the output structure is created.
        sizes.FindCandidates(page);
        sizes.BuildSummaries();
        CPageStructureHypotheses hypotheses;
        hypotheses.page = &page;
        AddSection(hypotheses, {{"Annual", "The"}});
        // The column is as wide as the title's letters.
        CColumnHypothesis& hypothesis = *hypotheses.sections[0]->layouts[0]->columns[0];
        const Tsl::CRect titleRect = ElementOf(page, "Annual").GetText()->GetParagraph(0).GetRect();
        hypothesis.left = titleRect.left;
        hypothesis.right = titleRect.right;
        CLumoraStructureBuilder::Build(hypotheses);
        const int width = page.GetPrimaryStructure()->GetSections()[0]->GetColumns()[0]->GetRect7200().Width();
        // No streams are filled here, as the column bounds are already known once the structure is
        // constructed from the page.
        const COutPageStructure structure(page);
        const COutPageColumn& column = *structure.GetSections()[0]->GetColumns()[0];
        // Each side gains a hundredth of the width, rounded down before doubling: a width of 5050
        // would grow by 2 * 50 to 5150.
        EXPECT_EQ(column.GetRightBound() - column.GetLeftBound(), hasLargeTitle ? width + 2 * (width / 100) : width);
    }
}

// A rule is cut only along its longer axis and comes back with its ends in ascending order on that
// axis. A rule wholly outside gives no value.
TEST(PageOutput, ClipsRulesToTheContentAlongTheirLongerAxis)
{
    using CPoints = std::pair<Tsl::CPoint, Tsl::CPoint>;
    const Tsl::CSize content{400, 600};
    struct CCase {
        Tsl::CPoint start;
        Tsl::CPoint end;
        std::optional<CPoints> clipped;
    };
    // In the first case the ends are swapped and 500 and -300 become 400 and 0. The edge itself
    // belongs to the content, so y = 600 is kept and 601 refused. For a skewed rule the other
    // coordinate is not recalculated: the cut from -100 to 0 leaves y at 10, and the cut from 500
    // to 400 leaves it at 20.
    const CCase cases[] = {
        {{500, 10}, {-300, 10}, CPoints{{0, 10}, {400, 10}}},
        {{500, 10}, {900, 10}, std::nullopt},
        {{10, 600}, {100, 600}, CPoints{{10, 600}, {100, 600}}},
        {{10, 601}, {100, 601}, std::nullopt},
        {{20, 700}, {20, -5}, CPoints{{20, 0}, {20, 600}}},
        // A skewed rule is clipped, not refused.
        {{-100, 10}, {500, 20}, CPoints{{0, 10}, {400, 20}}},
        {{10, -50}, {12, 650}, CPoints{{10, 0}, {12, 600}}},
    };
    for (const CCase& test : cases) {
        EXPECT_EQ(COutPageBackground::ClipLine(test.start, test.end, content), test.clipped)
            << test.start.x << "," << test.start.y;
    }
}

// Classes are plain numbers, and several may share a kind. A number outside the known range, here
// 13, throws instead of falling back to the plain kind.
TEST(PageOutput, NamesTheKindOfEveryRuleByItsClass)
{
    EXPECT_EQ(COutPageBackground::GetLineKind(0), PageLineKind::Plain);
    EXPECT_EQ(COutPageBackground::GetLineKind(3), COutPageBackground::GetLineKind(4));
    EXPECT_EQ(COutPageBackground::GetLineKind(10), PageLineKind::TextBorder);
    EXPECT_EQ(COutPageBackground::GetLineKind(12), PageLineKind::TextBorder);
    EXPECT_EQ(COutPageBackground::GetLineKind(11), PageLineKind::FrameBox);
    EXPECT_THROW(COutPageBackground::GetLineKind(13), Tsl::CInternalError);
}

} // namespace
} // namespace Lumora
