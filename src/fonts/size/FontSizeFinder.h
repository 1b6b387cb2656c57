#pragma once

#include <span>

namespace Lumora {

class IPreOutText;

/// Gives the words and letters of a page their font size, in whole points, from the heights of the letters.
/// Lines that measure alike get the same size. It reads the marks of the monospace and serif analyses.
class CFontSizeFinder {
public:
    /// The resolution is in dots per inch.
    static void FindPageFontSizes(std::span<IPreOutText* const> texts, int resolution);
};

} // namespace Lumora
