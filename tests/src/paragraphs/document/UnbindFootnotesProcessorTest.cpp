/*
 * Checks that footnotes without an anchor in the body get their marks written into it as new
 * anchors. The fixture builds a page whose footnotes are labelled and bound to names, a test may
 * anchor one of them, and Process then adds the others in footnote order. The body exists twice,
 * as the paragraph of the host page and as the brief text, and both must receive the same
 * characters.
 */
#include "paragraphs/document/UnbindFootnotesProcessor.h"

#include "hostapi/textlayout/PageStructure.h"
#include "hostapi/textlayout/Paragraph.h"
#include "hostapi/textlayout/Text.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/BriefText.h"
#include "tessil/UnicodeString.h"
#include "tests/support/BriefDocument.h"
#include "tests/support/WrittenText.h"
#include "tools/typeset/PageBuilder.h"

#include <gmock/gmock.h>

namespace Lumora {
namespace {

using TextLayout::TextMarkKind;

// A body text over the footnotes 1, 2 and 3, each written into its own footnote of the one section of the page.
class UnbindFootnotes : public testing::Test {
protected:
    UnbindFootnotes()
        : document({Analysed(Typeset::CPageBuilder()
                                 .Text({300, 300}, {"   The harbour master keeps a record."})
                                 .Text({300, 2000}, {"1 Since 1902."})
                                 .Text({300, 2200}, {"2 Twice a day."})
                                 .Text({300, 2400}, {"3) In the book."})
                                 .Build())},
                   {}, QF_DetectFootnotes)
    {
        TextLayout::IPageStructure& structure = Structure();
        // In place of the one column that the page operation gave the page.
        structure.Reset();
        TextLayout::IPageSection& section = structure.AddSection({0, 0, 59520, 84168});
        section.AddColumn({0, 0, 59520, 84168});
        section.GetColumnStream().AddElement(Body());
        // Block 0 is the body, so footnote 1 is block 1 and so on.
        for (int block = 1; block <= 3; ++block) {
            TextLayout::IPageFootnote& footnote = section.AddFootnote();
            TextLayout::IText& text = TextOf(Page(), block);
            footnote.GetStream().AddElement(text);
            TextLayout::IParagraph& paragraph = text.GetParagraph(0);
            // The label covers one character in the first two notes and two in the third, where
            // the bracket of "3)" belongs to it.
            paragraph.SetTextMark({0, block == 3 ? 2 : 1}, TextMarkKind::FootnoteLabel, u"");
            // Anchors refer to a footnote by this name, so Anchor must build it in the same way.
            structure.BindFootnoteName(Tsl::FromUtf8("note" + std::to_string(block)), footnote);
        }
    }

    Host::CPage& Page() const { return document.HostPage(0).Content(); }
    TextLayout::IPageStructure& Structure() const { return document.HostPage(0).GetStructure(); }
    TextLayout::IText& Body() const { return TextOf(Page(), 0); }
    TextLayout::IParagraph& BodyParagraph() const { return Body().GetParagraph(0); }

    // Marks the letter at the position as the anchor of the footnote.
    void Anchor(int position, int footnote) const
    {
        BodyParagraph().SetTextMark({position, 1}, TextMarkKind::FootnoteAnchor,
                                    Tsl::FromUtf8("note" + std::to_string(footnote)));
    }

    std::string BodyText() const { return Tsl::ToUtf8(BodyParagraph().GetCharsWithoutMark()); }
    std::string BriefText() const
    {
        const CBriefText& text = *document.Page(0).GetTexts()[0];
        // The brief text may run on after the paragraph, so it is cut to the paragraph's length
        // before the two are compared.
        return Tsl::ToUtf8(std::u16string_view(text.GetChars()).substr(0, BodyParagraph().GetLengthWithoutMark()));
    }
    std::string AnchorAt(int position) const { return Tsl::ToUtf8(BodyParagraph().GetTextMark(position).name); }

    const CBriefDocumentOfPages document;
};

TEST_F(UnbindFootnotes, FollowsAnAnchorWithTheMarksOfTheFootnotesAfterIt)
{
    // "record." ends at 37; its full stop stands for the anchor of note 1.
    const int anchor = static_cast<int>(BodyText().find('.'));
    Anchor(anchor, 1);
    CUnbindFootnotesProcessor(document.Batch()).Process();
    // Each new mark comes after a space: the old anchor stays where it was, "2" stands two
    // characters after it and "3" four.
    EXPECT_EQ(BodyText().substr(anchor), ". 2 3");
    EXPECT_EQ(BriefText(), BodyText());
    EXPECT_EQ(AnchorAt(anchor + 2), "note2");
    EXPECT_EQ(AnchorAt(anchor + 4), "note3");
    // The space between two marks belongs to neither of them.
    EXPECT_EQ(BodyParagraph().GetTextMark(anchor + 1).kind, TextMarkKind::None);
}

TEST_F(UnbindFootnotes, PutsTheMarksOfEarlierFootnotesBeforeTheFirstAnchor)
{
    const int anchor = static_cast<int>(BodyText().find('.'));
    Anchor(anchor, 3);
    CUnbindFootnotesProcessor(document.Batch()).Process();
    // Here each new mark is followed by a space, so "1 " and "2 " push the full stop, with its
    // anchor of note 3, four characters to the right.
    EXPECT_EQ(BodyText().substr(anchor), "1 2 .");
    EXPECT_EQ(AnchorAt(anchor), "note1");
    EXPECT_EQ(AnchorAt(anchor + 2), "note2");
    EXPECT_EQ(AnchorAt(anchor + 4), "note3");
}

TEST_F(UnbindFootnotes, EndsTheColumnWithTheMarksWhenNoFootnoteHasAnAnchor)
{
    const std::string before = BodyText();
    CUnbindFootnotesProcessor(document.Batch()).Process();
    // With no anchor to go by, all three marks go to the end of the body, each with a space after
    // it, the last one included.
    EXPECT_EQ(BodyText(), before + "1 2 3 ");
    EXPECT_EQ(BriefText(), BodyText());
}

TEST_F(UnbindFootnotes, ReadsTheDigitsOfAFootnotesMark)
{
    const auto footnotes = Structure().GetSections()[0]->GetFootnotes();
    // The label is "3)", but only its digit is the mark.
    EXPECT_EQ(GetFootnoteMarkText(*footnotes[2]), Tsl::CUnicodeString(u"3"));
    TextLayout::IParagraph& paragraph = TextOf(Page(), 1).GetParagraph(0);
    // The text still begins with "1", yet without a label mark the footnote counts as unnumbered
    // and gets an asterisk.
    paragraph.SetTextMark({0, 1}, TextMarkKind::None, u"");
    EXPECT_EQ(GetFootnoteMarkText(*footnotes[0]), Tsl::CUnicodeString(u"*"));
    TextLayout::CFootnotePlacement placement = footnotes[0]->GetPlacement();
    // A footnote that continues the previous one has no mark of its own. This takes precedence
    // over the asterisk that the same footnote has just given.
    placement.continuesPrevious = true;
    footnotes[0]->SetPlacement(placement);
    EXPECT_EQ(GetFootnoteMarkText(*footnotes[0]), std::nullopt);
}

} // namespace
} // namespace Lumora
