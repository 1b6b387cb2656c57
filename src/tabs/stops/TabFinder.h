#pragma once

#include <span>

namespace Lumora {

class IPreOutText;

/// Decides which blanks between words are tabs, which stop each of them reaches and how the text behind it is aligned,
/// and ends the paragraph after a line that has tabs. A changed blank is changed in the host text too.
class CTabFinder {
public:
    /// The texts must have been split into paragraphs. Null entries are skipped.
    static void Find(std::span<IPreOutText* const> texts);
};

} // namespace Lumora
