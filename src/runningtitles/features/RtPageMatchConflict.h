#pragma once

#include "entry/patterns/FeaturesVector.h"
#include "tessil/Geometry.h"

#include <array>

namespace Lumora {

class CBriefPage;
class CBriefParagraph;
class CRtDocumentInfo;
class CRtHypothesis;

/// What a candidate's rectangle would run into when laid onto another page, from nothing to the worst.
enum class RtPageMatchConflict {
    None = 0,
    IntersectsOtherCompatibleRt = 1,
    IntersectsCompatibleGarbage = 2,
    IntersectsIncompatibleGarbage = 3,
    IntersectsPicture = 4,
    IntersectsTable = 5,
    IntersectsCompatibleText = 6,
    IntersectsIncompatibleText = 7,
    IntersectsIncompatibleGoodText = 8,
    IntersectsIncompatibleWideBodyText = 9
};
constexpr int RtPageMatchConflictCount = 10;

/// A count for each kind of conflict, by kind.
struct CRtPageMatchConflictFeatures : CFeaturesVector {
    std::array<int, RtPageMatchConflictCount> counts{};

    int& operator[](RtPageMatchConflict conflict) { return counts[static_cast<int>(conflict)]; }
    int operator[](RtPageMatchConflict conflict) const { return counts[static_cast<int>(conflict)]; }

    void WriteFeatures(const CFeatureWriter& features) const override;
};

/// The least conflict found so far when one candidate is laid onto one page in several places. Made by the caller
/// for one candidate and one page, which it borrows with the document context.
struct CRtPageMatchContext {
    const CRtHypothesis* hypothesis = nullptr;
    const CBriefPage* page = nullptr;
    const CRtDocumentInfo* documentInfo = nullptr;
    RtPageMatchConflict level = RtPageMatchConflict::IntersectsIncompatibleWideBodyText;

    /// Lays the candidate's rectangle, moved by `offset` pixels, onto the page and lowers the level to the worst
    /// conflict of that place when it is less. Nothing more is done once the level is None.
    void CalcPageMatchConflict(Tsl::CPoint offset);
    /// The conflict with one paragraph of the page that the placed rectangle touches.
    RtPageMatchConflict CalcParagraphConflict(const CBriefParagraph& paragraph) const;
};

} // namespace Lumora
