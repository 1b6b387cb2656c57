#pragma once

#include "entry/patterns/FeaturesVector.h"
#include "tessil/Array.h"

namespace Lumora {

class CRtHypothesis;

/// What the look of one candidate's text says about it: a page word or a "3 of 12" form, and the places of its
/// parts between tabs at the left, the centre and the right of the page's content.
struct CRtPatternCheckerFeatures : CFeaturesVector {
    bool isReliable = false;
    bool isGoodText = false;
    bool isGoodParts = false;
    int partsCount = 0;
    bool hasCenterPart = false;
    bool hasRightPart = false;
    bool hasLeftPart = false;

    void WriteFeatures(const CFeatureWriter& features) const override;
};

/// Tells whether one candidate's text has the typical look of a header or footer, before any series exists. Built on
/// the stack over a candidate, which it borrows.
class CRtPatternChecker {
public:
    explicit CRtPatternChecker(const CRtHypothesis& hypothesis) : hypothesis(hypothesis) {}

    /// Fills the features and answers whether the text is a reliable running-title pattern.
    bool Check();
    const CRtPatternCheckerFeatures& GetFeatures() const { return features; }

    /// Whether `word` stands somewhere in `text` between numbers, as in "12 of 30".
    static bool HasNumberForm(std::u16string_view text, std::u16string_view word);

private:
    struct CPiece {
        int left = 0;
        int right = 0;
    };

    const CRtHypothesis& hypothesis;
    /// In 1/7200 inch: the stretches of the text between its tabs.
    Tsl::CArray<CPiece> pieces;
    CRtPatternCheckerFeatures features;

    bool IsGoodText() const;
    void CollectPieces();
    void ClassifyPiece(const CPiece& piece);
    bool AreGoodParts() const;
};

} // namespace Lumora
