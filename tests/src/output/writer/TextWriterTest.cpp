/*
 * Edits the text model of a typeset page by hand, lets the text writer turn it into host text, and
 * checks the paragraphs, tabs, flags, fonts, measures and drop capitals that come out. CWriting
 * holds the page, the parameters and the writer, and hands tests the writer's model. Changes to
 * the recognized characters of the page are made before CWriting is built, changes to the model
 * before Write. Positions in a written paragraph count the line separators, and one more position
 * follows the text for the paragraph's mark.
 */
#include "output/writer/TextWriter.h"

#include "entry/params/LumoraParams.h"
#include "host/ocr/LetterMeasures.h"
#include "hostapi/textlayout/FontFormatting.h"
#include "hostapi/textlayout/ParagraphStyle.h"
#include "hostapi/textlayout/RecognizedText.h"
#include "paragraphs/LineMarks.h"
#include "tessil/Registry.h"
#include "tests/support/CharacterRuns.h"
#include "tests/support/WrittenText.h"
#include "textmodel/IPreOutText.h"
#include "tools/typeset/PageFromText.h"
#include "util/ImageRegions.h"

#include <gmock/gmock.h>

namespace Lumora {
namespace {

using testing::ElementsAre;
using TextLayout::CharFlag;
using TextLayout::CTabStop;
using TextLayout::FontSlot;
using TextLayout::ICharParams;
using TextLayout::TabAlignment;
using TextLayout::TabLeader;
using Typeset::PageFromText;

// A tab stop 100 pixels from the start of the line is thus written at 2400.
constexpr int UnitsPerPixel = 24;

// A writer over the only block of a page, whose model a test edits in place of the analyses.
struct CWriting {
    explicit CWriting(Tsl::CPtr<Host::CPage> hostPage)
        : page(std::move(hostPage)),
          writer(*page, Tsl::CheckCast<DocumentProcessing::ITextBlock>(*page->ListBlocks()[0]), nullptr, params)
    {
    }

    // May be called again after a change to the parameters, as the font test does; the paragraph
    // is then fetched anew from the text returned.
    const TextLayout::IText& Write()
    {
        writer.WriteRecognizedCharParams();
        writer.WriteParagraphs();
        return writer.GetHostText();
    }

    // The distances count from the line's start.
    void InsertTab(int position, int start, int stop)
    {
        // The position counts the tabs inserted before: in abcd, tabs put in at 1, 3 and 5 stand
        // behind a, b and c. In a right-to-left line start is greater than stop.
        IPreOutLine& line = model.GetLine(0);
        const Tsl::CRect rect = line.TextRect();
        IPreOutWord& tab = line.InsertTab(position, rect, {});
        tab.SetTabAlignment(TabAlignment::End);
        tab.SetLeaderKind(TabLeader::Dots);
        tab.SetTabExtent(rect.left + start, rect.left + stop);
    }

    // The order matters: the writer is built from page and params, and model refers into the
    // writer.
    Tsl::CPtr<Host::CPage> page;
    CLumoraParams params;
    CTextWriter writer;
    IPreOutText& model = writer.GetModel();
};

Tsl::CPtr<ICharParams> CharParamsAt(const TextLayout::IParagraph& paragraph, int position)
{
    auto params = Tsl::CreateObject<ICharParams>(ICharParams::ClassName);
    paragraph.GetCharParams(position, *params);
    return params;
}

TEST(TextWriter, WritesAlignmentsAndEmptyParagraphs)
{
    CWriting writing(PageFromText({"one", "two", "three"}));
    writing.model.SplitParagraph(0, 2, {});
    writing.model.GetParagraph(0).SetAlignment(PreOutAlignment::Center);
    writing.model.GetParagraph(0).SetEmptyParagraphsAfter(2);
    writing.model.GetParagraph(1).SetAlignment(PreOutAlignment::Justified);
    writing.model.GetParagraph(1).SetRightToLeft(true);

    const TextLayout::IText& text = writing.Write();

    ASSERT_THAT(ParagraphsOf(text), ElementsAre("one|two", "", "", "three"));
    // The writer's index counts the paragraphs of the model. The two empty ones have none there,
    // so paragraph 1 is the fourth in the host text.
    EXPECT_EQ(&writing.writer.GetWrittenParagraph(1), &text.GetParagraph(3));
    EXPECT_EQ(text.GetParagraph(0).GetParams().alignment, TextLayout::ParagraphAlignment::Center);
    // The text fills positions 0 to 6, separator included; 7 is the mark, which has a recognized
    // index too.
    EXPECT_EQ(text.GetParagraph(0).GetRecognizedIndex(7), 7);
    // Justified is written as a side and a way to fill the line; right-to-left makes that side the
    // right one.
    EXPECT_EQ(text.GetParagraph(3).GetParams().alignment, TextLayout::ParagraphAlignment::Right);
    EXPECT_EQ(text.GetParagraph(3).GetParams().justification, TextLayout::Justification::BetweenWords);
}

TEST(TextWriter, KeepsTheTabStopsOfALineAscending)
{
    CWriting writing(PageFromText({"abcd"}));
    // The stops are asked for at 100, 100 and 70 pixels. The second would coincide with the first
    // and is moved two units on, from 2400 to 2402. The third would lie before both, so its tab is
    // written as a space.
    writing.InsertTab(1, 10, 100);
    writing.InsertTab(3, 50, 100);
    writing.InsertTab(5, 60, 70);

    const TextLayout::IText& text = writing.Write();

    ASSERT_THAT(ParagraphsOf(text), ElementsAre("a\tb\tc d"));
    const TextLayout::IParagraph& paragraph = text.GetParagraph(0);
    EXPECT_THAT(std::vector(paragraph.GetTabStops().begin(), paragraph.GetTabStops().end()),
                ElementsAre(CTabStop{TabAlignment::End, TabLeader::Dots, 100 * UnitsPerPixel},
                            CTabStop{TabAlignment::End, TabLeader::Dots, 100 * UnitsPerPixel + 2}));
    EXPECT_EQ(paragraph.GetTabOffset(1), 10 * UnitsPerPixel);
    // The two stops are only two units apart, and the second tab must still find its own.
    EXPECT_EQ(paragraph.FindTabStop(paragraph.GetTabOffset(3)), 1);
}

TEST(TextWriter, CountsTabStopsFromTheEdgeAtWhichAnIndentedLineStarts)
{
    for (const bool isRightToLeft : {false, true}) {
        CWriting writing(PageFromText({"abcdef"}));
        const int width = writing.model.TextRect().Width();
        // The right-to-left case mirrors the distances, so that both lines have the tab 10 pixels
        // and the stop 100 pixels from their starting edge. The indent of 50 is added to each,
        // which gives 60 and 150.
        writing.InsertTab(1, isRightToLeft ? width - 10 : 10, isRightToLeft ? width - 100 : 100);
        writing.model.GetParagraph(0).SetRightToLeft(isRightToLeft);
        writing.model.GetParagraph(0).SetFirstLineIndent(50);

        const TextLayout::IParagraph& paragraph = writing.Write().GetParagraph(0);

        EXPECT_EQ(paragraph.GetTabOffset(1), 60 * UnitsPerPixel);
        EXPECT_EQ(paragraph.GetTabStops()[0].position, 150 * UnitsPerPixel);
    }
}

TEST(TextWriter, GivesEachCharacterTheFlagsOfItsOwnLetter)
{
    CWriting writing(PageFromText({"H<sub>2</sub>O<sup>1</sup>"}));

    const TextLayout::IParagraph& paragraph = writing.Write().GetParagraph(0);

    EXPECT_EQ(CharParamsAt(paragraph, 1)->GetFlags(), CharFlag::Subscript);
    EXPECT_TRUE(CharParamsAt(paragraph, 2)->GetFlags().IsEmpty());
    EXPECT_EQ(CharParamsAt(paragraph, 3)->GetFlags(), CharFlag::Superscript);
    // Position 4 is the paragraph's mark, which does not inherit the superscript of the character
    // before it.
    EXPECT_TRUE(CharParamsAt(paragraph, 4)->GetFlags().IsEmpty());
}

TEST(TextWriter, WidensTheElementByAMarginAroundItsCharacters)
{
    const auto page = PageFromText({"ab"});
    // The block's own region is only 10 pixels square, and the written region must follow the
    // characters instead. It is there as soon as the writer is built, without a call to Write.
    page->ListBlocks()[0]->SetRegion(*CreateImageRegion({310, 320, 320, 330}));

    const CWriting writing(page);

    EXPECT_EQ(writing.writer.GetHostText().GetRegion().GetBoundingRect(), writing.model.ImageRect().Inflated(17, 17));
}

TEST(TextWriter, WritesFontsInTheFastModeOnly)
{
    CWriting writing(PageFromText({"<i>ab</i> c"}));
    // The model's 105 becomes 210 in the host text, so the host counts in units half as large.
    // Only the first word gets a size and the serif flag.
    writing.model.GetLine(0).GetFirstWord().SetFontSize(105);
    writing.model.GetLine(0).GetFirstWord().SetFlags(WordFlag::Serif);
    EXPECT_EQ(CharParamsAt(writing.Write().GetParagraph(0), 0)->GetFontFormatting(), nullptr);
    EXPECT_EQ(writing.Write().GetParagraph(0).GetStyle(), nullptr);

    writing.params.SetFontDetectionMode(FontDetectionMode::Fast);
    const TextLayout::IParagraph& paragraph = writing.Write().GetParagraph(0);

    EXPECT_EQ(paragraph.GetStyle(), &writing.page->GetElementStore().GetStyles()->GetDefaultStyle());
    // The space takes its font from the word before it, serif and italic. The c behind it has no
    // serif flag and gets Arial, yet it shares the size of 210 that was set on the first word
    // only.
    const auto space = CharParamsAt(paragraph, 2);
    EXPECT_EQ(space->GetFontFormatting()->GetFamilyName(FontSlot::All), u"Times New Roman");
    EXPECT_EQ(space->GetFontFormatting()->GetSize(FontSlot::All), 210);
    EXPECT_TRUE(space->GetFontFormatting()->IsItalic());
    const auto unmeasured = CharParamsAt(paragraph, 3);
    EXPECT_EQ(unmeasured->GetFontFormatting()->GetFamilyName(FontSlot::All), u"Arial");
    EXPECT_EQ(unmeasured->GetFontFormatting()->GetSize(FontSlot::All), 210);
}

TEST(TextWriter, LeavesTheMeasuresWithTheRecognizedCharacters)
{
    CWriting writing(PageFromText({"l <b>l</b>"}));
    // Letter 2 is the bold l, the last of the line. Entry 3 below lies behind it and still bears
    // its style index.
    writing.model.GetLine(0).GetLetter(2).SetFontStyleIndex(4);

    const TextLayout::IRecognizedText& text = writing.Write().GetRecognizedText();

    EXPECT_GT(text.GetParams(0).font.inkArea, 0);
    EXPECT_GT(text.GetParams(0).font.verticalSpread, 0);
    EXPECT_GT(text.GetParams(2).font.stemThickness, text.GetParams(0).font.stemThickness);
    EXPECT_EQ(text.GetParams(3).fontStyleIndex, 4);
}

TEST(TextWriter, TakesMeasuresThatAreNotExactFromTheNearestBinarizationLevel)
{
    const auto page = PageFromText({"l"});
    EditRecognizedChars(*page, [](DocumentProcessing::CRecognizedChar& read) {
        // The whole record is replaced, so no exact measure of the host is left to take
        // precedence. Level 2 is given 16 * 2 = 32, equal to the threshold, and an area of 61 + 10
        // * 4 = 101; levels 1 and 3 beside it have 71 and 151.
        read.strokes = {.threshold = 32};
        for (std::int16_t level = 0; level < DocumentProcessing::BinarizationLevelCount; ++level) {
            read.strokes.levels[level] = {static_cast<std::int16_t>(16 * level), 41, 61 + 10 * level * level};
        }
    });
    CWriting writing(page);

    const TextLayout::CRecognizedFontRecord font = writing.Write().GetRecognizedText().GetParams(0).font;

    // Nine tenths of 101 and of 41, rounded up; the areas on both sides are 71 and 151.
    EXPECT_EQ(font.inkArea, 91);
    EXPECT_EQ(font.stemThickness, 37);
    EXPECT_EQ(font.sharpness, 29);
}

TEST(TextWriter, TakesTheStemsThatTheHostMeasuredOnTheImageAsTheyStand)
{
    const auto page = PageFromText({"l"});
    DocumentProcessing::CStrokeMeasures measured;
    // The callback only reads here; the page has a single letter, so measured holds its strokes.
    // The asserts below ensure an exact stem without an exact area, since the expectations depend
    // on that mixture.
    EditRecognizedChars(*page, [&](DocumentProcessing::CRecognizedChar& read) { measured = read.strokes; });
    ASSERT_GT(measured.exactStemThickness, 0);
    ASSERT_EQ(measured.exactInkArea, 0);
    CWriting writing(page);

    const TextLayout::CRecognizedFontRecord font = writing.Write().GetRecognizedText().GetParams(0).font;

    EXPECT_EQ(font.stemThickness, measured.exactStemThickness);
    // The area was counted at a threshold, so it keeps its nine tenths, rounded up.
    EXPECT_EQ(font.inkArea, (9 * Host::OwnLevel(measured).inkArea + 9) / 10);
}

TEST(TextWriter, MeasuresADropCapitalAgainstTheLinesBesideItWhicheverWayThePageIsTurned)
{
    for (const Host::TextTop top : {Host::TextTop::Up, Host::TextTop::Left, Host::TextTop::Down}) {
        CWriting writing(Typeset::CPageBuilder()
                             .Paragraphs({300, 300},
                                         {"Here is a paragraph that goes on for long enough to pass its first letter, "
                                          "and then for two more lines below it."},
                                         {.width = 750, .dropCapitalLines = 3})
                             .Turn(top)
                             .Build());
        // Records the drop capital in the model, so it has to come before the writing that reads
        // the model.
        RecordDropCapitals(std::array{&writing.model});

        const TextLayout::IParagraph& paragraph = writing.Write().GetParagraph(0);

        EXPECT_EQ(paragraph.GetDropCapLength(), 1);
        EXPECT_EQ(paragraph.GetParams().dropCap.lineCount, 3);
        EXPECT_GT(paragraph.GetParams().dropCap.distanceToText, 0);
        // Up to 48 units, two pixels, either way. The measures are expected to be the same in kind
        // for each turn, as they go by the direction of the text and not of the page.
        EXPECT_NEAR(paragraph.GetParams().dropCap.verticalOffset, 0, 2 * UnitsPerPixel);
    }
}

} // namespace
} // namespace Lumora
