#pragma once

namespace DocumentProcessing {
struct CRecognitionResult;
}

namespace Lumora {

class CBriefPage;

/// Tells text from the specks, stamps and bits of pictures that were recognised as text.
class CGarbageBlocksFilter {
public:
    static constexpr int MaxGarbageScore = 100;

    /// How unreadable the words are on average, by letter: from 0 to MaxGarbageScore. A text with a fair share of
    /// clean lines scores 0 whatever the others are like, and one without words scores the most.
    static int GetGarbageScore(const DocumentProcessing::CRecognitionResult& text);

    /// Makes garbage of the small, short and unreadable text elements of an analysed page that nothing else has
    /// taken and that the host did not number, unless the whole page is so noisy that no block stands out.
    static void Filter(CBriefPage& page);
};

} // namespace Lumora
