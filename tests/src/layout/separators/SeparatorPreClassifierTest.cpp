#include "layout/separators/SeparatorClassifier.h"
#include "pagemodel/BriefLine.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/BriefText.h"
#include "tests/support/BriefDocument.h"
#include "tools/typeset/PageBuilder.h"

#include <gmock/gmock.h>

#include <functional>

namespace Lumora {
namespace {

using testing::ElementsAre;

// The classes of the page's separators, in the order in which they were drawn, after the first pass.
std::vector<int> ClassesAfterFirstPass(const Typeset::CPageBuilder& builder)
{
    const CBriefDocumentOfPages document({Analysed(builder.Build())});
    CSeparatorClassifier::Classify(document.Page(0));
    std::vector<int> classes;
    for (const CBriefSeparator* separator : document.Page(0).GetSeparators()) {
        classes.push_back(separator->separatorClass);
    }
    return classes;
}

Tsl::CRect FirstLineRect(const Typeset::CPageBuilder& builder)
{
    const CBriefDocumentOfPages document({Analysed(builder.Build())});
    return document.Page(0).GetTexts()[0]->GetLine(0).GetLetterRect();
}

TEST(SeparatorPreClassifier, RulesInPicturesAndTablesBelongToThem)
{
    Typeset::CPageBuilder builder;
    builder.Picture({1200, 1200, 1800, 1600}).Table({1000, 1000}, {500, 500}, {{"North", "South"}, {"East", "West"}});
    builder.Rule({1300, 1300}, {1700, 1300});
    builder.Rule({1050, 1050}, {1150, 1050});
    builder.Rule({300, 2500}, {900, 2500});
    builder.Rule({1210, 1210}, {1210, 1590});

    EXPECT_THAT(ClassesAfterFirstPass(builder), ElementsAre(SC_InPicture, SC_InTable, SC_None, SC_InPicture))
        << "a picture wins over a table that overlaps it";
}

TEST(SeparatorPreClassifier, RulesDrawnInAPictureBehindTextBelongToIt)
{
    // The text runs into the picture and out of it again, so that the picture is the page's background rather than
    // an element of it.
    Typeset::CPageBuilder builder;
    builder.Picture({300, 300, 1500, 900}).Text({1000, 400}, {"THE HARBOUR MASTER KEEPS A RECORD OF EVERY VESSEL"});
    builder.Rule({400, 700}, {1400, 700});
    builder.Rule({296, 800}, {1504, 800});
    builder.Rule({294, 850}, {1400, 850});
    builder.Rule({1450, 320}, {1450, 880});
    builder.Rule({400, 950}, {1400, 950});

    EXPECT_THAT(ClassesAfterFirstPass(builder), ElementsAre(SC_InPicture, SC_InPicture, SC_None, SC_InPicture, SC_None))
        << "a rule may reach beyond the picture by its tolerance only";
}

TEST(SeparatorPreClassifier, RuleUnderMostOfItsLengthOfALineIsItsUnderline)
{
    Typeset::CPageBuilder builder;
    builder.Text({300, 300}, {"HARBOUR MASTER"});
    const Tsl::CRect line = FirstLineRect(builder);
    const int y = line.bottom + 2;
    const int tenth = line.Width() / 10;
    const auto withRule = [&](int left, int right) {
        Typeset::CPageBuilder page = builder;
        page.Rule({left, y}, {right, y});
        return ClassesAfterFirstPass(page);
    };

    EXPECT_THAT(withRule(line.left, line.right), ElementsAre(SC_Underline));
    EXPECT_THAT(withRule(line.left + 2 * tenth, line.right + tenth / 2), ElementsAre(SC_Underline));
    EXPECT_THAT(withRule(line.left + 2 * tenth, line.right + 2 * tenth), ElementsAre(SC_None))
        << "a fifth of the rule goes beyond the line";
    EXPECT_THAT(withRule(line.left, line.right + line.Width()), ElementsAre(SC_None));
}

TEST(SeparatorPreClassifier, TurnedTextsHaveNoUnderlines)
{
    Typeset::CPageBuilder builder;
    builder.Text({300, 300}, {"HARBOUR MASTER"}, {.top = Typeset::TextTop::Down});
    const Tsl::CRect line = FirstLineRect(builder);
    builder.Rule({line.left, line.bottom + 2}, {line.right, line.bottom + 2});

    EXPECT_THAT(ClassesAfterFirstPass(builder), ElementsAre(SC_None));
}

} // namespace
} // namespace Lumora
