#include "layout/elements/GarbageBlocksFilter.h"

#include "entry/params/LumoraParams.h"
#include "host/objects/recognition/RecognizerOutput.h"
#include "host/ocr/HostPageBuilder.h"
#include "hostapi/recognition/RecognitionResult.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/BriefPageElement.h"
#include "pagemodel/BriefText.h"
#include "tests/support/AnalyseThrough.h"
#include "tools/typeset/PageBuilder.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

using namespace DocumentProcessing;
using enum WordStatus;

namespace {

struct CWord {
    WordStatus status;
    int letterCount;
};
using CLines = std::vector<std::vector<CWord>>;

int Score(const CLines& lines)
{
    CRecognitionResult text;
    for (const auto& words : lines) {
        CRecognizedLine& line = text.lines.AddNew();
        for (const CWord& word : words) {
            CWordVariant variant;
            variant.status = word.status;
            variant.chars.SetSize(word.letterCount);
            line.words.Add(Host::MakeWord(variant));
        }
    }
    return Lumora::CGarbageBlocksFilter::GetGarbageScore(text);
}

} // namespace

TEST(GarbageScore, IsTheMeanOverTheLetters)
{
    EXPECT_EQ(Score({{{Good, 1}}}), 25);
    EXPECT_EQ(Score({{{Doubtful, 1}, {Poor, 1}}}), 87);
    EXPECT_EQ(Score({{{Doubtful, 2}}, {{Poor, 3}}}), 65);
    EXPECT_EQ(Score({{{Garbage, 2}, {Good, 2}, {Unknown, 4}}}), 25);
    EXPECT_EQ(Score({{{Good, 0}, {Good, 3}}}), 25) << "a word without letters is one letter of noise";
}

TEST(GarbageScore, IsZeroWhenMoreThanAFifthOfTheLinesAreClean)
{
    const std::vector<CWord> noise{{Garbage, 5}};
    const std::vector<CWord> clean{{Good, 5}, {Garbage, 1}};
    const std::vector<CWord> almostClean{{Good, 4}, {Garbage, 1}};

    EXPECT_EQ(Score({clean, noise, noise, noise}), 0);
    EXPECT_EQ(Score({clean, noise, noise, noise, noise}), 80);
    EXPECT_EQ(Score({almostClean, noise}), 60);
}

TEST(GarbageScore, IsTheHighestWithoutWords)
{
    EXPECT_EQ(Score({}), 100);
    EXPECT_EQ(Score(CLines(2)), 100);
}

namespace Lumora {
namespace {

// Text blocks of a page: where each stands, its lines, and whether the recogniser could read its words.
struct CBlock {
    Tsl::CPoint corner;
    Typeset::CTexts lines;
    bool isReadable = true;
};

// The roles that the document pass gave the text elements of a one-page document, in the order of the blocks.
std::string RolesAfterGarbageFilter(const std::vector<CBlock>& blocks, std::optional<ProcessingFlag> flag = {},
                                    int resolution = 300)
{
    Typeset::CPageBuilder builder(resolution);
    for (const CBlock& block : blocks) {
        builder.Text(block.corner, block.lines);
    }
    Host::COcrPage recognized = builder.Recognize();
    for (std::size_t index = 0; index < blocks.size(); ++index) {
        for (Host::COcrLine& line : recognized.blocks[index].text.lines) {
            for (Host::COcrWord& word : line.words) {
                word.confidence = blocks[index].isReadable ? Host::FullConfidence : 0;
            }
        }
    }
    CDrawnDocument document;
    document.pages.push_back(Host::BuildHostPage(recognized));
    const auto params = Tsl::MakeObject<CLumoraParams>();
    if (flag.has_value()) {
        params->SetFlag(*flag, true);
    }
    const CAnalysedDocument analysed = AnalyseThrough(DocumentStep::GarbageBlocks, document, *params);
    std::string roles;
    for (const CBriefText* text : static_cast<const CBriefLineAllocator&>(analysed).GetPage(0).GetTexts()) {
        roles += text->GetElement().GetLayout().role == ElementRole::Garbage ? 'G' : '.';
    }
    return roles;
}

const CBlock Body{{300, 300},
                  {"The harbour master keeps a record of", "every vessel that comes in, with its",
                   "cargo and its crew, and the hour of", "the tide when it came over the bar."}};

TEST(GarbageBlocksFilter, SmallUnreadableBlocksAreGarbage)
{
    EXPECT_EQ(RolesAfterGarbageFilter({Body, {{1800, 2000}, {"'; ,"}, false}}), ".G");
    EXPECT_EQ(RolesAfterGarbageFilter({Body, {{1800, 2000}, {"'; ,"}, true}}), "..");
    EXPECT_EQ(
        RolesAfterGarbageFilter({Body, {{300, 2000}, {"x; ,  ;;  ,.  '  ''  ;  ,,  .  ;  ,  x  ;  ,  ."}, false}}),
        "..")
        << "wider than a fifth of the page and no flatter than a hundredth of it";
    EXPECT_EQ(RolesAfterGarbageFilter({Body, {{1800, 2000}, {"';", ",.", "-'", "..."}, false}}), "..") << "four lines";
}

TEST(GarbageBlocksFilter, KeepsBlocksOfANoisyPageAndThoseThatTheHostNumbered)
{
    EXPECT_EQ(RolesAfterGarbageFilter({{Body.corner, Body.lines, false}, {{1800, 2000}, {"'; ,"}, false}}), "..");
    EXPECT_EQ(RolesAfterGarbageFilter({Body, {{1800, 2000}, {"'; ,"}, false}}, QF_KeepBlocksOrder), "..");
}

TEST(GarbageBlocksFilter, WeighsTheScoresOfAWholePageAt600DotsPerInch)
{
    // The noise covers more than 2^31 / 100 pixels.
    const CBlock noise{{100, 100}, Typeset::CTexts(56, std::string(31, 'x') + ' ' + std::string(30, 'x')), false};
    EXPECT_EQ(RolesAfterGarbageFilter({noise, {{4000, 6900}, {"'; ,"}, false}}, {}, 600), "..");
}

} // namespace
} // namespace Lumora
