#pragma once

#include "hostapi/blocks/BlockId.h"
#include "tessil/Geometry.h"
#include "tessil/PointerArray.h"

#include <array>

namespace DocumentProcessing {
class ISeparatorBlock;
class ISeparatorsBoxBlock;
} // namespace DocumentProcessing

namespace Lumora {

enum class SeparatorOrientation { Vertical = 0, Horizontal = 1, Box = 2 };

/// The sides of a separator's rectangle.
enum class SeparatorSide { Left = 0, Top = 1, Right = 2, Bottom = 3 };

/// The page model's record of a separator block of the host: a single rule or a box of rules, in image pixels.
/// The layout analyses classify it; a box notes which of its rules touches each of its sides.
struct CBriefSeparator {
    /// What a separator that no analysis has classified is.
    static constexpr int Unclassified = 0;
    /// The index of no rule of a box.
    static constexpr int NoConnection = -1;
    /// The style of a rule that is not known, and of a side of a box that no rule touches.
    static constexpr int NoStyle = -1;

    DocumentProcessing::CBlockId id;
    Tsl::CPoint start;
    Tsl::CPoint end;
    Tsl::CRect rect;
    int thickness = 0;
    SeparatorOrientation orientation = SeparatorOrientation::Vertical;
    /// The rule is a strip of blank paper rather than a printed line.
    bool isWhite = false;
    int separatorClass = Unclassified;
    /// The host's line style: 0 solid, 1 dotted, -1 unknown; -1 for a box.
    int style = NoStyle;
    /// For a box: the rule that touches each side, by SeparatorSide.
    std::array<int, 4> connections{NoConnection, NoConnection, NoConnection, NoConnection};
    /// For a box: the line style of the rule that touches each side, by SeparatorSide; -1 where no rule does.
    std::array<int, 4> sideStyles{NoStyle, NoStyle, NoStyle, NoStyle};

    /// A single rule. It is horizontal when it rises less than 1 in 32.
    static CBriefSeparator FromRule(const DocumentProcessing::ISeparatorBlock& rule);
    /// A box of rules counts as one separator whose thickness is the mean of its rules', weighted by their lengths.
    static CBriefSeparator FromBox(const DocumentProcessing::ISeparatorsBoxBlock& box);

    /// The index of the first rule of the box whose both ends lie within a tenth of the rectangle's size of that
    /// side, or NoConnection.
    static int FindConnectedObject(const Tsl::CRect& rect, const DocumentProcessing::ISeparatorsBoxBlock& box,
                                   SeparatorSide side);

    /// The style of a box that at least three of its sides share, or NoStyle. It must be a box.
    int GetBoxStyle() const;
};

/// Some box of rules among the separators holds the whole rectangle.
bool IsInSeparatorBox(const Tsl::CPointerArray<CBriefSeparator>& separators, const Tsl::CRect& rect);

} // namespace Lumora
