#pragma once

#include "tools/typeset/generator/pages/Paginator.h"

namespace Typeset {

/// Groups the lines of a page into blocks as a recogniser does: by the white between them, without knowing where
/// paragraphs end, and not quite reliably. How readily it cuts is picked once for a document.
class CBlockCutter {
public:
    CBlockCutter(const CDesign& design, CRandom random);

    std::vector<CPrintedBlock> Cut(CSheet sheet);

private:
    const CDesign& design;
    CRandom random;
    /// The extra space between two lines, in pixels, from which a cut is likely.
    double wideGap;
    double cutAtWideGapShare;
    double cutAtSizeChangeShare;

    bool CutsBetween(const CPrintedLine& above, const CRow& row);
};

} // namespace Typeset
