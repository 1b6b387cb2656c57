#pragma once

namespace Lumora {

class CBriefPage;
class CLumoraSection;

/// Gives an analysed page the simplest structure that the output takes, for a document pass that does not look for
/// the logical structure: one section without columns, whose one frame holds every element but the artefacts, and
/// the page's own order of blocks unless their order numbers say otherwise.
class CFakePageStructureBuilder {
public:
    /// The page's primary structure must have no section yet. A page without elements is left alone.
    static void Build(CBriefPage& page);

private:
    static void BuildBlockOrder(CBriefPage& page);
    static CLumoraSection& BuildSection(CBriefPage& page);
};

} // namespace Lumora
