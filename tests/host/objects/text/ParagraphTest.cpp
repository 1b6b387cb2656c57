/*
 * Builds small paragraphs in a real text object, edits them and compares characters, ranges and
 * formatting with exact values. The fixture holds one text, cleared before each test, and one set
 * of character parameters: Write formats its characters with them and FontAt overwrites them, so
 * the order of such calls within a test matters. Ranges are a start and a length, and positions
 * count a line break and the paragraph mark as one character each. Bad edits must throw
 * Tsl::CInternalError and leave the paragraph as it was.
 */
#include "host/objects/text/Paragraph.h"
#include "host/objects/text/Hyperlink.h"
#include "host/objects/text/ParagraphStyle.h"
#include "host/objects/text/Text.h"
#include "hostapi/textlayout/RecognizedText.h"

#include <gmock/gmock.h>

#include <functional>

using namespace TextLayout;
using testing::ElementsAre;

namespace {

class Paragraph : public testing::Test {
protected:
    // The tests count on a text without paragraphs: one Write must give a paragraph count of 1,
    // and what it wrote must have index 0.
    Paragraph() { text->Clear(); }

    // Appends a finished paragraph; a bar stands for a line break.
    IParagraph& Write(std::u16string_view chars)
    {
        // The characters take whatever format params holds at this moment; a test that wants
        // italic text changes params first.
        IParagraph& paragraph = text->AddParagraph();
        for (const char16_t code : chars) {
            paragraph.InsertChar(paragraph.GetLength(), code == u'|' ? LineSeparatorChar : code, params);
        }
        EXPECT_EQ(paragraph.InsertParagraphMark(paragraph.GetLength(), params), nullptr);
        return paragraph;
    }

    // The pointer comes from params, which the next call refills, so use it before calling again.
    // Null means that the character has no font formatting.
    const IFontFormatting* FontAt(const IParagraph& paragraph, int position)
    {
        paragraph.GetCharParams(position, params);
        return params.GetFontFormatting();
    }

    const Tsl::CPtr<Host::CText> text = Tsl::MakeObject<Host::CText>(DocumentProcessing::CBlockId{{1}});
    Host::CCharParams params;
};

} // namespace

TEST_F(Paragraph, SplitSharesAllButTheDropCapitalAndJoinUndoesIt)
{
    const auto style = Tsl::MakeObject<Host::CParagraphStyle>(u"Quote");
    IParagraph& first = Write(u"One|two|three");
    first.SetStyle(style.Get());
    first.GetParams().leftIndent = 720;
    first.GetParams().dropCap.lineCount = 2;
    first.SetDropCapLength(1);
    first.AddTabStop({.position = 900});
    first.AddBookmark(u"all", {0, 13});

    // The three lines take positions 0 to 3, 4 to 7 and 8 to 13, so the cut falls at the break at
    // 7. After the join the bookmark has length 13 again, 8 from the first part and 5 from the
    // second: the place between the parts still counts as one character.
    const IParagraph& second = first.SplitAfterLines(2);
    EXPECT_EQ(first.GetChars(), u"One\u2028two\n");
    EXPECT_EQ(second.GetChars(), u"three\n");
    EXPECT_EQ(second.GetStyle(), style.Get());
    EXPECT_EQ(second.GetParams().leftIndent, 720);
    EXPECT_THAT(second.GetTabStops(), ElementsAre(CTabStop{.position = 900}));
    EXPECT_EQ(second.GetDropCapLength(), 0);
    EXPECT_EQ(second.GetParams().dropCap.lineCount, 0);

    ASSERT_TRUE(first.JoinWithNext());
    EXPECT_EQ(text->GetParagraphCount(), 1);
    EXPECT_EQ(first.GetDropCapLength(), 1);
    EXPECT_EQ(first.GetTabStops().size(), 1U);
    ASSERT_EQ(first.GetBookmarkCount(), 1);
    EXPECT_EQ(first.GetBookmark(0).range, (CTextRange{0, 13}));
}

TEST_F(Paragraph, MarksAtTheEndAddEmptyParagraphsAndLeaveTheLineItsOwnEnd)
{
    text->GetRecognizedText().AppendLineBreak({});
    IParagraph& paragraph = Write(u"ab");
    paragraph.SetRecognizedIndex(2, 0);

    // Position 2 holds the paragraph's own mark. Both new marks go in there, yet the first
    // paragraph keeps its mark's recognised index, and the last of the empty paragraphs after it
    // has a mark with no recognised parameters.
    paragraph.InsertParagraphMark(2, params);
    paragraph.InsertParagraphMark(2, params);

    ASSERT_EQ(text->GetParagraphCount(), 3);
    EXPECT_EQ(paragraph.GetChars(), u"ab\n");
    EXPECT_EQ(paragraph.GetRecognizedIndex(2), 0);
    EXPECT_EQ(text->GetParagraph(2).GetChars(), u"\n");
    EXPECT_EQ(text->GetParagraph(2).GetRecognizedParams(0), std::nullopt);
}

TEST_F(Paragraph, EachLineKeepsItsBookmarkAmongNamesakes)
{
    IParagraph& paragraph = Write(u"");
    paragraph.AddBookmark(u"Line0.5", {0, 1});
    IParagraph& next = Write(u"ab");
    next.AddBookmark(u"Other", {0, 2});
    next.AddBookmark(u"Line0.5", {0, 1});
    ASSERT_TRUE(paragraph.JoinWithNext());

    // After the join the namesakes lie at {0, 1} and {1, 1}, touching but still two. Deleting the
    // one character of the second shrinks it to {1, 0}, and even an empty bookmark must be found
    // at its start.
    paragraph.DeleteChars({1, 1});
    EXPECT_EQ(paragraph.FindBookmarkAt(0, u"Line")->range, (CTextRange{0, 1}));
    EXPECT_EQ(paragraph.FindBookmarkAt(1, u"Line")->range, (CTextRange{1, 0}));
    EXPECT_EQ(paragraph.FindBookmarkAt(2, u"Line"), nullptr);

    paragraph.DeleteBookmarks(paragraph.GetBookmark(0).name);
    EXPECT_EQ(paragraph.GetBookmarkCount(), 1);
    EXPECT_EQ(text->FindBookmark(u"Other"), 0);
    EXPECT_EQ(text->FindBookmark(u"Line0.5"), Tsl::NotFound);
}

TEST_F(Paragraph, AdjoiningEqualMarksAreOne)
{
    IParagraph& paragraph = Write(u"p. 123");
    paragraph.SetTextMark({3, 1}, TextMarkKind::PageNumber, u"");
    // Touches the mark at 3 and equals it, so the two become {3, 2}. The next one touches as well
    // but differs in its last argument, and stays apart.
    paragraph.SetTextMark({4, 1}, TextMarkKind::PageNumber, u"");
    paragraph.SetTextMark({5, 1}, TextMarkKind::PageNumber, u"other");

    EXPECT_EQ(paragraph.GetTextMark(4).range, (CTextRange{3, 2}));
    EXPECT_TRUE(paragraph.GetTextMark(2).range.IsEmpty());
}

TEST_F(Paragraph, HyperlinkSetAgainOnAWiderRangeIsOneWhateverItsCharactersLookLike)
{
    IParagraph& paragraph = Write(u"at www.a.org now");
    const auto link = Tsl::MakeObject<Host::CHyperlink>();
    params.SetFlags(CharFlag::Uncertain, true);
    // Position 7 is the letter between the dots, so the link's characters differ in format. Its
    // range must still come back whole, and setting the link must leave this flag alone.
    paragraph.SetCharParams({7, 1}, params);

    paragraph.SetHyperlink({3, 5}, link.Get());
    paragraph.SetHyperlink({3, 9}, link.Get());

    EXPECT_EQ(paragraph.GetHyperlinkRange(7), (CTextRange{3, 9}));
    EXPECT_TRUE(paragraph.GetHyperlinkRange(12).IsEmpty());
    EXPECT_EQ(paragraph.FindRunEnd(0, {.flags = CharFlag::Uncertain}), 7);
}

TEST_F(Paragraph, TabGoesToTheNearestStopBeyondItEvenAfterStopsMove)
{
    IParagraph& paragraph = Write(u"");
    paragraph.AddTabStop({.position = 300});
    paragraph.AddTabStop({.position = 100});
    paragraph.AddTabStop({.leader = TabLeader::Dots, .position = 300});
    EXPECT_THAT(paragraph.GetTabStops(),
                ElementsAre(CTabStop{.position = 100}, CTabStop{.leader = TabLeader::Dots, .position = 300}));
    EXPECT_EQ(paragraph.FindTabStop(100), 1);
    EXPECT_EQ(paragraph.FindTabStop(300), Tsl::NotFound);
    EXPECT_EQ(paragraph.FindTabStop(NoTabOffset), Tsl::NotFound);

    // The moved stop keeps its index, so the list is no longer in order of position and the first
    // stop beyond an offset need not be the nearest: beyond 0 that is 300, at index 1.
    paragraph.SetTabStop(0, {.position = 500});
    EXPECT_EQ(paragraph.FindTabStop(0), 1);
    EXPECT_EQ(paragraph.FindTabStop(300), 0);
}

TEST_F(Paragraph, AppliesOnlyWhatTheMaskNames)
{
    IParagraph& paragraph = Write(u"abcd");
    Host::CCharParams red;
    red.EditFontFormatting().SetTextColor({255, 0, 0});
    red.EditFontFormatting().SetSize(480, FontSlot::All);
    Host::CCharParams bold;
    bold.EditFontFormatting().SetBold(true, FontSlot::All);
    bold.EditFontFormatting().SetSize(240, FontSlot::Pdf);

    paragraph.ApplyCharParams({0, 2}, red, {.fontFields = FontField::TextColor});
    // Character 1 already has font formatting, so it gains bold and keeps its red and its size.
    // Character 2 has none, and since the mask also names the formatting as a whole, it takes over
    // all of it, the size of 240 included.
    paragraph.ApplyCharParams({1, 2}, bold, {.fields = CharField::FontFormatting, .fontFields = FontField::Bold});

    EXPECT_EQ(FontAt(paragraph, 0)->GetSize(FontSlot::All), Host::CFontAttributes::DefaultSize);
    EXPECT_TRUE(FontAt(paragraph, 1)->IsBold(FontSlot::Secondary));
    EXPECT_EQ(FontAt(paragraph, 1)->GetTextColor(), Image::CColor(255, 0, 0));
    EXPECT_EQ(FontAt(paragraph, 1)->GetSize(FontSlot::Pdf), Host::CFontAttributes::DefaultSize);
    EXPECT_TRUE(FontAt(paragraph, 2)->Equals(*bold.GetFontFormatting()));
    EXPECT_EQ(FontAt(paragraph, 3), nullptr);

    EXPECT_EQ(paragraph.FindRunEnd(0, {.fields = CharField::FontFormatting}), 1);
    EXPECT_EQ(paragraph.FindRunEnd(0, {.fontFields = FontField::TextColor}), 2);
    EXPECT_EQ(paragraph.FindRunEnd(0, {.fields = CharField::Language}), 5);
}

TEST_F(Paragraph, AnswersQueriesAtItsLength)
{
    const IParagraph& empty = text->AddParagraph();
    EXPECT_THAT(empty.GetLineRanges(), ElementsAre(CTextRange{}));
    EXPECT_EQ(FontAt(empty, 0), nullptr);
    EXPECT_EQ(empty.GetRecognizedParams(0), std::nullopt);
    EXPECT_EQ(empty.FindRunEnd(0, {}), 0);

    params.EditFontFormatting().SetItalic(true);
    const IParagraph& italic = Write(u"a");
    EXPECT_TRUE(FontAt(italic, 2)->IsItalic());
}

TEST_F(Paragraph, BadEditIsAnInternalErrorAndChangesNothing)
{
    IParagraph& paragraph = Write(u"ab|c");
    paragraph.AddBookmark(u"b", {1, 1});
    // The characters stand at 0 to 4, the break at 2 and the mark at 4, so the length is 5. The
    // edits run in turn on this one paragraph, which must be unchanged when the next begins.
    const std::function<void()> edits[] = {
        [&] { paragraph.InsertChar(-1, u'x', params); },
        [&] { paragraph.InsertChar(5, u'x', params); },
        [&] { paragraph.InsertChar(1, ParagraphMarkChar, params); },
        [&] { paragraph.InsertParagraphMark(5, params); },
        [&] { paragraph.InsertParagraphMark(6, params); },
        [&] {
            paragraph.DeleteChars({3, 2});
        },
        [&] {
            paragraph.DeleteChars({2, -1});
        },
        [&] {
            // The start plus this length overflows an int, so a range check that simply added the
            // two would go wrong.
            paragraph.DeleteChars({1, INT_MAX});
        },
        [&] { paragraph.ReplaceChar(4, u'x'); },
        [&] { paragraph.ReplaceChar(0, ParagraphMarkChar); },
        [&] { paragraph.SplitAfterLines(0); },
        [&] { paragraph.SplitAfterLines(2); },
        [&] {
            paragraph.SetTextMark({0, 6}, TextMarkKind::ListLabel, u"");
        },
        [&] {
            paragraph.AddBookmark(u"c", {5, 1});
        },
        [&] { paragraph.SetRecognizedIndex(0, 0); },
        [&] { paragraph.SetTabOffset(0, 10); },
        [&] { paragraph.SetDropCapLength(6); },
        [&] { paragraph.SetTabStop(0, {}); },
    };
    for (const auto& edit : edits) {
        SCOPED_TRACE(&edit - edits);
        EXPECT_THROW(edit(), Tsl::CInternalError);
        ASSERT_EQ(text->GetParagraphCount(), 1);
        EXPECT_EQ(paragraph.GetChars(), u"ab\u2028c\n");
        EXPECT_EQ(paragraph.GetTextMark(0).kind, TextMarkKind::None);
        ASSERT_EQ(paragraph.GetBookmarkCount(), 1);
        EXPECT_EQ(paragraph.GetBookmark(0).range, (CTextRange{1, 1}));
    }
}

TEST_F(Paragraph, OneThatOutlivesItsTextNoLongerReachesIt)
{
    // The pointer keeps the paragraph alive when the text lets go of it. With two lines a split
    // after the first would be valid, so the error comes from the lost text alone.
    const Tsl::CPtr<IParagraph> paragraph = &Write(u"a|b");
    text->Clear();

    EXPECT_THROW(paragraph->SplitAfterLines(1), Tsl::CInternalError);
    EXPECT_EQ(paragraph->GetChars(), u"a\u2028b\n");
}

TEST(ParagraphParams, CopyTakesOnlyTheNamedPartsAndAllOfThemTogether)
{
    const TextLayout::CParagraphParams from{.alignment = TextLayout::ParagraphAlignment::Right,
                                            .leftIndent = 700,
                                            .rightIndent = 300,
                                            .firstLineIndent = -200,
                                            .spaceBefore = 400,
                                            .shadingMargins = {1, 2, 3, 4}};
    // The one value set here must survive a copy of the indents, then give way to the default in
    // the source once everything is copied.
    TextLayout::CParagraphParams to{.justification = TextLayout::Justification::BetweenWords};

    TextLayout::CopyParams(from, to, TextLayout::ParagraphParamsField::Indents);
    EXPECT_EQ(to.alignment, TextLayout::ParagraphAlignment::Left);
    EXPECT_EQ(to.justification, TextLayout::Justification::BetweenWords);
    EXPECT_EQ(to.firstLineIndent, -200);
    EXPECT_EQ(to.spaceBefore, 0);

    TextLayout::CopyParams(from, to, TextLayout::AllParagraphParamsFields);
    EXPECT_EQ(to, from);
}
