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
    const IPreOutText& text;
    const bool isArabic;
    const bool hasIntersectingBlock;

    bool IsRightToLeft(int lineIndex) const;
    /// From the edges of the upright text to those of a line, in pixels.
    int GetStartIndent(int lineIndex) const;
    int GetEndIndent(int lineIndex) const;

    void DescribePlace(int lineIndex, CRawParagraphFeatures& features) const;
    void CompareWithLineAbove(int lineIndex, CRawParagraphFeatures& features) const;
};

} // namespace Lumora
