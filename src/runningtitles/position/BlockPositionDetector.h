#pragma once

#include "tessil/Array.h"
#include "tessil/Geometry.h"
#include "tessil/Map.h"

#include <array>
#include <cstdint>

namespace Lumora {

class CBriefLine;
class CBriefPage;
class CBriefPageElement;
class CBriefText;

/// Lines [first, end) of one brief text.
struct CRtLineRange {
    const CBriefText* text = nullptr;
    int first = 0;
    int end = 0;
};

/// The lines of one page that belong to a running-title candidate.
struct CRtTextRanges {
    const CBriefPage* page = nullptr;
    Tsl::CArray<CRtLineRange> ranges;
};

/// The block whose place on its page is asked for: its rectangle in image pixels, its page, and whether it is looked
/// at as a header (at the top) or as a footer.
struct CBlockPositionContext {
    const CBriefPage* page = nullptr;
    Tsl::CRect rect;
    bool isTop = true;
};

/// Tells how well the neighbourhood of a block suits a running title. Every element, text line and separator box of
/// the block's page is put into one of ten zones around the block and marked with what it is; the zones are then
/// matched against a table of allowed patterns, best first. Built on the stack for one question; it changes nothing.
class CBlockPositionDetector {
public:
    struct CPosition {
        /// From 18 for the best pattern down to 1; 0 when no pattern fits.
        int rank = 0;
        int score = 0;
    };

    /// Lines of `ranges` on the context's page count as marked lines; those of other pages are ignored.
    CBlockPositionDetector(const CBlockPositionContext& context, std::span<const CRtTextRanges> ranges);

    static CPosition DetectPosition(const CBlockPositionContext& context, std::span<const CRtTextRanges> ranges);

    /// What was found in each zone, as OR-ed marks.
    const std::array<std::uint32_t, 10>& GetZoneMasks() const { return zoneMasks; }

    enum Mark : std::uint32_t {
        TextMark = 1,
        TableMark = 2,
        PictureMark = 4,
        BarcodeMark = 8,
        SeparatorBoxMark = 16,
        MarkedLineMark = 32
    };

    void AddElement(const CBriefPageElement& element);
    void AccumulateRect(const Tsl::CRect& rect, std::uint32_t mark);

private:
    Tsl::CRect rect;
    const CBriefPage& page;
    bool isTop;
    std::array<std::uint32_t, 10> zoneMasks{};
    Tsl::CHashTable<const CBriefLine*> markedLines;

    void MarkLines(std::span<const CRtTextRanges> ranges);
    std::uint32_t ZonesAround(const Tsl::CRect& outside) const;
    CPosition MatchPatterns() const;
};

} // namespace Lumora
