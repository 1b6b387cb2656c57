#pragma once

#include <optional>

namespace Lumora {

class CRtHypothesis;
class CRtPageHypothesesFinder;

/// The steps that finish a page's candidates once side-by-side parts are merged, run in this order on the finder's
/// list: stacked footers are offered as combinations too, implausible candidates go and the others get their
/// position score, and of evenly spaced one-line headers or footers under a wider gap only the outermost stays.
class CRtPageHypothesesFinishing {
public:
    /// Adds the lowest footer with each further footer above it, as far as each one attaches.
    static void StackFooters(CRtPageHypothesesFinder& finder);
    /// `documentFontSize` in tenths of a point, when the document has one.
    static void Prune(CRtPageHypothesesFinder& finder, std::optional<int> documentFontSize);
    static void ReduceHeaders(CRtPageHypothesesFinder& finder);
    static void ReduceFooters(CRtPageHypothesesFinder& finder);

    /// By page, then by the top, left, bottom and right of the rectangle.
    static bool IsBefore(const CRtHypothesis& first, const CRtHypothesis& second);
};

} // namespace Lumora
