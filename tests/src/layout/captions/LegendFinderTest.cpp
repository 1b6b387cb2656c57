#include "layout/captions/LegendFinder.h"
#include "entry/params/LumoraParams.h"
#include "host/objects/blocks/TextBlock.h"
#include "layout/captions/LegendPattern.h"
#include "pagemodel/BriefDaBlock.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/BriefPageElement.h"
#include "pagemodel/BriefText.h"
#include "tests/support/AnalyseThrough.h"
#include "tools/typeset/PageBuilder.h"

#include <gmock/gmock.h>

#include <string>

namespace Lumora {
namespace {

using testing::ElementsAre;

TEST(LegendPattern, ReadsTheNumberAfterAKeywordAsWrittenOrInCapitals)
{
    const CLegendPattern pictures(CLegendPattern::PictureKeywords());
    const CLegendPattern tables(CLegendPattern::TableKeywords());
    const std::pair<std::u16string_view, std::u16string_view> cases[] = {
        {u"FIGURE 12.3- The harbour", u"12.3"},
        {u"Figure 3", u"3"},
        {u"Fig.  2 a", u"2"},
        {u"Figure A", u""},
        {u"figure 3", u""},
        {u"Рис. 4", u"4"},
        {u"The Figure 3", u""},
        {u"Picture 1 2", u"12"},
    };
    for (const auto& [text, number] : cases) {
        EXPECT_EQ(pictures.FindNumber(text), number) << Tsl::ToUtf8(text);
    }
    EXPECT_EQ(tables.FindNumber(u"Table 1,5"), u"1.5");
    EXPECT_EQ(tables.FindNumber(u"Продовження таблицi 2"), u"2");
    EXPECT_EQ(tables.FindNumber(u"Figure 3"), u"");
}

// The roles of the text lines of the only page, from top to bottom, after the captions are found.
std::string CaptionRoles(const Typeset::CPageBuilder& builder, bool keepsBlocksOrder = false)
{
    CDrawnDocument drawn;
    drawn.pages.push_back(builder.Build());
    const auto params = Tsl::MakeObject<CLumoraParams>();
    params->SetFlag(QF_KeepBlocksOrder, keepsBlocksOrder);
    const CMargin margin = RolesOf(AnalyseThrough(DocumentStep::Captions, drawn, *params));
    std::string roles;
    for (const CMargin::CLine& line : margin.pages[0]) {
        roles += line.role;
    }
    return roles;
}

const Typeset::CTexts Body{"The harbour master keeps a record of every",
                           "vessel that comes in, with its cargo and crew,",
                           "and the hour of the tide when it came over."};

Typeset::CTexts CaptionAndBody(const std::string& caption)
{
    Typeset::CTexts lines{caption, ""};
    lines.insert(lines.end(), Body.begin(), Body.end());
    return lines;
}

TEST(LegendFinder, NumberedFirstParagraphUnderAPictureIsItsCaption)
{
    Typeset::CPageBuilder builder;
    builder.Picture({300, 300, 1500, 900}).Text({300, 930}, CaptionAndBody("Figure 3. The harbour at dawn"));
    EXPECT_EQ(CaptionRoles(builder), "C...");

    CDrawnDocument drawn;
    drawn.pages.push_back(builder.Build());
    const CAnalysedDocument analysed = AnalyseThrough(DocumentStep::Captions, drawn);
    const CBriefPage& page = static_cast<const CBriefLineAllocator&>(analysed).GetPage(0);
    ASSERT_EQ(page.GetTexts().size(), 2U) << "the caption's paragraph became an element of its own";
    const CBriefPageElement& caption = page.GetTexts()[0]->GetElement();
    EXPECT_EQ(caption.GetLayout().captionPosition, static_cast<int>(CaptionKind::Below));
    ASSERT_NE(caption.GetLayout().captionOwner, nullptr);
    EXPECT_THAT(caption.GetLayout().captionOwner->GetLayout().members, ElementsAre(&caption));
    EXPECT_EQ(caption.GetLayout().captionOwner->GetLayout().groupRect,
              caption.GetRect() | caption.GetLayout().captionOwner->GetRect());
}

TEST(LegendFinder, ACaptionBelowItsPictureFollowsItInTheHostsOrder)
{
    const Typeset::CTexts caption = CaptionAndBody("Figure 3. The harbour at dawn");
    Typeset::CPageBuilder pictureFirst;
    pictureFirst.Picture({300, 300, 1500, 900}).Text({300, 930}, caption);
    EXPECT_EQ(CaptionRoles(pictureFirst, true), "C...");

    Typeset::CPageBuilder textFirst;
    textFirst.Text({300, 930}, caption).Picture({300, 300, 1500, 900});
    EXPECT_EQ(CaptionRoles(textFirst, true), "....");
}

TEST(LegendFinder, PlainTextFarFromAPictureIsNoCaption)
{
    Typeset::CPageBuilder builder;
    builder.Picture({300, 300, 1500, 900}).Text({300, 1100}, CaptionAndBody("The harbour at dawn"));
    EXPECT_EQ(CaptionRoles(builder), "....");
}

TEST(LegendFinder, ATextBetweenTwoPicturesCaptionsOne)
{
    Typeset::CPageBuilder builder;
    builder.Picture({300, 300, 1500, 900}).Text({300, 930}, {"Figure 3. The harbour at dawn"});
    builder.Picture({300, 1010, 1500, 1600});
    CDrawnDocument drawn;
    drawn.pages.push_back(builder.Build());
    const CAnalysedDocument analysed = AnalyseThrough(DocumentStep::Captions, drawn);
    int members = 0;
    for (const CBriefPageElement* element :
         static_cast<const CBriefLineAllocator&>(analysed).GetPage(0).GetElements()) {
        members += element->GetLayout().members.Size();
    }
    EXPECT_EQ(members, 1);
}

TEST(LegendFinder, ALongRuleUnderAPictureCutsTheSearchBelowIt)
{
    Typeset::CPageBuilder builder;
    builder.Picture({300, 300, 1500, 900}).Text({300, 2000}, Body);
    builder.Rule({200, 950}, {1700, 950});
    builder.Rule({350, 250}, {1450, 250});
    CDrawnDocument drawn;
    drawn.pages.push_back(builder.Build());
    const CAnalysedDocument analysed = AnalyseThrough(DocumentStep::BodyText, drawn);
    CBriefPage& page = static_cast<const CBriefLineAllocator&>(analysed).GetPage(0);
    const CLegendFinder finder(page, nullptr);
    const CLegendFinder::CMargins margins = finder.LimitSearchMargins(*page.GetElements()[0]);

    const int rule = page.GetSeparators()[0]->rect.top;
    EXPECT_EQ(margins.below, rule - 900) << "to the rule's near edge";
    EXPECT_GT(margins.above, 50) << "a rule shorter than the picture cuts nothing";
    EXPECT_EQ(margins.above, margins.left);
    EXPECT_EQ(margins.left, margins.right);
}

// Body text far below a picture sets the page's main font of 12 points; under the picture stand a numbered line and a
// text of three lines, in the given sizes.
Typeset::CPageBuilder PictureWithTwoTexts(double firstSize, double secondSize)
{
    Typeset::CPageBuilder builder;
    builder.Picture({300, 300, 1500, 900})
        .Text({300, 930}, {"Figure 3. The harbour at dawn"}, {.size = firstSize})
        .Text({300, 1040}, Typeset::CTexts(3, "The tide comes over the bar"), {.size = secondSize})
        .Text({300, 2000}, Typeset::CTexts(12, "The harbour master keeps a record of every vessel"));
    return builder;
}

TEST(LegendFinder, ATextBeyondANumberedCaptionJoinsItOnlyInTheSameType)
{
    EXPECT_EQ(CaptionRoles(PictureWithTwoTexts(9, 9)), "CCCC............");
    EXPECT_EQ(CaptionRoles(PictureWithTwoTexts(12, 9)), "C...............");
}

TEST(LegendFinder, ARuleBetweenAPictureAndSmallTextPartsThem)
{
    const auto notes = [](bool isRuled) {
        Typeset::CPageBuilder builder;
        builder.Picture({300, 300, 1500, 900})
            .Text({300, 1000}, {"1 Since the year 1902.", "2 In the same book."}, {.size = 8})
            .Text({300, 2000}, Typeset::CTexts(12, "The harbour master keeps a record of every vessel"));
        if (isRuled) {
            builder.Rule({300, 990}, {700, 990});
        }
        return CaptionRoles(builder);
    };
    EXPECT_EQ(notes(false), "CC............");
    EXPECT_EQ(notes(true), "..............");
}

TEST(LegendFinder, AMarkedCaptionWithoutOwnerNeedsNoCallback)
{
    Tsl::CPtr<Host::CPage> page = Typeset::CPageBuilder().Text({300, 300}, {"Figure 3. The harbour"}).Build();
    auto& block = dynamic_cast<Host::CTextBlock&>(*page->ListBlocks()[0]);
    DocumentProcessing::CTextBlockProperties properties = block.GetProperties();
    properties.role = DocumentProcessing::TextBlockRole::Caption;
    block.SetProperties(properties);
    CDrawnDocument drawn;
    drawn.pages.push_back(page);
    EXPECT_EQ(RolesOf(AnalyseThrough(DocumentStep::Captions, drawn)).pages[0][0].role, '.');
}

// A picture and, beside it, texts of 1 to 16 short lines, for judging hypotheses made up by hand.
class CCaptionCandidates {
public:
    CCaptionCandidates()
        : document(DocumentStep::BodyText, Built(), *Tsl::MakeObject<CLumoraParams>()),
          finder(document.Batch().GetPage(0), nullptr)
    {
    }

    // True when the finder removes a hypothesis over the whole text of `lines` lines.
    bool IsBad(CaptionKind kind, int lines, const CLegendHypothesis& ratios) const
    {
        CLegendHypothesis hypothesis = ratios;
        hypothesis.kind = kind;
        hypothesis.owner = &Element(0);
        hypothesis.caption = &Element(lines);
        hypothesis.endParagraph = hypothesis.caption->GetText()->GetParagraphCount();
        EXPECT_EQ(hypothesis.GetLineCount(), lines);
        return finder.IsBadHypothesis(hypothesis);
    }

    static constexpr int MostLines = 16;

private:
    CAnalysedDocument document;
    CLegendFinder finder;

    // The picture first, then the text of each line count.
    static CDrawnDocument Built()
    {
        Typeset::CPageBuilder builder;
        builder.Picture({300, 300, 1500, 900});
        for (int lines = 1; lines <= MostLines; ++lines) {
            builder.Text({100 + 140 * lines, 1000}, Typeset::CTexts(lines, "dock"));
        }
        CDrawnDocument drawn;
        drawn.pages.push_back(builder.Build());
        return drawn;
    }
    CBriefPageElement& Element(int index) const
    {
        return *static_cast<const CBriefLineAllocator&>(document).GetPage(0).GetElements()[index];
    }
};

TEST(LegendFinder, RemovesHypothesesByTheirLinesFontNumberGapAndOverlap)
{
    using enum CaptionKind;
    const CLegendHypothesis numbered{.gap = 1, .overlap = 1, .number = u"3"};
    const CLegendHypothesis small{.isSmallFont = true, .gap = 1, .overlap = 1};
    const CLegendHypothesis mainClose{.isMainFont = true, .gap = 0.5, .overlap = 1};
    const CLegendHypothesis mainCloseAskew{.isMainFont = true, .gap = 0.5, .overlap = 0.9};
    const CLegendHypothesis mainMiddle{.isMainFont = true, .gap = 1, .overlap = 1};
    const CLegendHypothesis mainFar{.isMainFont = true, .gap = 2.5, .overlap = 1};
    const CLegendHypothesis plainTouching{.gap = 0, .overlap = 1};
    const CLegendHypothesis plainApart{.gap = 0.5, .overlap = 1};
    const CLegendHypothesis askew{.isSmallFont = true, .gap = 1, .overlap = 0.5};
    const CLegendHypothesis askewNumbered{.gap = 1, .overlap = 0.5, .number = u"3"};
    const CLegendHypothesis farNumbered{.gap = 3.5, .overlap = 1, .number = u"3"};
    const CLegendHypothesis besideNumbered{.gap = 1, .overlap = 0.8, .number = u"3"};
    const CLegendHypothesis besideHalfFacing{.gap = 1, .overlap = 0.75, .number = u"3"};
    const CLegendHypothesis besideFar{.gap = 2, .overlap = 1, .number = u"3"};
    const CLegendHypothesis besideSmall{.isSmallFont = true, .gap = 1, .overlap = 1};
    const CLegendHypothesis besideMain{.isMainFont = true, .gap = 1, .overlap = 1};
    struct CCase {
        CaptionKind kind;
        int lines;
        const CLegendHypothesis& ratios;
        bool isBad;
    };
    const CCase cases[] = {
        {Below, 15, numbered, false},      {Below, 16, numbered, true},       {Above, 10, numbered, false},
        {Above, 11, numbered, true},       {Below, 15, small, false},         {Below, 16, small, true},
        {Above, 5, small, false},          {Above, 6, small, true},           {Below, 5, mainClose, false},
        {Below, 6, mainClose, true},       {Below, 2, mainCloseAskew, false}, {Below, 3, mainCloseAskew, true},
        {Below, 1, mainMiddle, false},     {Below, 2, mainMiddle, true},      {Below, 1, mainFar, true},
        {Below, 1, plainTouching, false},  {Below, 2, plainTouching, true},   {Below, 1, plainApart, true},
        {Below, 1, askew, true},           {Below, 1, askewNumbered, false},  {Below, 1, farNumbered, false},
        {Left, 15, besideNumbered, false}, {Right, 16, besideNumbered, true}, {Left, 1, besideHalfFacing, true},
        {Right, 1, besideFar, true},       {Left, 10, besideSmall, false},    {Left, 11, besideSmall, true},
        {Right, 5, besideMain, false},     {Right, 6, besideMain, true},      {Inside, 16, plainApart, false},
    };
    const CCaptionCandidates candidates;
    for (const CCase& test : cases) {
        EXPECT_EQ(candidates.IsBad(test.kind, test.lines, test.ratios), test.isBad)
            << "kind " << static_cast<int>(test.kind) << ", " << test.lines << " lines, gap " << test.ratios.gap
            << ", overlap " << test.ratios.overlap;
    }
}

} // namespace
} // namespace Lumora
