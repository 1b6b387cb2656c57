#include "tools/typeset/generator/pages/BlockCutter.h"

#include <algorithm>

namespace Typeset {

namespace {

constexpr double CutAtParagraphShare = 0.04;
constexpr double CutAnywhereShare = 0.006;
constexpr double MinSizeChange = 1.15;

} // namespace

CBlockCutter::CBlockCutter(const CDesign& design, CRandom random)
    : design(design),
      random(random),
      wideGap(design.Pixels(this->random.OneOf({0.2, 0.35, 0.5, 0.5, 0.7, 0.9, 1.3, 5.}))),
      cutAtWideGapShare(this->random.Uniform(0.5, 0.95)),
      cutAtSizeChangeShare(this->random.Uniform(0, 0.8))
{
}

std::vector<CPrintedBlock> CBlockCutter::Cut(CSheet sheet)
{
    std::vector<CPrintedBlock> blocks;
    for (CGalley& region : sheet.regions) {
        // It points into the last of the blocks, and so never outlives the adding of another.
        CPrintedText* text = nullptr;
        for (CRow& row : region) {
            if (row.block) {
                blocks.push_back(std::move(*row.block));
                text = nullptr;
            } else if (!row.line.words.empty()) {
                if (text == nullptr || CutsBetween(text->lines.back(), row)) {
                    text = &std::get<CPrintedText>(blocks.emplace_back());
                    text->language = design.Language();
                }
                text->lines.push_back(std::move(row.line));
            }
        }
    }
    return blocks;
}

bool CBlockCutter::CutsBetween(const CPrintedLine& above, const CRow& row)
{
    if (row.line.indexInParagraph > 0) {
        return random.Chance(CutAnywhereShare);
    }
    if (row.spaceBefore >= wideGap) {
        return random.Chance(cutAtWideGapShare);
    }
    const auto [smaller, larger] = std::minmax(above.xHeight, row.line.xHeight);
    return random.Chance(larger > smaller * MinSizeChange ? cutAtSizeChangeShare : CutAtParagraphShare);
}

} // namespace Typeset
