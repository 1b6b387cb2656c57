#pragma once

namespace Lumora {

class IPreOutText;

/// Mends the two Thai vowels that look like a pair of other characters, and may be recognised as such.
class CThaiTextCorrector {
public:
    /// Changes the model alone: the host text keeps both characters of a pair.
    static void Correct(IPreOutText& text);
};

} // namespace Lumora
