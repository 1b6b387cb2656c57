#pragma once

#include <span>

namespace Lumora {

class IPreOutText;

/// Recognition confuses ordinary brackets with the full-width ones of Chinese, Japanese and Korean. Each bracket
/// votes for the width that its surroundings suggest, and all brackets of its kind follow the majority: those in
/// East Asian texts and those in the page's other texts separately.
class CFullwidthBracketCorrector {
public:
    /// Takes all texts of a page, and changes the models alone. Vertical writing keeps its brackets.
    static void Correct(std::span<IPreOutText* const> texts);
};

} // namespace Lumora
