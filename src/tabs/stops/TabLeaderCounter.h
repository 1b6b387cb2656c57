#pragma once

#include <span>

namespace Lumora {

class IPreOutText;

/// Tells each tab how many characters it stands for: its width in mean letters of its line, and 1 at least.
class CTabLeaderCounter {
public:
    /// A leader whose characters the recogniser has counted keeps that number.
    static void Count(std::span<IPreOutText* const> texts);
};

} // namespace Lumora
