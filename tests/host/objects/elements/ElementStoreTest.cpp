/*
 * Checks how the element store gives texts and tables to the blocks of a page, and what stays
 * valid when paragraphs move between texts. Moved paragraphs go on using the recognised text they
 * came from, so its lines, orientation and character links must outlive the old element. Further
 * tests cover the limits of a table's grid and the sharing of one region between an element's
 * shape and its region.
 */
#include "host/objects/elements/ElementStore.h"
#include "host/objects/Page.h"
#include "host/objects/image/Region.h"
#include "host/objects/text/CharParams.h"
#include "host/objects/text/Text.h"
#include "hostapi/textlayout/Paragraph.h"
#include "hostapi/textlayout/RecognizedText.h"
#include "hostapi/textlayout/Text.h"
#include "hostapi/textlayout/TextTable.h"

#include <gtest/gtest.h>

using namespace DocumentProcessing;
using namespace TextLayout;

namespace {

constexpr CBlockId First{{1}};
constexpr CBlockId Second{{2}};

} // namespace

TEST(ElementStore, AttachingGivesATextToEachBlockThatHoldsTextAndKeepsOldOnes)
{
    const auto page = Tsl::MakeObject<Host::CPage>(Tsl::CSize{1000, 1000}, 300);
    Host::CTextBlock& turned = page->AddText({0, 0, 100, 500});
    // Set before the attaching, as the text made there takes its orientation over from the block.
    turned.Properties().orientation.rotation = Rotation::Clockwise;
    Host::CTextBlock& blank = page->AddText({200, 0, 300, 500});
    // A block marked as having no text gets no element at all, so looking it up gives null.
    blank.Properties().orientation.direction = WritingDirection::NoText;
    Host::CElementStore store;

    store.AttachToPage(*page);
    const IText* text = store.FindText(turned.GetId());
    // Attaching again must keep the text made the first time, or pointers to it such as the one
    // above would be left without their object.
    store.AttachToPage(*page);

    ASSERT_NE(text, nullptr);
    EXPECT_EQ(store.FindElement(turned.GetId()), text);
    // A new text is not empty: it starts with one paragraph that holds just its mark.
    EXPECT_EQ(text->GetParagraph(0).GetChars(), u"\n");
    EXPECT_EQ(text->GetRegion().GetBoundingRect(), (Tsl::CRect{0, 0, 100, 500}));
    EXPECT_EQ(text->GetRecognizedText().GetProperties().orientation.rotation, Rotation::Clockwise);
    EXPECT_EQ(store.FindElement(blank.GetId()), nullptr);
}

TEST(ElementStore, MovedParagraphsKeepTheirLinesAndOrientationWhenTheOldTextGoes)
{
    Host::CElementStore store;
    IText& text = store.GetOrCreateText(First);
    text.GetRecognizedText().SetProperties({.orientation = {.rotation = Rotation::HalfTurn}});
    text.GetRecognizedText().AppendLineBreak({});
    text.GetRecognizedText().SetLineGeometry(0, {1, 2, 3, 4}, false);
    const IParagraph& paragraph = text.AddParagraph();

    // Paragraphs 0 and 1 exist, so 2 is refused, and the refusal must come before the target text
    // is made.
    EXPECT_THROW(store.MoveParagraphs(First, 2, Second), Tsl::CInternalError);
    EXPECT_EQ(store.FindElement(Second), nullptr);
    const IText& moved = store.MoveParagraphs(First, 1, Second);
    // The old text goes while its moved paragraph still refers to the recognised text, which
    // therefore has to stay alive and keep the old block id.
    store.RemoveElement(First);

    ASSERT_EQ(moved.GetParagraphCount(), 1);
    EXPECT_EQ(&moved.GetParagraph(0), &paragraph);
    EXPECT_EQ(paragraph.GetRecognizedText().GetBlockId(), First);
    EXPECT_EQ(paragraph.GetRecognizedText().GetLine(0).rect, (Tsl::CRect{1, 2, 3, 4}));
    EXPECT_EQ(paragraph.GetRecognizedText().GetProperties().orientation.rotation, Rotation::HalfTurn);
}

TEST(ElementStore, MovedParagraphsShareTheRecognisedTextAndTheirLinksFollowItsEdits)
{
    Host::CElementStore store;
    IText& text = store.GetOrCreateText(First);
    IRecognizedText& recognized = text.GetRecognizedText();
    for (const char16_t code : std::u16string_view(u"abcdef")) {
        recognized.AppendChar(code, {});
    }
    const auto params = Tsl::MakeObject<Host::CCharParams>();
    IParagraph& kept = text.GetParagraph(0);
    kept.InsertChar(0, u'a', *params);
    kept.SetRecognizedIndex(0, 0);
    IParagraph& moved = text.AddParagraph();
    moved.InsertParagraphMark(0, *params);
    for (int i = 0; i < 3; ++i) {
        moved.InsertChar(i, u"cde"[i], *params);
        // The characters c, d and e are linked to the places 2, 3 and 4 of abcdef.
        moved.SetRecognizedIndex(i, 2 + i);
    }

    const IText& target = store.MoveParagraphs(First, 1, Second);
    // Inserting at 1 gives axbcdef and moves the links to 3, 4 and 5. Deleting at 4 then takes out
    // d, leaving axbcef: c stays at 3, d loses its link and e goes back to 4.
    recognized.InsertChar(1, u'x', {});
    recognized.DeleteChar(4);

    EXPECT_EQ(&target.GetRecognizedText(), &recognized);
    EXPECT_EQ(kept.GetRecognizedIndex(0), 0);
    EXPECT_EQ(moved.GetRecognizedIndex(0), 3);
    EXPECT_EQ(moved.GetRecognizedIndex(1), NoRecognizedIndex);
    EXPECT_EQ(moved.GetRecognizedIndex(2), 4);
    EXPECT_EQ(recognized.GetChar(moved.GetRecognizedIndex(2)), u'e');
    // Clearing the recognised text drops the links too, so none of them points past its end.
    recognized.Clear();
    EXPECT_EQ(moved.GetRecognizedIndex(0), NoRecognizedIndex);
}

TEST(TextTable, CellsCoverTheirSquaresAndStayInsideTheGrid)
{
    Host::CElementStore store;
    ITextTable& table = store.CreateTable(First);
    table.SetGrid(std::array{100, 100, 100}, std::array{50, 50});
    // The cell runs from column 1 and row 0 up to but not including column 3 and row 2, so it
    // covers four squares.
    const ITextTableCell& merged = table.AddCell({1, 0, 3, 2});

    // The first cell would overlap the merged one at column 1 of row 1, and the second would reach
    // below the two rows. Neither may leave anything behind, as the count below shows.
    EXPECT_THROW(table.AddCell({0, 1, 2, 2}), Tsl::CInternalError);
    EXPECT_THROW(table.AddCell({0, 1, 1, 3}), Tsl::CInternalError);
    // Row comes first and column second. Column 3 is out of range, as are row 2 and column 3 in
    // the two border calls.
    EXPECT_THROW(table.FindCell(0, 3), Tsl::CInternalError);
    EXPECT_THROW(table.SetVerticalBorder(2, 0, {}), Tsl::CInternalError);
    EXPECT_THROW(table.SetHorizontalBorder(0, 3, {}), Tsl::CInternalError);

    EXPECT_EQ(table.GetCells().size(), 1U);
    EXPECT_EQ(table.FindCell(1, 2), &merged);
    EXPECT_EQ(table.FindCell(1, 0), nullptr);
}

// A shell keeps one region for a shape that holds the same pixels, and setting either one later leaves the other as
// it was.
TEST(PageElement, SharesAnEqualShapeWithItsRegionOnlyUntilEitherIsSet)
{
    const Host::CRegion square(Tsl::CRect{0, 0, 100, 100});
    const Host::CRegion other(Tsl::CRect{50, 50, 300, 300});
    struct CCase {
        const char* name;
        bool setsRegion;
    };
    for (const CCase& test : {CCase{"region set", true}, CCase{"shape set", false}}) {
        const auto shell = Tsl::MakeObject<Host::CText>(First);
        Host::CText& text = *shell;
        text.SetRegion(square);
        text.SetShape(square);
        text.ShareEqualShape();
        // The same address for both shows that one region is really shared; equal bounds alone
        // would not.
        ASSERT_EQ(&text.GetShape(), &text.GetRegion()) << test.name;

        if (test.setsRegion) {
            text.SetRegion(other);
        } else {
            text.SetShape(other);
        }

        // The one that was set shows the new bounds and the other still the square, so setting
        // must replace the shared region and not change it in place.
        EXPECT_EQ(text.GetRegion().GetBoundingRect(), (test.setsRegion ? other : square).GetBoundingRect())
            << test.name;
        EXPECT_EQ(text.GetShape().GetBoundingRect(), (test.setsRegion ? square : other).GetBoundingRect()) << test.name;
    }

    const auto shell = Tsl::MakeObject<Host::CText>(Second);
    Host::CText& text = *shell;
    text.SetRegion(square);
    text.SetShape(other);
    text.ShareEqualShape();
    // Shapes that differ must stay apart, or one of the two would be lost.
    EXPECT_NE(&text.GetShape(), &text.GetRegion());
}
