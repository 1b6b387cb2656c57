#include "paragraphs/horizontal/ParagraphHorizontalParamsProcessor.h"

#include "hostapi/textlayout/Paragraph.h"
#include "hostapi/textlayout/Text.h"
#include "pagemodel/BriefPage.h"
#include "paragraphs/horizontal/ParagraphAlignmentInfo.h"
#include "paragraphs/horizontal/ParagraphEdgeClusters.h"
#include "paragraphs/stream/TextStreamItem.h"
#include "tests/support/BriefDocument.h"
#include "tests/support/ClassifierSpy.h"
#include "tests/support/WrittenText.h"
#include "tools/typeset/PageBuilder.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <memory>
#include <set>

using testing::ElementsAre;

namespace Lumora {
namespace {

using TextLayout::Justification;
using TextLayout::ParagraphAlignment;

// The item of a page's first text, as wide as a column of 1500 pixels at 300 dpi. The models' answers come from the
// spy: yes from each model that `says` names.
class ParagraphHorizontalParams : public testing::Test {
protected:
    void Build(const Typeset::CTexts& lines, const std::string& language = "en")
    {
        BuildPage(Typeset::CPageBuilder().Text({300, 300}, lines, {.width = 1500, .language = language}), 7200);
    }

    // The paragraphs wrapped to the format from `left` pixels, in an item whose left edge is given in 1/7200 inch.
    // Unless they are alone on the page, a picture stands in the margin beyond the item's side.
    void BuildParagraphs(const Typeset::CTexts& paragraphs, const Typeset::CBlockFormat& format, int left, int itemLeft,
                         bool isAlone = true)
    {
        Typeset::CPageBuilder builder;
        builder.Paragraphs({left, 300}, paragraphs, format);
        if (!isAlone) {
            builder.Picture({30, 300, 150, 400});
        }
        BuildPage(builder, itemLeft);
    }

    void BuildPage(const Typeset::CPageBuilder& builder, int itemLeft)
    {
        item = nullptr;
        document = nullptr;
        document = std::make_unique<CBriefDocumentOfPages>(std::vector{Analysed(builder.Build())});
        item = std::make_unique<CTextStreamItem>(
            document->Page(0), Tsl::CRect(0, 0, 59520, 84168), Tsl::CRect(itemLeft, 7200, 43200, 40000),
            DocumentProcessing::CTextOrientation{},
            CTextStreamItem::CPlace{nullptr, CTextStreamItem::NoColumn, false, false});
        item->AddElementParagraphs(Text());
        spy.questions.clear();
    }

    void Process(const std::set<std::string>& says)
    {
        spy.answer = [says](const CClassifierSpy::CQuestion& question) {
            return says.contains(question.model) ? 1.0 : 0.0;
        };
        CParagraphHorizontalParamsProcessor(*item, {}).Process();
    }

    std::vector<std::string> Asked() const
    {
        std::vector<std::string> models;
        models.reserve(spy.questions.size());
        for (const CClassifierSpy::CQuestion& question : spy.questions) {
            models.push_back(question.model);
        }
        return models;
    }

    TextLayout::IText& Text() const { return TextOf(document->HostPage(0).Content()); }
    const TextLayout::CParagraphParams& Params(int index = 0) const { return Text().GetParagraph(index).GetParams(); }

    CClassifierSpy spy;
    std::unique_ptr<CBriefDocumentOfPages> document;
    std::unique_ptr<CTextStreamItem> item;
};

// An empty paragraph, as an empty cell has, has no edges to find: it stays as wide as its item.
TEST_F(ParagraphHorizontalParams, KeepsTheItemsEdgesForAParagraphWithoutLines)
{
    Build({"A first line that runs on", "into a second one."});
    Text().AddParagraph();
    item = nullptr;
    item =
        std::make_unique<CTextStreamItem>(document->Page(0), Tsl::CRect(0, 0, 59520, 84168),
                                          Tsl::CRect(7200, 7200, 43200, 40000), DocumentProcessing::CTextOrientation{},
                                          CTextStreamItem::CPlace{nullptr, CTextStreamItem::NoColumn, false, false});
    item->AddElementParagraphs(Text());
    ASSERT_EQ(item->GetParagraphs().back()->GetLineCount(), 0);
    const CParagraphEdgeClusters clusters(*item);
    CParagraphAlignmentInfo record(*item, item->GetParagraphCount() - 1, clusters);
    record.Calculate();
    EXPECT_EQ(record.leftEdge, item->GetRect().left);
    EXPECT_EQ(record.rightEdge, item->GetRect().right);
    EXPECT_THAT((std::vector{record.firstLineCluster, record.bodyLeft, record.bodyRight, record.bodyCentre}),
                testing::Each(CParagraphAlignmentInfo::NoCluster));

    Process({"Alignment_IsRight_0.5", "OneLineAlignment_IsRight_4.", "RightAlignment_IsJustify_0.25"});
    EXPECT_EQ(Params(1).alignment, ParagraphAlignment::Left);
    EXPECT_EQ(Params(1).justification, Justification::None);
}

// The first model that says yes decides; the models of the text's own side are asked first.
TEST_F(ParagraphHorizontalParams, AsksTheAlignmentModelsFromTheSideWhereTheLinesStart)
{
    struct CCase {
        std::string language;
        std::set<std::string> says;
        ParagraphAlignment expected;
        std::vector<std::string> asked;
    };
    const CCase cases[] = {
        {"en", {"Alignment_IsLeft_0.5", "Alignment_IsCenter_4."}, ParagraphAlignment::Left, {"Alignment_IsLeft_0.5"}},
        {"en",
         {"Alignment_IsRight_0.5"},
         ParagraphAlignment::Right,
         {"Alignment_IsLeft_0.5", "Alignment_IsCenter_4.", "Alignment_IsRight_0.5"}},
        {"en",
         {},
         ParagraphAlignment::Left,
         {"Alignment_IsLeft_0.5", "Alignment_IsCenter_4.", "Alignment_IsRight_0.5"}},
        {"he", {"Alignment_IsLeft_0.5", "Alignment_IsRight_0.5"}, ParagraphAlignment::Right, {"Alignment_IsRight_0.5"}},
        {"he",
         {},
         ParagraphAlignment::Right,
         {"Alignment_IsRight_0.5", "Alignment_IsCenter_4.", "Alignment_IsLeft_0.5"}},
    };
    for (const CCase& one : cases) {
        const bool isHebrew = one.language == "he";
        Build(isHebrew ? Typeset::CTexts{"שומר הנמל רושם כל ספינה", "שנכנסת אל הנמל."}
                       : Typeset::CTexts{"A first line that runs on", "into a second one."},
              one.language);
        Process(one.says);
        EXPECT_EQ(Params().alignment, one.expected) << one.language;
        std::vector<std::string> asked = Asked();
        asked.resize(std::min(asked.size(), one.asked.size()));
        EXPECT_EQ(asked, one.asked) << one.language;
    }
}

// A centred or right-aligned paragraph with a drop capital is read from its start, and justified.
TEST_F(ParagraphHorizontalParams, SetsAParagraphWithADropCapitalToTheLeftAndJustifiesIt)
{
    Build({"A first line that runs on", "into a second one."});
    Text().GetParagraph(0).SetDropCapLength(1);
    Process({"Alignment_IsCenter_4."});
    EXPECT_EQ(Params().alignment, ParagraphAlignment::Left);
    EXPECT_EQ(Params().justification, Justification::BetweenWords);
}

// A column keeps a margin of some pixels around its text. Indents are measured from where the item's text starts, and
// a first line from the body below it: the item's edge at the text or 15 pixels outside it gives the same indents of
// 90 pixels (2160 units), less what the rounding down to 100 takes.
TEST_F(ParagraphHorizontalParams, MeasureIndentsFromTheTextWhereTheColumnKeepsAMargin)
{
    const Typeset::CTexts prose = {
        "The harbour master keeps a record of every vessel that enters the port, and the readings are taken twice a "
        "day and written down in the same book by the gate, where anyone may read it."};
    constexpr int Indent = 90;
    struct CCase {
        int left;
        int firstLineIndent;
        bool isHanging;
    };
    const CCase cases[] = {{300, Indent, false}, {300 + Indent, -Indent, true}};
    for (const CCase& one : cases) {
        for (const int itemLeft : {7200, 7200 - 15 * 24}) {
            BuildParagraphs(
                prose, {.family = "Times New Roman", .width = 1200 - one.left, .firstLineIndent = one.firstLineIndent},
                one.left, itemLeft);
            ASSERT_GE(item->GetParagraphs().front()->GetLineCount(), 3);
            Process({"Alignment_IsLeft_0.5"});
            const TextLayout::CParagraphParams& params = Params();
            const std::string description =
                (one.isHanging ? "hanging, item at " : "indented, item at ") + std::to_string(itemLeft);
            // A hanging paragraph's first line stands where the item's text starts.
            const int indent = one.isHanging ? params.leftIndent : params.firstLineIndent;
            EXPECT_EQ(params.firstLineIndent, one.isHanging ? -indent : indent) << description;
            EXPECT_EQ(params.leftIndent, one.isHanging ? indent : 0) << description;
            EXPECT_GE(indent, 2000) << description;
            EXPECT_LE(indent, Indent * 24) << description;
        }
    }
}

// The side indent is the gap from the item's side to where the body starts, in whole hundreds, and none when the gap is
// too small to be meant; a single line set far in is a short paragraph indented as a whole, not a first line. The
// part of an item beyond everything on its page is margin, not indent.
TEST_F(ParagraphHorizontalParams, IndentAParagraphByTheGapToItsItemsSide)
{
    const Typeset::CTexts prose = {
        "The harbour master keeps a record of every vessel that enters the port, and the readings are taken twice a "
        "day and written down in the same book by the gate, where anyone may read it."};
    struct CCase {
        const char* description;
        Typeset::CTexts text;
        int gap;
        int leftIndent;
        bool isAlone = false;
    };
    const CCase cases[] = {
        {"a body 650 in", prose, 650, 0},
        {"a body 1250 in", prose, 1250, 1200},
        {"a single line 6000 in", {"A short line."}, 6000, 6000},
        {"a body 1250 in, alone on its page", prose, 1250, 0, true},
        {"a single line 6000 in, alone on its page", {"A short line."}, 6000, 0, true},
    };
    const Typeset::CBlockFormat format = {.family = "Times New Roman", .width = 900};
    for (const CCase& one : cases) {
        BuildParagraphs(one.text, format, 300, 7200);
        const Tsl::CArray<CTextStreamLine>& lines = item->GetParagraphs().front()->GetLines();
        const int textLeft =
            std::min_element(lines.begin(), lines.end(), [](const CTextStreamLine& line, const CTextStreamLine& other) {
                return line.leftEdge < other.leftEdge;
            })->leftEdge;
        BuildParagraphs(one.text, format, 300, textLeft - one.gap, one.isAlone);
        Process({"Alignment_IsLeft_0.5", "OneLineAlignment_IsLeft_0.25"});
        EXPECT_EQ(Params().leftIndent, one.leftIndent) << one.description;
        EXPECT_EQ(Params().firstLineIndent, 0) << one.description;
    }
}

// A single line shows no middle lines, so their measures have no value.
TEST_F(ParagraphHorizontalParams, GiveASingleLineNoMeasuresOfMiddleLines)
{
    Build({"A single line."});
    Process({});
    ASSERT_FALSE(spy.questions.empty());
    const CNamedFeatures& features = spy.questions.front().features;
    EXPECT_EQ(spy.questions.front().model, "OneLineAlignment_IsLeft_0.25");
    EXPECT_THAT(features, HasFeatures({{"PAF_AverageBodyLineLeftIndent", -1},
                                       {"PAF_NormalAverageBodyLineLeftIndent", -1},
                                       {"PAF_AverageBodyLineRightIndent", -1},
                                       {"PAF_NormalAverageBodyLineRightIndent", -1},
                                       {"PAF_AverageBodyLineCenterDelta", -1},
                                       {"PAF_NormalAverageBodyLineCenterDelta", -1},
                                       {"PAF_LeftSuspisiousBodyLineCount", -1},
                                       {"PAF_RightSuspisiousBodyLineCount", -1},
                                       {"PAF_BodyLineCount", 0},
                                       {"PAF_MaxLineCenterDeltaInItem", 0},
                                       {"PAF_LineCount", 1}}));
    EXPECT_EQ(features.at("PAF_FirstLineLeftIndent"), features.at("PAF_LastLineLeftIndent"));
}

// A group of several lines and a single line: the paragraph of several lines shows the layout, whatever the line says.
TEST_F(ParagraphHorizontalParams, GiveAGroupTheAlignmentOfItsParagraphOfMostLines)
{
    BuildParagraphs({"The harbour master keeps a record of every vessel that enters the port, and the readings are "
                     "taken twice a day and written down in the same book by the gate.",
                     "Signed."},
                    {.family = "Times New Roman", .width = 900}, 300, 7200);
    ASSERT_EQ(item->GetParagraphCount(), 2);
    ASSERT_GE(item->GetParagraphs()[0]->GetLineCount(), 3);
    ASSERT_EQ(item->GetParagraphs()[1]->GetLineCount(), 1);
    Process({"ParagraphClusters_8.", "Alignment_IsCenter_4.", "OneLineAlignment_IsRight_4."});
    EXPECT_THAT((std::vector{Params(0).alignment, Params(1).alignment}),
                ElementsAre(ParagraphAlignment::Center, ParagraphAlignment::Center));
}

// Three one-line paragraphs of one group, decided left, right and right: most are right, so all become so.
TEST_F(ParagraphHorizontalParams, GiveAGroupOfSingleLinesTheAlignmentThatMostOfThemHave)
{
    Build({"Head", "The second", "The third"});
    for (int index = 0; index < 3; ++index) {
        Text().GetParagraph(index).GetParams().leftIndent = index;
    }
    // The paragraphs are told apart by the number of their letters per line.
    spy.answer = [](const CClassifierSpy::CQuestion& question) {
        if (question.model == "ParagraphClusters_8.") {
            return 1.0;
        }
        const bool isFirst = question.features.contains("PAF_MeanLetterCountInLine") &&
                             question.features.at("PAF_MeanLetterCountInLine") < 6;
        return question.model == (isFirst ? "OneLineAlignment_IsLeft_0.25" : "OneLineAlignment_IsRight_4.") ? 1.0 : 0.0;
    };
    CParagraphHorizontalParamsProcessor(*item, {}).Process();
    EXPECT_THAT((std::vector{Params(0).alignment, Params(1).alignment, Params(2).alignment}),
                ElementsAre(ParagraphAlignment::Right, ParagraphAlignment::Right, ParagraphAlignment::Right));
}

} // namespace
} // namespace Lumora
