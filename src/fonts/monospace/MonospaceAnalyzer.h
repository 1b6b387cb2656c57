#pragma once

#include <span>

namespace Lumora {

class IPreOutText;

/// Sets WordFlag::Monospace on the words of a page that are in a fixed-pitch face, and clears it on the others.
/// Paragraphs too short to be measured go with their neighbours; all table cells of the page are judged as one.
class CMonospaceAnalyzer {
public:
    static void Analyze(std::span<IPreOutText* const> texts);
};

} // namespace Lumora
