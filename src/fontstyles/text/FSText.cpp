/*
 * Turns a brief page into the tree of blocks, texts, paragraphs, lines and symbols that font-style
 * work reads. CFSText::Build goes down the page's blocks, BuildBlockText pairs each brief
 * paragraph with the host paragraph of the same index, and CLineBuilder fills the symbols of a
 * line, from recognised parameters where the host has them and from plain ones elsewhere. Measures
 * in pixels become 1/7200 inch by the page's resolution. Parents own their children, which point
 * back with plain pointers. CollectLines comes last, because it flattens the finished tree.
 */
#include "fontstyles/text/FSText.h"

#include "glotta/Unicode.h"
#include "hostapi/textlayout/CharParams.h"
#include "hostapi/textlayout/FontFormatting.h"
#include "hostapi/textlayout/Paragraph.h"
#include "hostapi/textlayout/Text.h"
#include "hostapi/textlayout/Units.h"
#include "pagemodel/BriefDaBlock.h"
#include "pagemodel/BriefLine.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/BriefPageElement.h"
#include "pagemodel/BriefParagraph.h"
#include "pagemodel/BriefText.h"
#include "pagemodel/results/ElementLayout.h"
#include "tessil/Errors.h"
#include "tessil/Registry.h"
#include "util/RectScaling.h"

#include <cmath>

namespace Lumora {

using TextLayout::RecognizedCharFlag;

namespace {

// The glyph classes of the letter binding that the page operation leaves with each character.
constexpr std::uint16_t GlyphClassMask = 0x7FF0;
constexpr std::uint16_t OldStyleDigitClass = 0x20;
constexpr std::uint16_t UppercaseClass = 0x80;

// The measures of a character's ink come in tenths of a pixel.
constexpr int TenthsOfPixelScale = 720;

struct CFlagOfHost {
    RecognizedCharFlag host;
    FSSymbolFlag symbol;
};
// Which flags of the recognised text a symbol keeps.
constexpr CFlagOfHost FlagsOfHost[] = {
    {RecognizedCharFlag::Italic, FSSymbolFlag::Italic},
    {RecognizedCharFlag::Underline, FSSymbolFlag::Underline},
    {RecognizedCharFlag::StrikeOut, FSSymbolFlag::Strikeout},
    {RecognizedCharFlag::Subscript, FSSymbolFlag::ScriptShiftA},
    {RecognizedCharFlag::Superscript, FSSymbolFlag::ScriptShiftB},
    {RecognizedCharFlag::SmallCapital, FSSymbolFlag::SmallCaps},
    {RecognizedCharFlag::SharedRect, FSSymbolFlag::SharedRect},
    {RecognizedCharFlag::Rotated, FSSymbolFlag::Rotated},
    {RecognizedCharFlag::Combined, FSSymbolFlag::Combined},
    {RecognizedCharFlag::Uncertain, FSSymbolFlag::Uncertain},
    {RecognizedCharFlag::Inserted, FSSymbolFlag::Unreliable},
    {RecognizedCharFlag::Inset, FSSymbolFlag::Inset},
    {RecognizedCharFlag::RecognizedWordStart, FSSymbolFlag::RunBreak},
};

struct CFlagOfCharParams {
    TextLayout::CharFlag host;
    FSSymbolFlag symbol;
};
// What a character without recognised parameters takes of its plain ones.
constexpr CFlagOfCharParams FlagsOfCharParams[] = {
    {TextLayout::CharFlag::Subscript, FSSymbolFlag::ScriptShiftA},
    {TextLayout::CharFlag::Superscript, FSSymbolFlag::ScriptShiftB},
    {TextLayout::CharFlag::Rotated, FSSymbolFlag::Rotated},
    {TextLayout::CharFlag::Combined, FSSymbolFlag::Combined},
    {TextLayout::CharFlag::Uncertain, FSSymbolFlag::Uncertain},
};

// In old-style figures these three digits stand only as high as an "x", while the others rise
// above it or hang below the baseline.
bool IsAmbiguousDigit(char16_t code)
{
    return code == u'0' || code == u'1' || code == u'2';
}

// Fills in style flags only: the rectangle, size and metrics keep their defaults, and the symbol
// is marked Unreliable so that it can be told from a measured one. Without font formatting the
// four font flags stay unset as well.
void ReadPlainParams(const TextLayout::IParagraph& paragraph, int position, CFSSymbol& symbol)
{
    symbol.flags |= FSSymbolFlag::Unreliable;
    const auto params = Tsl::CreateObject<TextLayout::ICharParams>(TextLayout::ICharParams::ClassName);
    paragraph.GetCharParams(position, *params);
    for (const auto& [host, flag] : FlagsOfCharParams) {
        symbol.flags.Set(flag, params->GetFlags().Has(host));
    }
    if (const TextLayout::IFontFormatting* font = params->GetFontFormatting()) {
        symbol.flags.Set(FSSymbolFlag::Italic, font->IsItalic());
        symbol.flags.Set(FSSymbolFlag::Underline, font->IsUnderlined());
        symbol.flags.Set(FSSymbolFlag::Strikeout, font->IsStruckOut());
        symbol.flags.Set(FSSymbolFlag::SmallCaps, font->IsSmallCapitals());
    }
}

void ReadMeasures(const TextLayout::CRecognizedCharParams& params, const CBriefText& text, int resolution,
                  CFSSymbol& symbol)
{
    // The recognised rectangle lies in image coordinates, so it is first brought into those of the
    // text and only then scaled from pixels.
    const Tsl::CRect rect = text.GetImageToText().ConvertRect(params.rect);
    symbol.rect = ScaleRectTo7200(rect, resolution);
    const TextLayout::CRecognizedFontRecord& font = params.font;
    const double scale = static_cast<double>(TextLayout::UnitsPerInch) / resolution;
    // The square root turns an area in square pixels into a length, which then scales like any
    // other: an ink area of 400 counts as 20 pixels.
    symbol.size = static_cast<int>(std::lround(std::sqrt(static_cast<double>(font.inkArea)) * scale));
    // A stem of 25 tenths of a pixel at 300 dpi gives 25 * 720 / 300 = 60, that is 2.5 pixels of
    // 24 units each. The division drops the fraction.
    symbol.metricA = font.stemThickness * TenthsOfPixelScale / resolution;
    symbol.metricB = font.horizontalSpread * TenthsOfPixelScale / resolution;
    symbol.metricC = font.verticalSpread * TenthsOfPixelScale / resolution;
    // A zero can come from the record or from the division: one tenth of a pixel at 1200 dpi gives
    // 720 / 1200 = 0. Either way the symbol is marked as lacking a usable measure.
    if (symbol.metricA == 0 || symbol.metricB == 0 || symbol.metricC == 0) {
        symbol.flags |= FSSymbolFlag::Unreliable;
    }
    symbol.blackArea = font.sharpness;
    // Zero in the record stands for no threshold and is replaced by the symbol's own mark for
    // that.
    symbol.binarizationThreshold = font.imageThreshold != 0 ? font.imageThreshold : CFSSymbol::NoThreshold;
    symbol.confidence = font.serifMeasure;
    symbol.heightClass = static_cast<std::uint8_t>(font.cjkStyle);
    TSL_ASSERT(symbol.heightClass < CFSSymbol::HeightClassCount);
    symbol.flags.Clear(FSSymbolFlag::SmallDigit);
    // The masked value is compared as a whole, not tested for a bit: a binding of 0x23 becomes
    // 0x20 and matches, while 0xA3 becomes 0xA0 and does not.
    if (IsAmbiguousDigit(symbol.code) && (font.binding & GlyphClassMask) == OldStyleDigitClass) {
        symbol.flags |= FSSymbolFlag::SmallDigit;
    }
}

// Only adds flags to those already set, so it needs a symbol reset beforehand, with its code
// filled in, because the tests for white space, small capitals and shape all read the code.
void ReadRecognizedParams(const TextLayout::CRecognizedCharParams& params, const CBriefText& text, int resolution,
                          CFSSymbol& symbol)
{
    symbol.flags |= FSSymbolFlag::Recognized;
    for (const auto& [host, flag] : FlagsOfHost) {
        if (params.flags.Has(host)) {
            symbol.flags |= flag;
        }
    }
    // White space has no ink of its own to measure, so its numbers must not count as evidence of a
    // style.
    if (IsFSWhiteSpace(symbol.code)) {
        symbol.flags |= FSSymbolFlag::Unreliable;
    }
    // A lowercase code bound to an uppercase glyph is a small capital, even where the host's own
    // flag does not say so.
    if (Glotta::LettersSets::LowercaseLetters().Has(symbol.code) &&
        (params.font.binding & GlyphClassMask) == UppercaseClass) {
        symbol.flags |= FSSymbolFlag::SmallCaps;
    }
    // The shape comes from the recogniser if it gave one, else from the isolated form of the
    // character, else it is the character itself, so a drawn character does not end up with shape
    // 0.
    symbol.shapedCode = params.shapedChar;
    if (symbol.shapedCode == 0) {
        const char16_t shaped = Glotta::Unicode::GetShapedForm(symbol.code, Glotta::WordPosition::Isolated);
        symbol.shapedCode = shaped != 0 ? shaped : symbol.code;
    }
    ReadMeasures(params, text, resolution, symbol);
    symbol.language = static_cast<std::uint16_t>(params.language);
}

} // namespace

CFSText::CFSText(CFSTextsBatch& batch, int pageIndex, int pageValue)
    : batch(&batch), pageIndex(pageIndex), pageValue(pageValue)
{
}

// Can run once per object: setting briefPage is what makes IsBuilt true, and the assertion stops a
// second call from appending the same blocks again.
void CFSText::Build(const CBriefPage& page)
{
    TSL_ASSERT(!IsBuilt() && page.IsBuiltFromLoadedPage());
    briefPage = &page;
    for (const CBriefDaBlock* block : page.GetBlocks()) {
        BuildBlock(*block);
    }
    CollectLines();
}

// Texts of a table's cells are gathered into one flat list under a single table block, without
// rows or columns. Elements that have no text are passed over.
void CFSText::BuildBlock(const CBriefDaBlock& briefBlock)
{
    auto block = Tsl::MakeOwner<CFSBlock>();
    block->text = this;
    // This is the place among the blocks kept, not among the page's: if a picture comes first and
    // a text second, the text gets index 0.
    block->index = blocks.Size();
    block->briefBlock = &briefBlock;
    const TextLayout::PageElementType type = briefBlock.GetElementType();
    if (type == TextLayout::PageElementType::Text) {
        for (const CBriefPageElement* element : briefBlock.GetElements()) {
            if (CBriefText* text = element->GetText()) {
                BuildBlockText(*block, *text);
            }
        }
    } else if (type == TextLayout::PageElementType::Table) {
        block->kind = CFSBlock::Kind::Table;
        for (const CBriefDaBlock* cell : briefBlock.GetChildren()) {
            // Only text cells are read, so a cell of another type, such as a nested table, leaves
            // no trace in the list.
            if (cell->GetElementType() != TextLayout::PageElementType::Text) {
                continue;
            }
            for (const CBriefPageElement* element : cell->GetElements()) {
                if (CBriefText* text = element->GetText()) {
                    BuildBlockText(*block, *text);
                }
            }
        }
    }
    // Blocks of other types reach this point with no texts and are dropped here, as are text
    // blocks and tables that turned out to have none.
    if (!block->texts.IsEmpty()) {
        blocks.Add(std::move(block));
    }
}

namespace {

// Fills the symbols of the lines of one paragraph. It holds references to the brief text and the
// host paragraph, so it must not outlive them.
class CLineBuilder {
public:
    CLineBuilder(const CBriefText& text, const TextLayout::IParagraph& hostParagraph, int paragraphFirstLetter)
        : text(text),
          hostParagraph(hostParagraph),
          paragraphFirstLetter(paragraphFirstLetter),
          resolution(text.GetPage().GetResolution())
    {
        // The resolution is a divisor in every conversion of measures.
        TSL_ASSERT(resolution >= 1);
    }

    // Makes one symbol for each slot of the brief line, reading its code from the brief text and
    // its parameters from the host paragraph.
    void Build(const CBriefLine& briefLine, CFSLine& line) const
    {
        const int count = briefLine.GetSlotCount();
        const int baseline = ScaleTo7200(briefLine.GetMeanLetterMeasure(), resolution);
        line.symbols.SetSize(count);
        for (int index = 0; index < count; ++index) {
            // Letters are numbered through the whole text, while the host counts from the start of
            // the paragraph. With a paragraph starting at 100 and a line at 120, the slot of index
            // 3 has position 23.
            const int position = briefLine.GetFirstLetter() - paragraphFirstLetter + index;
            // A slot may stand just past the last character of the host paragraph. It has no
            // recognised parameters then and is read through the plain ones.
            TSL_ASSERT(position <= hostParagraph.GetLength());
            CFSSymbol& symbol = line.symbols[index];
            const auto params =
                position < hostParagraph.GetLength() ? hostParagraph.GetRecognizedParams(position) : std::nullopt;
            BuildSymbol(text.GetChars()[briefLine.GetFirstLetter() + index], position, params, symbol);
            // The baseline is one value for the whole line; a symbol without recognised parameters
            // keeps its default instead.
            if (params.has_value()) {
                symbol.baseline = baseline;
            }
            const bool hasStyle = params.has_value() && params->pdfStyleIndex >= 0;
            // Called exactly once per symbol, in order, with NoStyle where there is none, so that
            // the styles stay in step with the symbols.
            line.AddPdfStyle(hasStyle ? static_cast<std::uint32_t>(params->pdfStyleIndex) : CFSPdfStyleRun::NoStyle);
        }
    }

private:
    const CBriefText& text;
    const TextLayout::IParagraph& hostParagraph;
    int paragraphFirstLetter;
    int resolution;

    void BuildSymbol(char16_t code, int position, const std::optional<TextLayout::CRecognizedCharParams>& params,
                     CFSSymbol& symbol) const
    {
        // The readers below mostly add flags, so the symbol has to start from its defaults.
        symbol = {};
        symbol.code = symbol.shapedCode = code;
        if (position < hostParagraph.GetDropCapLength()) {
            symbol.flags |= FSSymbolFlag::DropCap;
        }
        if (!params.has_value()) {
            ReadPlainParams(hostParagraph, position, symbol);
        } else {
            ReadRecognizedParams(*params, text, resolution, symbol);
        }
    }
};

} // namespace

// Indexes are taken from the list size before the new item is added, so they equal its final
// place.
void CFSText::BuildBlockText(CFSBlock& block, CBriefText& briefText)
{
    auto blockText = Tsl::MakeOwner<CFSBlockText>();
    blockText->block = &block;
    blockText->index = block.texts.Size();
    blockText->briefText = &briefText;
    blockText->isColumnsBased = briefText.GetElement().GetLayout().role == ElementRole::ColumnText;
    TSL_ASSERT(briefText.GetHostText() != nullptr);
    for (const CBriefParagraph* briefParagraph : briefText.GetParagraphs()) {
        auto paragraph = Tsl::MakeOwner<CFSParagraph>();
        paragraph->blockText = blockText.Get();
        paragraph->index = blockText->paragraphs.Size();
        paragraph->briefParagraph = briefParagraph;
        // The index fetches the host paragraph below, so a brief paragraph out of step would be
        // paired with the wrong host text.
        TSL_ASSERT(paragraph->index == briefParagraph->GetIndex());
        const TextLayout::IParagraph& hostParagraph = briefText.GetHostText()->GetParagraph(paragraph->index);
        const CLineBuilder builder(briefText, hostParagraph, briefParagraph->GetFirstChar());
        for (int index = 0; index < briefParagraph->GetLineCount(); ++index) {
            const CBriefLine& briefLine = briefParagraph->GetLine(index);
            auto line = Tsl::MakeOwner<CFSLine>();
            line->text = this;
            line->paragraph = paragraph.Get();
            // Counts within the paragraph; text ranges order lines by a separate field, `number`.
            line->index = index;
            TSL_ASSERT(briefLine.GetIndex() - briefParagraph->GetFirstLine() == index);
            line->briefLine = &briefLine;
            builder.Build(briefLine, *line);
            // The length has to be added before the line is moved into the paragraph's list, after
            // which `line` no longer owns it.
            paragraph->length += line->symbols.Size();
            paragraph->lines.Add(std::move(line));
        }
        blockText->paragraphs.Add(std::move(paragraph));
    }
    block.texts.Add(std::move(blockText));
}

// Clears its results first, so a repeated call gives the same lists. The lines are borrowed from
// the paragraphs, and the languages include the default one of symbols that had no recognised
// parameters.
void CFSText::CollectLines()
{
    lines.DeleteAll();
    languages.DeleteAll();
    symbolCount = 0;
    for (const CFSBlock* block : blocks) {
        for (const CFSBlockText* text : block->texts) {
            for (const CFSParagraph* paragraph : text->paragraphs) {
                for (CFSLine* line : paragraph->lines) {
                    lines.Add(line);
                    symbolCount += line->symbols.Size();
                    for (const CFSSymbol& symbol : line->symbols) {
                        languages.Add(symbol.language);
                    }
                }
            }
        }
    }
}

// A no-break space is not among them and so counts as text.
bool IsFSWhiteSpace(char16_t code)
{
    return code == u' ' || code == u'\t' || code == u'\n' || code == u'\u2028';
}

} // namespace Lumora
