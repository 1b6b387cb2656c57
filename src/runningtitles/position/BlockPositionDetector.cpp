#include "runningtitles/position/BlockPositionDetector.h"

#include "pagemodel/BriefLine.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/BriefPageElement.h"
#include "pagemodel/BriefText.h"
#include "util/NumberTools.h"

namespace Lumora {

namespace {

using CZoneSet = std::uint32_t;

constexpr int ZoneCount = 10;
constexpr int InsideZone = 4;
constexpr int PartialOverlapZone = 9;

constexpr CZoneSet Zones(std::initializer_list<int> zones)
{
    CZoneSet set = 0;
    for (const int zone : zones) {
        set |= CZoneSet{1} << zone;
    }
    return set;
}

// Zones 0 to 8 form a 3 x 3 grid around the block in reading order, 4 being the block itself.
constexpr CZoneSet OutsideZones = Zones({0, 1, 2, 3, 5, 6, 7, 8});
constexpr CZoneSet LeftColumn = Zones({0, 3, 6});
constexpr CZoneSet RightColumn = Zones({2, 5, 8});
constexpr CZoneSet NotRightColumn = Zones({0, 1, 3, 6, 7});
constexpr CZoneSet TopRow = Zones({0, 1, 2});
constexpr CZoneSet BottomRow = Zones({6, 7, 8});
constexpr CZoneSet NotTopRow = Zones({3, 5, 6, 7, 8});
constexpr CZoneSet NotBottomRow = Zones({0, 1, 2, 3, 5});

// Something that lies inside the block by at least this share in both directions is in it; less is a partial
// overlap. A separator box that holds this share of the block frames it, and says nothing.
constexpr int InsideShareNumerator = 9;
constexpr int InsideShareDenominator = 10;
// A rectangle outside the block is shrunk by this share of the smaller size of the two, so that a slight overlap
// of the extents does not move it out of its row or column.
constexpr int ShrinkDivisor = 10;

constexpr std::uint32_t AnyMark = 63;
constexpr std::uint32_t MarkedLinesOnly = 32;
constexpr std::uint32_t TextOrMarkedLines = 33;

struct CPattern {
    std::array<std::uint32_t, ZoneCount> allowed;
    int score;
};

// Written for a block at the top of the page, best first: a header has nothing above it and the body below.
constexpr std::uint32_t A = AnyMark;
constexpr std::uint32_t M = MarkedLinesOnly;
constexpr std::uint32_t T = TextOrMarkedLines;
constexpr CPattern Patterns[] = {
    {{0, 0, 0, 0, A, 0, A, A, A, 0}, 1000}, {{0, 0, A, 0, A, A, 0, 0, A, 0}, 1000},
    {{A, 0, 0, A, A, 0, 0, 0, A, 0}, 1000}, {{0, 0, 0, M, A, M, A, A, A, 0}, 900},
    {{0, M, A, 0, A, A, 0, M, A, 0}, 900},  {{A, 0, M, A, A, M, 0, 0, A, 0}, 900},
    {{0, 0, 0, T, A, 0, A, A, A, 0}, 750},  {{0, 0, 0, 0, A, T, A, A, A, 0}, 750},
    {{0, 0, 0, T, A, M, A, A, A, 0}, 650},  {{0, 0, 0, M, A, T, A, A, A, 0}, 650},
    {{0, 0, 0, A, A, M, A, A, A, 0}, 500},  {{0, 0, 0, M, A, A, A, A, A, 0}, 500},
    {{0, 0, A, 0, A, A, A, A, A, 0}, 500},  {{A, 0, 0, A, A, 0, A, A, A, 0}, 500},
    {{T, 0, 0, 0, A, A, A, A, A, 0}, 500},  {{0, 0, T, A, A, 0, A, A, A, 0}, 500},
    {{M, M, M, A, A, M, A, A, A, A}, 300},  {{M, M, M, M, A, A, A, A, A, A}, 300},
};
constexpr int PatternCount = static_cast<int>(std::size(Patterns));

// A block at the bottom reads the rows upside down.
constexpr std::array<int, ZoneCount> MirroredZone = {6, 7, 8, 3, 4, 5, 0, 1, 2, 9};

bool HoldsShareOf(const Tsl::CRect& part, const Tsl::CRect& whole)
{
    return std::int64_t{part.Width()} * InsideShareDenominator >= std::int64_t{whole.Width()} * InsideShareNumerator &&
           std::int64_t{part.Height()} * InsideShareDenominator >= std::int64_t{whole.Height()} * InsideShareNumerator;
}

std::uint32_t ElementTypeMark(TextLayout::PageElementType type)
{
    switch (type) {
    case TextLayout::PageElementType::Text:
        return CBlockPositionDetector::TextMark;
    case TextLayout::PageElementType::Table:
        return CBlockPositionDetector::TableMark;
    case TextLayout::PageElementType::Picture:
        return CBlockPositionDetector::PictureMark;
    case TextLayout::PageElementType::Barcode:
        return CBlockPositionDetector::BarcodeMark;
    }
    TSL_ASSERT(false);
    return CBlockPositionDetector::BarcodeMark;
}

} // namespace

CBlockPositionDetector::CBlockPositionDetector(const CBlockPositionContext& context,
                                               std::span<const CRtTextRanges> ranges)
    : rect(context.rect), page(*context.page), isTop(context.isTop)
{
    MarkLines(ranges);
    for (const CBriefPageElement* element : page.GetElements()) {
        AddElement(*element);
    }
    for (const CBriefSeparator* separator : page.GetSeparators()) {
        if (separator->orientation == SeparatorOrientation::Box) {
            AccumulateRect(separator->rect, SeparatorBoxMark);
        }
    }
}

CBlockPositionDetector::CPosition CBlockPositionDetector::DetectPosition(const CBlockPositionContext& context,
                                                                         std::span<const CRtTextRanges> ranges)
{
    return CBlockPositionDetector(context, ranges).MatchPatterns();
}

void CBlockPositionDetector::MarkLines(std::span<const CRtTextRanges> ranges)
{
    for (const CRtTextRanges& textRanges : ranges) {
        if (textRanges.page->GetPageIndex() != page.GetPageIndex()) {
            continue;
        }
        for (const CRtLineRange& range : textRanges.ranges) {
            for (int line = range.first; line < range.end; ++line) {
                markedLines.Add(&range.text->GetLine(line));
            }
        }
    }
}

void CBlockPositionDetector::AddElement(const CBriefPageElement& element)
{
    if (element.GetLayout().role == ElementRole::Artefact) {
        return;
    }
    if (element.HasTextLines()) {
        for (const CBriefLine* line : element.GetText()->GetLines()) {
            AccumulateRect(line->GetLetterRect(), markedLines.Has(line) ? MarkedLineMark : TextMark);
        }
        return;
    }
    AccumulateRect(element.GetRect(), ElementTypeMark(element.GetType()));
}

void CBlockPositionDetector::AccumulateRect(const Tsl::CRect& other, std::uint32_t mark)
{
    if (other.IsEmpty()) {
        return;
    }
    const Tsl::CRect common = other & rect;
    if (!common.IsEmpty()) {
        if (mark != SeparatorBoxMark) {
            zoneMasks[HoldsShareOf(common, other) ? InsideZone : PartialOverlapZone] |= mark;
        } else if (!HoldsShareOf(common, rect)) {
            zoneMasks[PartialOverlapZone] |= mark;
        }
        return;
    }
    const CZoneSet zones = ZonesAround(other);
    for (int zone = 0; zone < ZoneCount; ++zone) {
        if ((zones & (CZoneSet{1} << zone)) != 0) {
            zoneMasks[zone] |= mark;
        }
    }
}

// The zones of a rectangle that does not meet the block: each edge of the block that lies beyond the rectangle
// rules out the rows or columns on the other side.
CZoneSet CBlockPositionDetector::ZonesAround(const Tsl::CRect& outside) const
{
    const int dx = RoundDiv(std::min(outside.Width(), rect.Width()), ShrinkDivisor);
    const int dy = RoundDiv(std::min(outside.Height(), rect.Height()), ShrinkDivisor);
    const Tsl::CRect shrunk{outside.left + dx, outside.top + dy, outside.right - dx, outside.bottom - dy};
    CZoneSet zones = OutsideZones;
    if (rect.left < shrunk.left || rect.left > shrunk.right) {
        zones = rect.left > shrunk.right ? zones & LeftColumn : zones & ~LeftColumn;
    }
    if (rect.right < shrunk.left || rect.right > shrunk.right) {
        zones = rect.right < shrunk.left ? zones & ~NotRightColumn : zones & ~RightColumn;
    }
    if (rect.top < shrunk.top || rect.top > shrunk.bottom) {
        zones = rect.top > shrunk.bottom ? zones & ~NotTopRow : zones & ~TopRow;
    }
    if (rect.bottom < shrunk.top || rect.bottom > shrunk.bottom) {
        zones = rect.bottom < shrunk.top ? zones & ~NotBottomRow : zones & ~BottomRow;
    }
    return zones;
}

CBlockPositionDetector::CPosition CBlockPositionDetector::MatchPatterns() const
{
    for (int row = 0; row < PatternCount; ++row) {
        bool matches = true;
        for (int zone = 0; zone < ZoneCount && matches; ++zone) {
            const int column = isTop ? zone : MirroredZone[zone];
            matches = (zoneMasks[zone] & ~Patterns[row].allowed[column]) == 0;
        }
        if (matches) {
            return {PatternCount - row, Patterns[row].score};
        }
    }
    return {};
}

} // namespace Lumora
