#pragma once

#include "entry/patterns/PatternsClassifier.h"

namespace Lumora {

class CBriefLine;
class COverflowedParagraphPairFeatures;

/// The trained model that tells whether a paragraph continues the one before it across a page or column break. It is
/// read once for the process, on its first question, and shared by every thread. Without its file the first question
/// fails, naming the file, unless the trainer answers in its place.
class COverflowedParagraphClassifier {
public:
    static constexpr std::u16string_view FileName = u"Lumora.OverflowedParagraphs.pat";
    static constexpr std::u16string_view ModelName = u"OverflowedParagraphs_2.";

    static const COverflowedParagraphClassifier& Get();

    /// The lines are the last one before the break and the first one after it, where the brief pages have them; the
    /// trainer finds the truth by them.
    bool IsContinuation(const COverflowedParagraphPairFeatures& features, const CBriefLine* lastLine,
                        const CBriefLine* firstLine) const;

private:
    /// Unlike the other models, this one answers yes with class 0.
    static constexpr int ContinuationClass = 0;

    CPatternsClassifier classifier;

    COverflowedParagraphClassifier();
};

} // namespace Lumora
