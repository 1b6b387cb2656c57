#include "paragraphs/stream/SectionContinuations.h"

#include "hostapi/document/DocumentSection.h"
#include "pagemodel/BriefLineAllocator.h"
#include "tessil/Errors.h"
#include "tests/support/BriefDocument.h"

#include <gmock/gmock.h>

namespace Lumora {
namespace {

using namespace TextLayout;

// A section that tells only the pages that it spans.
class CSpanSection final : public IDocumentSection {
public:
    CSpanSection(int first, int last) : first(first), last(last) {}

    int GetFirstPageIndex() const override { return first; }
    int GetLastPageIndex() const override { return last; }

    IDocumentFlow* GetMainFlow() const override { Unused(); }
    Tsl::CArray<IDocumentFlow*> GetFurtherFlows() const override { Unused(); }
    std::span<const Tsl::CPtr<IDocumentFrameGroup>> GetFrameGroups() const override { Unused(); }
    const CSectionProperties& GetProperties() const override { Unused(); }
    void SetProperties(const CSectionProperties& /*properties*/) override { Unused(); }
    const TextLayout::CSectionPaper& GetPaper() const override { Unused(); }
    void SetPaper(const TextLayout::CSectionPaper& /*paper*/) override { Unused(); }
    bool IsRightToLeft() const override { Unused(); }
    void SetRightToLeft(bool /*isRightToLeft*/) override { Unused(); }
    IDocumentFlow& EditMainFlow() override { Unused(); }
    const CDocumentColumns& GetColumns() const override { Unused(); }
    void SetColumns(const CDocumentColumns& /*columns*/) override { Unused(); }
    IDocumentFrameGroup& AddFrameGroup() override { Unused(); }
    std::span<const Tsl::CPtr<IDocumentFootnote>> GetFootnotes() const override { Unused(); }
    IDocumentFootnote& AddFootnote() override { Unused(); }

private:
    int first;
    int last;

    [[noreturn]] static void Unused() { TSL_ASSERT(false); }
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

} // namespace
} // namespace Lumora
