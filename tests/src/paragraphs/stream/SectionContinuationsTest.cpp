#include "paragraphs/stream/SectionContinuations.h"

#include "pagemodel/BriefLineAllocator.h"
#include "tests/support/BriefDocument.h"
#include "tests/support/StandInSection.h"

#include <gmock/gmock.h>

#include <climits>

namespace Lumora {
namespace {

using namespace TextLayout;

// A section that tells only the pages that it spans.
class CSpanSection final : public CStandInSection {
public:
    CSpanSection(int first, int last) : first(first), last(last) {}

    int GetFirstPageIndex() const override { return first; }
    int GetLastPageIndex() const override { return last; }

private:
    int first;
    int last;
};

// A page is continued where a section began on an earlier page and reaches it, whatever the other sections do.
TEST(SectionContinuations, MarkThePagesThatASectionReachesFromAnEarlierOne)
{
    const struct {
        std::vector<std::pair<int, int>> spans;
        std::vector<bool> continued;
    } cases[] = {
        {{}, {false, false, false}},
        {{{0, 0}, {1, 1}}, {false, false, false}},
        {{{0, 2}}, {false, true, true, false}},
        // Overlapping sections, and one that ends where another begins.
        {{{1, 3}, {2, 4}, {4, 5}}, {false, false, true, true, true, true, false}},
        {{{0, 2}, {1, 2}}, {false, true, true, false}},
        // A section whose pages are not known, or that comes back to an earlier page, spans none.
        {{{-1, 3}, {3, -1}, {4, 2}}, {false, false, false, false, false}},
        // A host may give a section any last page.
        {{{1, INT_MAX}, {0, 1}}, {false, true, true, true}},
    };
    for (const auto& [spans, continued] : cases) {
        CBriefDocumentOfPages document({});
        std::vector<Tsl::CPtr<IDocumentSection>> sections;
        for (const auto& [first, last] : spans) {
            sections.push_back(Tsl::MakeObject<CSpanSection>(first, last));
        }
        document.SetSections(sections);
        const CSectionContinuations continuations(document.Batch().GetDocumentStructure());
        std::vector<bool> found;
        for (int index = 0; index < static_cast<int>(continued.size()); ++index) {
            found.push_back(continuations.IsContinued(index));
        }
        EXPECT_EQ(found, continued) << testing::PrintToString(spans);
        EXPECT_FALSE(continuations.IsContinued(-1));
    }
}

// The last page that an index can hold is reached too, although nothing comes after it.
TEST(SectionContinuations, ASectionToTheLastIndexReachesIt)
{
    CBriefDocumentOfPages document({});
    document.SetSections({Tsl::MakeObject<CSpanSection>(1, INT_MAX)});
    const CSectionContinuations continuations(document.Batch().GetDocumentStructure());
    EXPECT_FALSE(continuations.IsContinued(1));
    EXPECT_TRUE(continuations.IsContinued(2));
    EXPECT_TRUE(continuations.IsContinued(INT_MAX));
}

} // namespace
} // namespace Lumora
