#pragma once

#include "paragraphs/extraction/RawParagraphFeatures.h"

namespace Lumora {

class IPreOutText;

/// Describes the lines of one text for the paragraph classifiers. It borrows the text, whose paragraphs must cover
/// its lines.
class CRawParagraphFeaturesCalculator {
public:
    explicit CRawParagraphFeaturesCalculator(const IPreOutText& text);

    CRawParagraphFeatures CalcLineFeatures(int lineIndex) const;

private:
    /// From the edges of the text to those of a line, in pixels.
    struct CIndents {
        int start;
        int end;
    };

    bool IsRightToLeft(int lineIndex) const;
    CIndents GetIndents(int lineIndex) const;
    void DescribePlace(int lineIndex, CRawParagraphFeatures& features) const;
    void CompareWithLineAbove(int lineIndex, CRawParagraphFeatures& features) const;

    const IPreOutText& text;
    const bool isArabic;
    const bool hasIntersectingBlock;
};

} // namespace Lumora
