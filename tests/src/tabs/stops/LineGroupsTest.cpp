/*
 * Compares BuildLineGroups with a plain reference that starts from one group per line and keeps
 * merging the best-scoring pair. Random rows supply the input, and both results are reduced to the
 * line numbers of each group. As the lists are compared in order, the groups have to agree in
 * sequence as well as in content.
 */
#include "tabs/stops/LineGroups.h"

#include "tabs/stops/MergeScore.h"
#include "tests/src/tabs/TabsTesting.h"

#include <random>

namespace Lumora {
namespace {

using CGroups = Tsl::CArray<CCommonTabsLinesGroup>;

// Rows of up to four words in a few columns, so that many pairs tie and many contradict each other.
Typeset::CTexts MakeRows(unsigned seed)
{
    // The generator is seeded explicitly, so a seed named in a failure yields the same rows again.
    std::mt19937 random(seed);
    Typeset::CTexts rows(20, "row");
    for (std::string& row : rows) {
        for (const std::size_t column : {8, 16, 24}) {
            if (random() % 4 != 0) {
                // The longest word in the first column ends at 8 + 2 + 4 = 14, short of 16, so
                // resize pads the row and never cuts it.
                row.resize(column + (random() % 8 == 0 ? 2 : 0), ' ');
                row.append(2 + random() % 3, 'n');
            }
        }
    }
    return rows;
}

// Scores every pair anew before each merge.
CGroups MergeSlowly(const IPreOutText& text)
{
    CGroups groups;
    for (int line = 0; line < text.GetLineCount(); ++line) {
        groups.AddNew(text, line, CTabUnit(CalcLetterPitch(text)));
    }
    for (;;) {
        // A pair merges only with a score above 35. On a tie the pair met first stays, which is
        // the one with the later target and then the nearer source; BuildLineGroups has to settle
        // ties alike.
        int bestScore = 35;
        std::optional<std::pair<int, int>> best;
        for (int target = groups.Size() - 1; target > 0; --target) {
            for (int source = target - 1; source >= std::max(target - 2, 0); --source) {
                if (const int score = CalcMergeScore(groups[target], groups[source]); score > bestScore) {
                    bestScore = score;
                    best = {target, source};
                }
            }
        }
        if (!best.has_value()) {
            return groups;
        }
        // The source stands before the target, so deleting it shifts the target down by one. The
        // merge therefore comes first, while both indexes still hold.
        groups[best->first].Merge(groups[best->second]);
        groups.DeleteAt(best->second);
    }
}

std::vector<std::vector<int>> LinesOfEach(const CGroups& groups)
{
    std::vector<std::vector<int>> lines;
    for (const CCommonTabsLinesGroup& group : groups) {
        lines.emplace_back(group.Lines().begin(), group.Lines().end());
    }
    return lines;
}

TEST(LineGroups, AreThoseOfAlwaysMergingTheBestPair)
{
    for (unsigned seed = 0; seed < 40; ++seed) {
        const CTextModels models(Typeset::PageFromText(MakeRows(seed)));

        EXPECT_EQ(LinesOfEach(BuildLineGroups(models[0])), LinesOfEach(MergeSlowly(models[0]))) << "seed " << seed;
    }
}

} // namespace
} // namespace Lumora
