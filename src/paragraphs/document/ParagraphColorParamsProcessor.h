#pragma once

#include "hostapi/image/Color.h"
#include "tessil/Array.h"
#include "tessil/Geometry.h"
#include "tessil/PointerArray.h"

namespace TextLayout {
class IPageStructure;
struct CPageBackground;
struct CShadingMargins;
} // namespace TextLayout

namespace Lumora {

class CBriefPage;
class CTextStreamItem;
class CTextStreamParagraph;

/// Turns the tinted areas behind the text of a loaded page into the shading of the paragraphs that stand on them:
/// each covered paragraph takes the area's colour, and those at its borders take the margins from their text to the
/// area's edges, in 1/7200 inch. The areas then leave the page, as the shading draws them.
class CParagraphColorParamsProcessor {
public:
    CParagraphColorParamsProcessor(const CBriefPage& page, std::span<CTextStreamItem* const> items);

    void Process();

private:
    /// How far a paragraph's own background may differ from the area's and still be kept: per channel, by the kind
    /// of the image, and in all.
    static constexpr int PhotoTolerance = 50;
    static constexpr int SyntheticTolerance = 18;
    static constexpr int ScanTolerance = 30;
    static constexpr int MaxKeptColorDistance = 2000;

    const CBriefPage& page;
    TextLayout::IPageStructure& hostPage;
    std::span<CTextStreamItem* const> items;
    int tolerance;

    void ProcessBackground(int index);
    Tsl::CArray<const TextLayout::CPageBackground*> FindRelatedBackgrounds(int index) const;
    Tsl::CArray<CTextStreamParagraph*> FindCoveredParagraphs(const Tsl::CRect& area) const;
    void SetColor(const CTextStreamParagraph& paragraph, Image::CColor color) const;
    /// The area in the frame of the paragraph's item, within the item's section.
    Tsl::CRect GetAreaInItem(const CTextStreamParagraph& paragraph, const Tsl::CRect& area) const;
    static void SetShadingMargins(const CTextStreamParagraph& paragraph, std::span<CTextStreamParagraph* const> covered,
                                  TextLayout::CShadingMargins margins);
    static bool HaveSameIndents(const CTextStreamParagraph& first, const CTextStreamParagraph& second);
};

} // namespace Lumora
