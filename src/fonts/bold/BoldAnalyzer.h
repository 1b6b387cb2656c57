#pragma once

#include "fonts/bold/BoldHistogram.h"

#include <span>

namespace Lumora {

class IPreOutText;

/// Finds the bold words of a page by the thickness of their stems, and marks their letters with LetterFlag::Bold.
/// Marks that the recogniser gave hold. It reads the results of the monospace, serif and font size analyses.
class CBoldAnalyzer {
public:
    /// The resolution is in dots per inch.
    static void Analyze(std::span<IPreOutText* const> texts, int resolution, ImageSource source);
};

} // namespace Lumora
