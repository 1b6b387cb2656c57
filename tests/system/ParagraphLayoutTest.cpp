#include "hostapi/textlayout/Paragraph.h"
#include "hostapi/textlayout/Text.h"
#include "tests/system/LibraryTest.h"
#include "tools/typeset/PageBuilder.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <ostream>
#include <vector>

namespace Lumora {
namespace {

using TextLayout::Justification;
using TextLayout::ParagraphAlignment;
using Typeset::Alignment;

// What the document operation wrote of a paragraph's horizontal layout; indents in 1/7200 inch.
struct CLayout {
    ParagraphAlignment alignment = ParagraphAlignment::Left;
    Justification justification = Justification::None;
    int leftIndent = 0;
    int rightIndent = 0;
    int firstLineIndent = 0;
};

std::ostream& operator<<(std::ostream& stream, const CLayout& layout)
{
    return stream << "{alignment " << static_cast<int>(layout.alignment) << ", justification "
                  << static_cast<int>(layout.justification) << ", left " << layout.leftIndent << ", right "
                  << layout.rightIndent << ", first line " << layout.firstLineIndent << "}";
}

// Indents are measured from letters, whose boxes differ a little from the set widths.
constexpr int IndentTolerance = 200;

MATCHER_P(IsLayout, expected, "")
{
    const auto near = [](int found, int wanted) { return std::abs(found - wanted) <= IndentTolerance; };
    return arg.alignment == expected.alignment && arg.justification == expected.justification &&
           near(arg.leftIndent, expected.leftIndent) && near(arg.rightIndent, expected.rightIndent) &&
           near(arg.firstLineIndent, expected.firstLineIndent);
}

class ParagraphLayout : public CDocumentLibraryTest {
protected:
    // The layout of the first paragraph of each page's last block.
    std::vector<CLayout> Layouts(int pageCount) const
    {
        std::vector<CLayout> layouts;
        for (int page = 0; page < pageCount; ++page) {
            const int last = static_cast<int>(Page(page).ListBlocks().size()) - 1;
            const TextLayout::CParagraphParams& params = TextOf(Page(page), last).GetParagraph(0).GetParams();
            layouts.push_back({params.alignment, params.justification, params.leftIndent, params.rightIndent,
                               params.firstLineIndent});
        }
        return layouts;
    }
};

const Typeset::CTexts Prose = {
    "The harbour master keeps a record of every vessel that enters the port, and the readings are taken twice a "
    "day and written down in the same book by the gate.",
    "The book is kept in the office by the harbour gate, where anyone may read it on any day of the week but Sunday, "
    "when the office is shut.",
    "Each entry gives the name of the vessel, her master and her cargo, and the hour at which she came in."};
// At 300 dpi a pixel is 24 units. The layout grows the column some 15 pixels beyond its text; indents are measured
// from where the column's text starts, so that margin is in none of them.
constexpr int UnitsPerPixel = 24;
constexpr int Indent = 90;
constexpr int IndentUnits = Indent * UnitsPerPixel;

// A page for each way of setting, of three paragraphs set alike.
TEST_F(ParagraphLayout, TellTheAlignmentJustificationAndIndentsOfEachWayOfSetting)
{
    struct CCase {
        int left;
        Typeset::CBlockFormat format;
        CLayout expected;
        /// Set line by line below plain paragraphs, rather than wrapped.
        Typeset::CTexts lines = {};
    };
    const CCase cases[] = {
        {300, {.width = 900, .alignment = Alignment::Start}, {}},
        {300, {.width = 900, .alignment = Alignment::Center}, {.alignment = ParagraphAlignment::Center}},
        // Text set to the right is mostly short lines, such as an address or a date under a letter.
        {300,
         {.width = 900, .alignment = Alignment::End},
         {.alignment = ParagraphAlignment::Right},
         {"The Harbour Office", "12 Gate Street", "on the first of May"}},
        {300, {.width = 900, .alignment = Alignment::Justified}, {.justification = Justification::BetweenWords}},
        {300 + Indent,
         {.width = 900 - Indent, .firstLineIndent = -Indent},
         {.leftIndent = IndentUnits, .firstLineIndent = -IndentUnits}},
        {300, {.width = 900, .firstLineIndent = Indent}, {.firstLineIndent = IndentUnits}},
    };
    std::vector<Tsl::CPtr<Host::CPage>> pages;
    for (const CCase& one : cases) {
        Typeset::CBlockFormat format = one.format;
        format.family = "Times New Roman";
        format.paragraphGap = 30;
        Typeset::CPageBuilder builder;
        if (one.lines.empty()) {
            builder.Paragraphs({one.left, 300}, Prose, format);
        } else {
            builder.Paragraphs({one.left, 300}, Prose, {.family = format.family, .width = format.width});
            builder.Text({one.left, 1300}, one.lines, format);
        }
        pages.push_back(builder.Build());
    }
    ProcessDocument(std::move(pages));
    const std::vector<CLayout> found = Layouts(std::size(cases));
    for (int index = 0; index < static_cast<int>(std::size(cases)); ++index) {
        EXPECT_THAT(found[index], IsLayout(cases[index].expected)) << "page " << index;
    }
}

// A book's facing pages keep their text at different places on the paper. The left-hand page's column is as wide as
// its wider block, and the right-hand page's column takes that width from it where the left-hand page has it; the
// paragraphs of the right-hand page still start where its text starts.
TEST_F(ParagraphLayout, MeasureIndentsFromTheTextOfEachOfTwoFacingPagesWithOtherMargins)
{
    const Typeset::CBlockFormat format{.width = 900, .paragraphGap = 30};
    const Typeset::CBlockFormat wide{.width = 1020, .paragraphGap = 30};
    const Typeset::CTexts prose = {"The harbour master keeps a record of every vessel that enters the port.",
                                   "The book is kept in the office by the harbour gate, where anyone may read it.",
                                   "Each entry gives the name of the vessel, her master and her cargo."};
    std::vector<Tsl::CPtr<Host::CPage>> pages;
    pages.push_back(Typeset::CPageBuilder().Paragraphs({400, 300}, prose, format).Build());
    pages.push_back(
        Typeset::CPageBuilder().Paragraphs({280, 300}, prose, format).Paragraphs({280, 1400}, prose, wide).Build());
    ProcessDocument(std::move(pages));
    for (int page = 0; page < 2; ++page) {
        const TextLayout::IText& text = TextOf(Page(page), 0);
        for (int index = 0; index < text.GetParagraphCount(); ++index) {
            const TextLayout::CParagraphParams& params = text.GetParagraph(index).GetParams();
            EXPECT_THAT((CLayout{params.alignment, params.justification, params.leftIndent, params.rightIndent,
                                 params.firstLineIndent}),
                        IsLayout(CLayout{}))
                << "page " << page << ", paragraph " << index;
        }
    }
}

TEST_F(ParagraphLayout, JustifyJapaneseInTheWayOfItsScript)
{
    const std::string japanese =
        "港の管理人は港に入るすべての船の記録をつけていて、その記録は一日に二回門のそばの同じ帳面に書き"
        "込まれる。帳面は門のそばの事務所に置かれている。";
    ProcessDocument(
        {Typeset::CPageBuilder()
             .Paragraphs(
                 {300, 300}, {japanese},
                 {.family = "WenQuanYi Micro Hei", .width = 900, .alignment = Alignment::Justified, .language = "ja"})
             .Build()});
    EXPECT_EQ(TextOf(Page(0), 0).GetParagraph(0).GetParams().justification, Justification::Cjk);
}

} // namespace
} // namespace Lumora
