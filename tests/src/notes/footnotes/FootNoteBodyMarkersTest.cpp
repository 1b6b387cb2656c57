#include "notes/footnotes/FootNoteBodyMarkers.h"

#include "notes/footnotes/FootNoteColumnLines.h"
#include "notes/footnotes/FootNoteRegion.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/BriefPageElement.h"
#include "pagemodel/results/LumoraSection.h"
#include "tests/support/BriefDocument.h"
#include "tools/typeset/PageBuilder.h"

#include <gmock/gmock.h>

#include <memory>

namespace Lumora {
namespace {

using testing::ElementsAreArray;

// The anchor parser of decimal numbers comes first in the list, that of asterisks and daggers sixth.
constexpr int DecimalParser = 0;
constexpr int AsteriskParser = 5;

// A footnote region of one small-type block that makes up a column of its own.
class CRegion {
public:
    explicit CRegion(const Typeset::CTexts& lines)
        : document({Analysed(Typeset::CPageBuilder().Text({300, 2800}, lines, {.size = 8}).Build())})
    {
        CBriefPage& brief = document.Page(0);
        section = std::make_unique<CLumoraSection>(brief, brief.GetElements(), false);
        Tsl::CRect rect;
        for (const CBriefPageElement* element : brief.GetElements()) {
            rect |= element->GetRect();
        }
        section->GetColumns().AddNew(*section, 0, brief.GetElements(), rect);
        BuildFootNoteParsers(parsers);
    }

    CLumoraColumn& Column() const { return *section->GetColumns()[0]; }
    int LineCount() const { return static_cast<int>(CollectColumnLines(Column(), {}).size()); }

    std::vector<CFootNoteBodyMarker> Markers(int parserIndex = DecimalParser) const
    {
        return CFootNoteBodyMarkers::FindBodyMarkers(Column(), {}, *parsers[parserIndex], {});
    }

    // The groups read one after another from the markers, as the chooser reads them; -1 stands for a dropped group.
    std::vector<std::vector<int>> Groups(bool hasSeparator) const
    {
        std::vector<CFootNoteBodyMarker> markers = Markers();
        const CFootNoteRegionStart start{{}, hasSeparator, false};
        std::vector<std::vector<int>> groups;
        while (!markers.empty()) {
            const auto group =
                CFootNoteBodyMarkers::BuildBodyGroup(Column(), start, LineCount(), DecimalParser, markers);
            std::vector<int>& values = groups.emplace_back();
            if (group == nullptr) {
                values.push_back(-1);
                continue;
            }
            for (const CFootNoteContentPart* part : group->parts) {
                values.push_back(part->value);
            }
        }
        return groups;
    }

private:
    CBriefDocumentOfPages document;
    std::unique_ptr<CLumoraSection> section;
    CFootNoteParsers parsers;
};

TEST(FootNoteBodyMarkers, BodiesFollowOneAnotherInValue)
{
    const CRegion region({"1 Since the year 1902.", "and ever since.", "2 As far as known.", "3 Weather allowing."});
    std::vector<CFootNoteBodyMarker> markers = region.Markers();
    ASSERT_EQ(markers.size(), 3U);
    const auto group =
        CFootNoteBodyMarkers::BuildBodyGroup(region.Column(), {{}, true, false}, 4, DecimalParser, markers);
    ASSERT_NE(group, nullptr);
    EXPECT_TRUE(markers.empty());
    EXPECT_EQ(group->firstValue, 1);
    EXPECT_EQ(group->lastValue, 3);
    EXPECT_EQ(group->lowestValue, 1);
    // The last marker stands on the fourth line: nothing above 3 fits below it.
    EXPECT_EQ(group->highestValue, 3);
    ASSERT_EQ(group->parts.Size(), 3);
    EXPECT_EQ(group->parts[0]->LineCount(), 2);
    EXPECT_EQ(group->parts[2]->end.ordinal, 4);
    EXPECT_EQ(group->parts[0]->markerLength, 1);
}

TEST(FootNoteBodyMarkers, ReadsTheSectionSignAsTheMarkAfterTheDaggers)
{
    const CRegion region({"‡ Since the year 1902.", "§ As far as known.", "†† Weather allowing."});
    std::vector<int> values;
    for (const CFootNoteBodyMarker& marker : region.Markers(AsteriskParser)) {
        values.push_back(marker.marker.value);
    }
    EXPECT_THAT(values, ElementsAreArray({3, 4, 6}));
}

TEST(FootNoteBodyMarkers, SkipsAndUnmarkedLeads)
{
    struct CCase {
        Typeset::CTexts lines;
        bool hasSeparator;
        std::vector<std::vector<int>> groups;
    };
    const std::vector<CCase> cases = {
        // From 2 the step to 4 is two values, yet only one line lies between: 4 starts a reading of its own, whose
        // lines above it make its lead.
        {{"1 Since the year 1902.", "2 As far as known.", "4 Weather allowing."}, true, {{1, 2}, {-1, 4}}},
        // Two lines between 2 and 4 allow the skip.
        {{"1 Since the year 1902.", "2 As far as known,", "and ever since.", "4 Weather allowing."}, true, {{1, 2, 4}}},
        // Unmarked lines first: under a rule they are a lead part, without one the reading is dropped.
        {{"the morning after.", "and later.", "1 Since the year 1902.", "2 As far as known."}, true, {{-1, 1, 2}}},
        {{"the morning after.", "and later.", "1 Since the year 1902.", "2 As far as known."}, false, {{-1}}},
    };
    for (const CCase& test : cases) {
        const CRegion region(test.lines);
        EXPECT_THAT(region.Groups(test.hasSeparator), ElementsAreArray(test.groups)) << test.lines[0];
    }
}

} // namespace
} // namespace Lumora
