#pragma once

namespace Tsl {
class CArchive;
}

namespace Lumora {

struct CPageStructureHypotheses;

/// The stored form of a page's chosen hypotheses, which later batches read for a page that they do not analyse:
/// per section its band and flags, per division its text height, per column its extents, base left and line count.
/// Nothing refers to a page or its elements. Damaged bytes raise "ERR_BAD_ARCHIVE".
class CHypothesesArchive {
public:
    /// The hypotheses must hold no page when they are stored.
    static void Serialize(Tsl::CArchive& archive, CPageStructureHypotheses& hypotheses);
};

} // namespace Lumora
