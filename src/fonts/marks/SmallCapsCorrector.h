#pragma once

namespace Lumora {

class IPreOutText;

/// A small capital is a lowercase letter drawn like a capital. On a line where the recogniser has marked no lowercase
/// letter as one, its other marks are not to be believed.
class CSmallCapsCorrector {
public:
    static void CorrectWords(IPreOutText& text);
};

} // namespace Lumora
