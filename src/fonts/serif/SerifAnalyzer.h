#pragma once

#include <span>

namespace Lumora {

class CHisto;
class IPreOutText;

/// Sets or clears WordFlag::Serif on the words of a page. The recogniser's serif measure is too noisy for a single
/// word, so it is averaged over runs of like paragraphs, and over whole tables.
class CSerifAnalyzer {
public:
    static void Analyze(std::span<IPreOutText* const> texts);

    /// The mean measure, from 30 to 60, above which text has serifs: the emptiest place in the page's histogram of
    /// means, so that text in one font is not cut in two.
    static int FindThreshold(const CHisto& histogram);
};

} // namespace Lumora
