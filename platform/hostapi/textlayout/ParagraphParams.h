#pragma once

#include "hostapi/image/Color.h"
#include "tessil/Flags.h"
#include "tessil/Rational.h"

#include <cstdint>

namespace TextLayout {

/// The side of the page, whatever the paragraph's direction.
enum class ParagraphAlignment { Left, Center, Right };

/// How lines are stretched to the paragraph's width, if they are.
enum class Justification { None, BetweenWords, Cjk, Thai, Arabic };

struct CLineSpacing {
    /// From baseline to baseline in 1/7200 inch; 0 when unknown.
    int distance = 0;
    /// To the height of the font.
    Tsl::rational ratio = 1;
    /// The distance applies, rather than the ratio.
    bool isExact = false;

    friend bool operator==(const CLineSpacing&, const CLineSpacing&) = default;
};

/// The place of a drop capital. The paragraph knows how many characters it has.
struct CDropCapLayout {
    /// The number of lines beside it; 0 without a drop capital.
    int lineCount = 0;
    /// Both in 1/7200 inch. The offset is how far its baseline lies above that of the last line beside it.
    int distanceToText = 0;
    int verticalOffset = 0;

    friend bool operator==(const CDropCapLayout&, const CDropCapLayout&) = default;
};

/// How far the shading of a paragraph's background reaches beyond its text, in 1/7200 inch.
struct CShadingMargins {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    friend bool operator==(const CShadingMargins&, const CShadingMargins&) = default;
};

/// The layout of a paragraph or of a paragraph style. Lengths are in 1/7200 inch.
struct CParagraphParams {
    ParagraphAlignment alignment = ParagraphAlignment::Left;
    Justification justification = Justification::None;
    bool isRightToLeft = false;

    int leftIndent = 0;
    int rightIndent = 0;
    /// Relative to the indent on the side where the lines start; negative for a hanging one.
    int firstLineIndent = 0;
    int spaceBefore = 0;
    int spaceAfter = 0;
    CLineSpacing lineSpacing;

    Image::CColor backgroundColor;
    CShadingMargins shadingMargins;
    CDropCapLayout dropCap;
    /// For text printed one letter to a box, as on forms: the sides of the boxes that are drawn (1 left, 2 top,
    /// 4 right, 8 bottom) and the number of boxes that a field has; both 0 for ordinary text.
    std::uint32_t boxSides = 0;
    int boxValue = 0;

    friend bool operator==(const CParagraphParams&, const CParagraphParams&) = default;
};

/// The parts of paragraph parameters that can be copied on their own.
enum class ParagraphParamsField : std::uint32_t {
    Alignment = 1 << 0,
    Justification = 1 << 1,
    RightToLeft = 1 << 2,
    /// The left, right and first-line indents.
    Indents = 1 << 3,
    /// The space before and after.
    Spacing = 1 << 4,
    LineSpacing = 1 << 5,
    BackgroundColor = 1 << 6,
    ShadingMargins = 1 << 7,
    DropCap = 1 << 8
};
TSL_DECLARE_FLAGS(ParagraphParamsField);
using ParagraphParamsFields = Tsl::CFlags<ParagraphParamsField>;

constexpr ParagraphParamsFields AllParagraphParamsFields =
    ParagraphParamsField::Alignment | ParagraphParamsField::Justification | ParagraphParamsField::RightToLeft |
    ParagraphParamsField::Indents | ParagraphParamsField::Spacing | ParagraphParamsField::LineSpacing |
    ParagraphParamsField::BackgroundColor | ParagraphParamsField::ShadingMargins | ParagraphParamsField::DropCap;

/// Copies the named parts; the others keep their values.
constexpr void CopyParams(const CParagraphParams& from, CParagraphParams& to, ParagraphParamsFields fields)
{
    if (fields.Has(ParagraphParamsField::Alignment)) {
        to.alignment = from.alignment;
    }
    if (fields.Has(ParagraphParamsField::Justification)) {
        to.justification = from.justification;
    }
    if (fields.Has(ParagraphParamsField::RightToLeft)) {
        to.isRightToLeft = from.isRightToLeft;
    }
    if (fields.Has(ParagraphParamsField::Indents)) {
        to.leftIndent = from.leftIndent;
        to.rightIndent = from.rightIndent;
        to.firstLineIndent = from.firstLineIndent;
    }
    if (fields.Has(ParagraphParamsField::Spacing)) {
        to.spaceBefore = from.spaceBefore;
        to.spaceAfter = from.spaceAfter;
    }
    if (fields.Has(ParagraphParamsField::LineSpacing)) {
        to.lineSpacing = from.lineSpacing;
    }
    if (fields.Has(ParagraphParamsField::BackgroundColor)) {
        to.backgroundColor = from.backgroundColor;
    }
    if (fields.Has(ParagraphParamsField::ShadingMargins)) {
        to.shadingMargins = from.shadingMargins;
    }
    if (fields.Has(ParagraphParamsField::DropCap)) {
        to.dropCap = from.dropCap;
    }
}

} // namespace TextLayout
