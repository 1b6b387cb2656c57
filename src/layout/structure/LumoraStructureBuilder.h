#pragma once

namespace Lumora {

class CLumoraSection;
struct CColumnLayoutHypothesis;
struct CPageStructureHypotheses;

/// Turns the chosen structure hypotheses of a page into the sections, columns and frames of its primary structure.
/// A right-to-left section gets its columns from the right, so that their indices always run in reading order.
class CLumoraStructureBuilder {
public:
    /// Every section hypothesis must have exactly one column layout.
    static void Build(const CPageStructureHypotheses& hypotheses);

private:
    static void BuildColumns(const CColumnLayoutHypothesis& layout, CLumoraSection& section);
    static void BuildFrames(const CColumnLayoutHypothesis& layout, CLumoraSection& section);
};

} // namespace Lumora
