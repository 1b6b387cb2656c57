/*
 * Turns a written paragraph into a fixed row of 43 numbers, and a pair of paragraphs into the
 * named values that a model is asked with. Calculate fills the row through a list that only
 * appends, so a value's place comes solely from the order of the calls, and the table of names
 * must keep the same order. The helpers append a fixed number of values whatever the paragraph
 * lacks, or later values would slide under wrong names. The pair then writes both rows and their
 * absolute differences, leaving out of the single rows what means something only in comparison.
 */
#include "paragraphs/overflow/OverflowedParagraphFeatures.h"

#include "glotta/Unicode.h"
#include "hostapi/textlayout/CharParams.h"
#include "hostapi/textlayout/FontFormatting.h"
#include "hostapi/textlayout/Paragraph.h"
#include "hostapi/textlayout/ParagraphStyle.h"
#include "pagemodel/BriefLine.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/BriefPageElement.h"
#include "pagemodel/BriefParagraph.h"
#include "pagemodel/BriefText.h"
#include "paragraphs/overflow/ParagraphEnds.h"
#include "tessil/Errors.h"
#include "tessil/Registry.h"
#include "textmodel/letters/CharacterPredicates.h"

#include <cmath>

namespace Lumora {

namespace {

using TextLayout::FontSlot;

// The index here is also the index into the values, from 0 for the length to 42 for the style.
// PageIndexPosition and StyleIdPosition point at the last two, so a name put in before them must
// move both constants as well as Count, and its value must be added at the same place in
// Calculate.
constexpr std::u16string_view Names[COverflowedParagraphFeatures::Count] = {
    u"OPF_ParagraphLength",
    u"OPF_LineCount",
    u"OPF_HasDropcap",
    u"OPF_HasList",
    u"OPF_ColumnNumber",
    u"OPF_BookmarkCount",
    u"OPF_TextRole",
    u"OPF_Alignment",
    u"OPF_JustifyType",
    u"OPF_IsRTL",
    u"OPF_SpaceBefore",
    u"OPF_SpaceAfter",
    u"OPF_FirstLineIndent",
    u"OPF_LeftIndent",
    u"OPF_RightIndent",
    u"OPF_LineSpacing",
    u"OPF_LineSpacingRatio",
    u"OPF_IsFixedLineSpacing",
    u"OPF_IsTransparentBackground",
    u"OPF_IsBlackBackground",
    u"OPF_IsWhiteBackground",
    u"OPF_IsGrayBackground",
    u"OPF_IsLastCharWordWrap",
    u"OPF_IsLastCharEndOfSentencePunctuator",
    u"OPF_IsFirstCharCapital",
    u"OPF_IsFirstCharAlphanumeric",
    u"OPF_IsFirstCharCjk",
    u"OPF_IsFirstCharDigit",
    u"OPF_FirstCharFontSize",
    u"OPF_FirstCharIsBold",
    u"OPF_FirstCharIsItalic",
    u"OPF_FirstCharIsSmallCaps",
    u"OPF_FirstCharIsUnderlined",
    u"OPF_FirstCharFontFamily",
    u"OPF_LastCharFontSize",
    u"OPF_LastCharIsBold",
    u"OPF_LastCharIsItalic",
    u"OPF_LastCharIsSmallCaps",
    u"OPF_LastCharIsUnderlined",
    u"OPF_LastCharFontFamily",
    u"OPF_LastLineEmptySpace",
    u"OPF_PageIndex",
    u"OPF_ParagraphStyleIdHash",
};

// Stands for a last line's room, a page or a style that cannot be told. Absent words and fonts
// give 0 instead.
constexpr float Missing = -1.0F;

// Lists the features in the order of the names.
class CFeatureList {
public:
    explicit CFeatureList(COverflowedParagraphFeatures& features) : features(features) {}

    template<class Number>
    void Add(Number value)
    {
        // This guards the upper bound of the array; a row that ends too short is caught by the
        // size check in Calculate.
        TSL_ASSERT(count < COverflowedParagraphFeatures::Count);
        features.values[count++] = static_cast<float>(value);
    }
    int Size() const { return count; }

private:
    COverflowedParagraphFeatures& features;
    int count = 0;
};

// Grey where no channel strays far from the others; the darker the colour, the further they may stray.
bool IsGray(std::uint32_t color)
{
    // An undefined colour must not have its bits read as channels.
    if (color == Image::UndefinedColor.Value()) {
        return false;
    }
    constexpr int Levels = 765;
    constexpr int LevelsPerStep = 48;
    constexpr int LeastTolerance = 14;
    const int x = static_cast<int>(color & 0xFF);
    const int y = static_cast<int>((color >> 8) & 0xFF);
    const int z = static_cast<int>((color >> 16) & 0xFF);
    // Equal channels pass at any brightness, since the tolerance is at least 14. Channels 100,
    // 110, 120 give 435 / 48 + 14 = 23 and pass with a spread of 20; 200, 210, 220 give 135 / 48 +
    // 14 = 16 and fail with the same spread.
    const int tolerance = (Levels - x - y - z) / LevelsPerStep + LeastTolerance;
    return std::abs(x - y) < tolerance && std::abs(y - z) < tolerance && std::abs(z - x) < tolerance;
}

// Appends 15 values, from the alignment to the grey background. The enumerations go in as their
// plain numbers, so reordering their members would change what the model sees.
void AddLayout(const TextLayout::IParagraph& paragraph, CFeatureList& list)
{
    const TextLayout::CParagraphParams& params = paragraph.GetParams();
    list.Add(static_cast<int>(params.alignment));
    list.Add(static_cast<int>(params.justification));
    list.Add(params.isRightToLeft);
    list.Add(params.spaceBefore);
    list.Add(params.spaceAfter);
    list.Add(params.firstLineIndent);
    list.Add(params.leftIndent);
    list.Add(params.rightIndent);
    list.Add(params.lineSpacing.distance);
    list.Add(params.lineSpacing.ratio.ToFloat());
    list.Add(params.lineSpacing.isExact);
    const std::uint32_t color = params.backgroundColor.Value();
    list.Add(color == Image::NoColor.Value());
    list.Add(color == Image::BlackColor.Value());
    list.Add(color == Image::WhiteColor.Value());
    list.Add(IsGray(color));
}

void AddTextEnds(const TextLayout::IParagraph& paragraph, CFeatureList& list)
{
    const std::u16string_view lastWord = LastWordOf(paragraph);
    // The emptiness test must come first, since back() of an empty view is undefined.
    list.Add(!lastWord.empty() && IsWordWrapMark(lastWord.back()));
    list.Add(!lastWord.empty() && IsSentenceEnd(lastWord.back()));
    const std::u16string_view firstWord = FirstWordOf(paragraph);
    // The zero character only lets the case be looked up when there is no first word; the tests
    // below check for that again, so all four values are then 0.
    const char16_t first = firstWord.empty() ? u'\0' : firstWord.front();
    const Glotta::TSymbolCase symbolCase = Glotta::Unicode::GetSymbolCase(first);
    list.Add(!firstWord.empty() &&
             (symbolCase == Glotta::TSymbolCase::Upper || symbolCase == Glotta::TSymbolCase::Title));
    list.Add(!firstWord.empty() && IsLetterOrDigit(first));
    list.Add(!firstWord.empty() && IsCjkCharacter(first));
    list.Add(!firstWord.empty() && Glotta::Unicode::GetDigits().Has(first));
}

void AddFont(const TextLayout::IParagraph& paragraph, int position, CFeatureList& list)
{
    const auto params = Tsl::CreateObject<TextLayout::ICharParams>(TextLayout::ICharParams::ClassName);
    // An empty paragraph has no character to ask about, and the parameters then stay as they were
    // created.
    if (0 <= position && position < paragraph.GetLength()) {
        paragraph.GetCharParams(position, *params);
    }
    const TextLayout::IFontFormatting* font = params->GetFontFormatting();
    if (font == nullptr) {
        // Size, bold, italic, small capitals, underline and family, none of which a character without font has.
        constexpr int FontFeatureCount = 6;
        // Without these zeros the values after the font would shift by six places.
        for (int index = 0; index < FontFeatureCount; ++index) {
            list.Add(0);
        }
        return;
    }
    list.Add(font->GetSize(FontSlot::All));
    list.Add(font->IsBold(FontSlot::All));
    list.Add(font->IsItalic());
    list.Add(font->IsSmallCapitals());
    list.Add(font->IsUnderlined());
    list.Add(static_cast<int>(font->GetFontClass(FontSlot::All)));
}

// How far the last line stops short of the element's side where lines end.
float LastLineRoom(const TextLayout::IParagraph& paragraph, const CBriefParagraph* briefParagraph)
{
    if (briefParagraph == nullptr || briefParagraph->GetLineCount() == 0) {
        return Missing;
    }
    // An element from 100 to 900 whose last line ends at 650 leaves 250; right to left, a line
    // that begins at 300 leaves 200. The result is not clamped, so letters that reach past the
    // element give a negative number.
    const Tsl::CRect& line = briefParagraph->GetLine(briefParagraph->GetLineCount() - 1).GetLetterRect();
    const Tsl::CRect& element = briefParagraph->GetText().GetElement().GetRect();
    return static_cast<float>(paragraph.GetParams().isRightToLeft ? line.left - element.left
                                                                  : element.right - line.right);
}

float StyleIdOf(const TextLayout::IParagraph& paragraph)
{
    const TextLayout::IParagraphStyle* style = paragraph.GetStyle();
    if (style == nullptr) {
        return Missing;
    }
    // The first part of the identifier is read as a signed number, so 0xFFFFFFF0 becomes -16.
    return static_cast<float>(static_cast<std::int32_t>(style->GetId().data1));
}

} // namespace

COverflowedParagraphFeatures COverflowedParagraphFeatures::Calculate(const TextLayout::IParagraph& paragraph,
                                                                     const CBriefParagraph* briefParagraph)
{
    COverflowedParagraphFeatures features;
    CFeatureList list(features);
    const TextLayout::CListMembership& membership = paragraph.GetListMembership();
    list.Add(paragraph.GetLength());
    list.Add(paragraph.GetLineCount());
    list.Add(paragraph.GetDropCapLength() > 0);
    // One is added so that an item of level 0 gives 1 and stays distinct from a paragraph outside
    // any list, which gives 0.
    list.Add(membership.IsListItem() ? membership.level + 1 : 0);
    list.Add(paragraph.GetColumn(0));
    list.Add(paragraph.GetBookmarkCount());
    list.Add(static_cast<int>(paragraph.GetTextRole()));
    AddLayout(paragraph, list);
    AddTextEnds(paragraph, list);
    AddFont(paragraph, 0, list);
    AddFont(paragraph, LastCharOf(paragraph), list);
    list.Add(LastLineRoom(paragraph, briefParagraph));
    // Without a brief paragraph the page is as unknown as the room of the last line.
    list.Add(briefParagraph != nullptr ? static_cast<float>(briefParagraph->GetText().GetPage().GetPageIndex())
                                       : Missing);
    list.Add(StyleIdOf(paragraph));
    TSL_ASSERT(list.Size() == Count);
    return features;
}

std::u16string_view COverflowedParagraphFeatures::GetFeatureName(int index)
{
    TSL_ASSERT(0 <= index && index < Count);
    return Names[index];
}

void COverflowedParagraphFeatures::WriteFeatures(const CFeatureWriter& features) const
{
    for (int index = 0; index < Count; ++index) {
        features.Add(Names[index], values[index]);
    }
}

namespace {

// Where one paragraph stands in the batch, and the random bits of its style's identifier, say nothing of itself; how
// far apart the two stand, and whether they share a style, do.
bool IsOwnFeature(int index)
{
    return index != COverflowedParagraphFeatures::PageIndexPosition &&
           index != COverflowedParagraphFeatures::StyleIdPosition;
}

void WriteOwnFeatures(const COverflowedParagraphFeatures& paragraph, const CFeatureWriter& features)
{
    for (int index = 0; index < COverflowedParagraphFeatures::Count; ++index) {
        if (IsOwnFeature(index)) {
            features.Add(Names[index], paragraph.values[index]);
        }
    }
}

} // namespace

// Writes 41 + 41 + 43 = 125 values: each paragraph without its page and style, then the
// differences of all features. The suffixes keep the three groups apart, since they share the same
// names.
void COverflowedParagraphPairFeatures::WriteFeatures(const CFeatureWriter& features) const
{
    WriteOwnFeatures(first, features.WithSuffix(u"_FirstParagraph"));
    WriteOwnFeatures(second, features.WithSuffix(u"_SecondParagraph"));
    const CFeatureWriter difference = features.WithSuffix(u"_DifferenceParagraph");
    for (int index = 0; index < COverflowedParagraphFeatures::Count; ++index) {
        // A missing value takes part as -1: two missing ones differ by 0, a missing one and 500 by
        // 501. The absolute value drops which of the two was larger.
        difference.Add(Names[index], std::abs(first.values[index] - second.values[index]));
    }
}

} // namespace Lumora
