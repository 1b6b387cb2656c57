/*
 * Writes a page as indented text, one line for each thing it holds, so that two pages can be
 * compared as strings. DescribePage runs a describer over the image properties, the layout blocks,
 * the named objects, the element store and the page structure, in that order. The methods follow
 * the nesting of the objects and share one output stream and one depth. FirstDifference then finds
 * the first line in which two such descriptions part, and shows it with the lines before it.
 */
#include "tests/support/PageDescription.h"

#include "host/objects/archive/ArchiveAccess.h"
#include "host/objects/blocks/CheckmarkBlock.h"
#include "hostapi/blocks/BarcodeBlock.h"
#include "hostapi/blocks/RasterPictureBlock.h"
#include "hostapi/blocks/SeparatorBlock.h"
#include "hostapi/blocks/TableBlock.h"
#include "hostapi/blocks/TextBlock.h"
#include "hostapi/document/FootnoteGroups.h"
#include "hostapi/document/Outline.h"
#include "hostapi/document/RunningTitles.h"
#include "hostapi/textlayout/ElementStore.h"
#include "hostapi/textlayout/Hyperlink.h"
#include "hostapi/textlayout/PageStructure.h"
#include "hostapi/textlayout/ParagraphStyle.h"
#include "hostapi/textlayout/RecognizedText.h"
#include "hostapi/textlayout/Text.h"
#include "hostapi/textlayout/TextBarcode.h"
#include "hostapi/textlayout/TextPicture.h"
#include "hostapi/textlayout/TextTable.h"
#include "tessil/Archive.h"
#include "tessil/PropertySet.h"
#include "tessil/Registry.h"

#include <sstream>
#include <vector>

namespace TestSupport {

using namespace DocumentProcessing;
using namespace TextLayout;

namespace {

// The number of equal lines that FirstDifference shows before the differing one.
constexpr int LinesBeforeDifference = 6;

// These operators are found by ordinary lookup in the enclosing namespace, so they must stand
// above the class that uses them. The brackets keep rectangles apart when several are written in a
// row, as in "[0 0 10 5][0 5 10 9]".
std::ostream& operator<<(std::ostream& stream, const Tsl::CRect& rect)
{
    return stream << '[' << rect.left << ' ' << rect.top << ' ' << rect.right << ' ' << rect.bottom << ']';
}

std::ostream& operator<<(std::ostream& stream, Tsl::CPoint point)
{
    return stream << '(' << point.x << ' ' << point.y << ')';
}

std::ostream& operator<<(std::ostream& stream, Image::CColor color)
{
    // The base is a lasting state of the stream. Without the return to decimal, all later numbers
    // would come out in hexadecimal.
    return stream << std::hex << color.Value() << std::dec;
}

std::ostream& operator<<(std::ostream& stream, const CBlockId& id)
{
    // The words are written without leading zeros, so the dashes are needed to tell where one
    // ends.
    return stream << std::hex << id.words[0] << '-' << id.words[1] << '-' << id.words[2] << '-' << id.words[3]
                  << std::dec;
}

std::ostream& operator<<(std::ostream& stream, std::u16string_view text)
{
    // The quotes make an empty text and spaces at its ends visible.
    return stream << '"' << Tsl::ToUtf8(text) << '"';
}

std::ostream& operator<<(std::ostream& stream, const Tsl::rational& value)
{
    // The fraction is written exactly, so no rounding can hide a small difference.
    return stream << value.Numerator() << '/' << value.Denominator();
}

// Writes the rectangles in the order in which the region gives them, so the same area cut up
// differently reads as a difference. A region without rectangles writes nothing.
std::ostream& operator<<(std::ostream& stream, const Image::IRegion& region)
{
    for (const Tsl::CRect& rect : region.GetRects()) {
        stream << rect;
    }
    return stream;
}

// Enumerators are written as numbers, so inserting or reordering them changes the descriptions.
// The cast to int also keeps an enumeration based on a character type from printing as a
// character.
template<class Enum>
requires std::is_enum_v<Enum>
int Code(Enum value)
{
    return static_cast<int>(value);
}

template<class Enum>
auto Bits(Tsl::CFlags<Enum> flags)
{
    return flags.Bits();
}

// Holds the text written so far and the depth of the next line. A method that raises the depth
// lowers it again before it returns, so a caller can go on at its own level; a new method must do
// the same, or everything after it shifts.
class CDescriber {
public:
    explicit CDescriber(bool withStyleIds) : withStyleIds(withStyleIds) {}

    // The text starts with a line break, since Line puts the break before a line and not after it.
    std::string Take() { return out.str(); }

    void Page(const Host::CPage& page)
    {
        Line() << "page " << page.GetImageSize().width << 'x' << page.GetImageSize().height << " dpi "
               << page.GetResolution() << " kind " << Code(page.GetKind()) << " photo " << page.IsPhoto()
               << " synthetic " << page.IsSynthetic();
        // Of the image only these properties are written, not the pixels.
        const Image::CPageImage& image = page.GetImage();
        Line() << "image " << Code(image.depth) << ' ' << image.paperColor << ' ' << image.dynamicRange.blackPoint
               << ' ' << image.dynamicRange.whitePoint;
        Line() << "layout corrects " << page.GetLayout().AllowsCorrection();
        Block(page.GetLayout().GetRoot(), 0);
        NamedObjects("layout", page.GetLayout().GetNamedObjects());
        // The store comes before the structure because it writes elements in full, while the
        // streams of the structure name them by type and block id only. A change inside an element
        // therefore shows here first.
        Store(page);
        Structure(page.GetStructure());
        NamedObjects("page", page.GetNamedObjects());
    }

private:
    // Starts a new line, indented by two spaces for each level, and returns the stream for the
    // rest of it. Later writes to `out` continue the same line until Line is called again.
    std::ostream& Line()
    {
        out << '\n' << std::string(static_cast<std::size_t>(depth) * 2, ' ');
        return out;
    }

    void NamedObjects(std::string_view owner, const Tsl::IPropertySet& objects)
    {
        for (const Tsl::CUnicodeString& name : objects.GetNames()) {
            const Tsl::IObject* value = objects.GetValue(name);
            Line() << owner << " object " << name.View();
            ++depth;
            // A null value is taken for an object whose class is absent, and the class name comes
            // from the stored remainder. The remainder is dereferenced, so each name without a
            // value must have one.
            if (value == nullptr) {
                Line() << "absent class " << objects.GetAbsentClassValue(name)->className.View();
            } else if (const auto* block = dynamic_cast<const IBlock*>(value)) {
                // Blocks are tested before registered classes. The other way round, a block of a
                // registered class would be written as bare bytes and not as a readable tree.
                Block(*block, 0);
            } else if (Tsl::HasRegisteredClassName(*value)) {
                Line() << Tsl::GetObjectClassName(*value).View() << ' ';
                // Other registered objects are stored to memory and written byte by byte, so a
                // change in anything they store shows. The conversion to int matters, as a
                // std::uint8_t would print as a character.
                for (const std::uint8_t byte : Tsl::StoreToMemory(*value).bytes) {
                    out << std::hex << int{byte} << std::dec << ' ';
                }
            } else {
                Line() << "unregistered";
            }
            --depth;
        }
    }

    // Writes what all blocks share, then what belongs to the type, then the children one level
    // deeper. The index is the place among the siblings; the root and blocks held as named objects
    // get 0.
    void Block(const IBlock& block, int index)
    {
        Line() << "block " << index << ' ' << block.GetId() << " type " << Code(block.GetType()) << " region "
               << block.GetRegion() << " background " << block.GetBackgroundColor() << " may be background "
               << block.MayBeBackground() << " order " << block.GetOrderNumber();
        ++depth;
        // The static casts rely on GetType telling the true class of the block. A type without a
        // case writes only the common line and its children.
        switch (block.GetType()) {
        case BlockType::Text:
            TextBlock(static_cast<const ITextBlock&>(block));
            break;
        case BlockType::Table:
            Table(static_cast<const ITableBlock&>(block));
            break;
        case BlockType::RasterPicture:
            Line() << "may be inline " << static_cast<const IRasterPictureBlock&>(block).MayBeInline();
            break;
        case BlockType::Separator: {
            const auto& separator = static_cast<const ISeparatorBlock&>(block);
            Line() << "rule " << separator.GetStart() << separator.GetEnd() << " thickness " << separator.GetThickness()
                   << " style " << Code(separator.GetStyle()) << " white " << separator.IsWhite();
            break;
        }
        case BlockType::Barcode:
            for (const CBarcodeChar& character : static_cast<const IBarcodeBlock&>(block).GetDecodedChars()) {
                Line() << "barcode char " << int{character.code} << ' ' << character.confidence << ' '
                       << character.isBinary;
            }
            break;
        case BlockType::Checkmark: {
            const CCheckmark& checkmark = static_cast<const ICheckmarkBlock&>(block).GetCheckmark();
            Line() << "checkmark " << Code(checkmark.shape) << ' ' << checkmark.isChecked << ' ' << checkmark.isInline;
            break;
        }
        default:
            break;
        }
        int childIndex = 0;
        for (const auto& child : block.GetChildren()) {
            Block(*child, childIndex++);
        }
        --depth;
    }

    void TextBlock(const ITextBlock& block)
    {
        const CTextBlockProperties& properties = block.GetProperties();
        Line() << "orientation " << Code(properties.orientation.direction) << ' '
               << Code(properties.orientation.rotation) << ' ' << properties.orientation.isMirrored << " background "
               << Code(properties.background) << " role " << Code(properties.role) << " purposes "
               << Bits(properties.possiblePurposes) << ' ' << Bits(properties.certainPurposes) << " single line "
               << properties.isSingleLine << " locked " << properties.isLocked;
        // The parameters are dereferenced without a test, so each text block that is described
        // must have them.
        const CRecognitionParams& params = *properties.recognitionParams;
        Line() << "recognition " << params.languageName.View() << " print " << Bits(params.printTypes)
               << " handwriting " << Code(params.handwritingStyle) << " variants " << params.savesWordVariants << ' '
               << params.wordVariantCount;
        for (const CRecognitionLanguage& language : params.languages) {
            Line() << "language " << language.id << ' ' << language.name.View() << " marks ";
            for (const char16_t mark : language.openingMarks) {
                // ostream has no output for char16_t in C++20, so the code is written as a number.
                out << int{mark} << ' ';
            }
            // The slash parts opening from closing marks: 171 and 187 are written as "171 / 187".
            // A mark that moves from one list to the other therefore shows.
            out << '/';
            for (const char16_t mark : language.closingMarks) {
                out << ' ' << int{mark};
            }
        }
        Result(block.GetRecognitionResult());
        // An inset has a recognition result of its own, written in the same form as the block's
        // but one level deeper, under the region it covers.
        for (const CInset& inset : block.GetInsets()) {
            Line() << "inset " << *inset.region;
            ++depth;
            Result(inset.result);
            --depth;
        }
    }

    // Writes all variants of each word with all their characters, not just the first variant,
    // nested as line, word and variant.
    void Result(const CRecognitionResult& result)
    {
        Line() << "print type " << Code(result.printType);
        for (const CRecognizedLine& line : result.lines) {
            Line() << "line " << line.id << " continues " << line.continuesPrevious << ' ' << line.isContinued;
            ++depth;
            for (const auto& word : line.words) {
                Line() << "word";
                ++depth;
                for (const CWordVariant& variant : word->variants) {
                    Line() << "variant " << Bits(variant.flags) << ' ' << Code(variant.model) << ' '
                           << Code(variant.status) << ' ' << variant.baseline << ' ' << variant.languageName.View();
                    for (const CRecognizedChar& character : variant.chars) {
                        RecognizedChar(character);
                    }
                }
                --depth;
            }
            --depth;
        }
    }

    void RecognizedChar(const CRecognizedChar& character)
    {
        const CStrokeMeasures& strokes = character.strokes;
        Line() << "char " << int{character.code} << " language " << character.language << " quality "
               << character.quality << " kinds " << Code(character.topKind) << ' ' << Code(character.bottomKind)
               << " flags " << Bits(character.flags) << ' ' << character.rect << ' ' << character.color << ' '
               << character.backgroundColor << " indexes " << character.variantIndex << ' ' << character.glyphIndex;
        // The space at the start sets this line off as a part of the character above it without a
        // change of depth. The same holds for the variants and the PDF run below.
        Line() << " strokes " << strokes.threshold << ' ' << strokes.imageThreshold << ' ' << strokes.exactInkArea
               << ' ' << strokes.exactStemThickness << ' ' << strokes.horizontalSpread << ' ' << strokes.verticalSpread
               << ' ' << int{strokes.serifMeasure} << ' ' << Code(strokes.cjkStyle) << ':';
        for (const CLevelMeasures& level : strokes.levels) {
            out << ' ' << level.threshold << ',' << level.stemThickness << ',' << level.inkArea;
        }
        // Variants and the PDF run are optional, and a character without them has no such line.
        // What they point to is written out for each character, so the text shows their content
        // but not whether two characters share one object.
        if (character.variantsSource) {
            Line() << " variants";
            for (const CCharVariant& variant : character.variantsSource->variants) {
                out << ' ' << int{variant.code} << ',' << variant.quality;
            }
        }
        if (character.pdfRun) {
            PdfRun(*character.pdfRun);
        }
    }

    // Serves the recogniser's characters in the layout and the recognised text of elements alike,
    // so a run reads the same in both places.
    void PdfRun(const CPdfTextRun& run)
    {
        Line() << " pdf run " << run.fontName << ' ' << Bits(run.fontFlags) << ' ' << Code(run.renderMode) << ' '
               << run.color << ' ' << run.size << ' ' << run.spacing << ' ' << run.scaling << ' ' << run.xHeight << ' '
               << run.ascent << ' ' << run.descent << ' ' << run.leading << " glyphs";
        for (const Tsl::CRect& rect : run.glyphRects) {
            out << rect;
        }
    }

    void Table(const ITableBlock& table)
    {
        Line() << "grid";
        for (const int line : table.GetColumnBoundaries()) {
            out << ' ' << line;
        }
        out << " /";
        for (const int line : table.GetRowBoundaries()) {
            out << ' ' << line;
        }
        for (const CTableCell& cell : table.GetCells()) {
            // A cell without a block gets a default block id, so that the line keeps its form.
            Line() << "cell " << cell.gridRect << ' ' << cell.imageRect << " block "
                   << (cell.block != nullptr ? cell.block->GetId() : CBlockId{}) << " sides";
            for (const CCellBorder* side : {&cell.leftBorder, &cell.topBorder, &cell.rightBorder, &cell.bottomBorder}) {
                out << ' ' << side->color << ',' << Code(side->style);
            }
        }
        // Both loops run one step past the last cell, since a grid has one more border line than
        // cells. With 2 rows and 3 columns there are 2 * 4 = 8 vertical and 3 * 3 = 9 horizontal
        // borders. The two tests keep the indexes in range: the last row has horizontal borders
        // only, and the last column vertical ones only.
        for (int row = 0; row <= table.GetRowCount(); ++row) {
            Line() << "borders";
            for (int column = 0; column <= table.GetColumnCount(); ++column) {
                if (row < table.GetRowCount()) {
                    out << ' ' << Code(table.GetVerticalBorder(row, column));
                }
                if (column < table.GetColumnCount()) {
                    out << ' ' << Code(table.GetHorizontalBorder(row, column));
                }
            }
        }
    }

    void Store(const Host::CPage& page)
    {
        const IElementStore& store = page.GetElementStore();
        Line() << "final formatting " << store.HasFinalFormatting();
        // Only the default style is written here. Other styles appear with the paragraphs and
        // characters that use them.
        if (const IStyleCollection* styles = store.GetStyles()) {
            Style(&styles->GetDefaultStyle());
        }
        // The elements are reached through the archive's access to the concrete store, so the page
        // must hold a Host::CElementStore.
        const auto& elements = Host::CArchiveAccess::ElementsOf(Tsl::CheckCast<const Host::CElementStore>(store));
        for (const auto& [id, element] : elements) {
            Line() << "stored " << id;
            ++depth;
            Element(*element);
            --depth;
        }
    }

    // Writes an element with its whole content. A table calls this again for the element of each
    // cell, so tables within tables are written to any depth.
    void Element(const IPageElement& element)
    {
        Line() << "element " << Code(element.GetType()) << ' ' << element.GetBlockId() << " region "
               << element.GetRegion() << " shape " << element.GetShape() << " column " << element.GetColumn();
        ++depth;
        switch (element.GetType()) {
        case PageElementType::Text:
            Text(static_cast<const IText&>(element));
            break;
        case PageElementType::Table:
            TextTable(static_cast<const ITextTable&>(element));
            break;
        case PageElementType::Picture: {
            const auto& picture = static_cast<const ITextPicture&>(element);
            Line() << "picture inline " << picture.IsInline() << ' ' << picture.GetBackgroundColor();
            break;
        }
        case PageElementType::Barcode:
            Text(static_cast<const ITextBarcode&>(element).GetText());
            break;
        }
        --depth;
    }

    void TextTable(const ITextTable& table)
    {
        Line() << "sizes";
        for (const int width : table.GetColumnWidths()) {
            out << ' ' << width;
        }
        out << " /";
        for (const int height : table.GetRowHeights()) {
            out << ' ' << height;
        }
        out << " right to left " << table.IsRightToLeft();
        for (const auto& cell : table.GetCells()) {
            Line() << "cell " << cell->GetGridRect() << ' ' << cell->GetBackgroundColor() << ' '
                   << Code(cell->GetVerticalAlignment());
            // A cell may be empty; then only its own line is written.
            if (const IPageElement* element = cell->GetElement()) {
                ++depth;
                Element(*element);
                --depth;
            }
        }
        // Joins the four values of a border with commas, so that the borders in a line stay apart
        // as groups.
        const auto border = [&](const CTableBorder& value) {
            out << ' ' << Code(value.kind) << ',' << value.width << ',' << value.color << ',' << Code(value.pattern);
        };
        // The same walk over the grid as for a table block: each line holds the borders of one
        // row, vertical and horizontal in turn.
        for (int row = 0; row <= table.GetRowCount(); ++row) {
            Line() << "borders";
            for (int column = 0; column <= table.GetColumnCount(); ++column) {
                if (row < table.GetRowCount()) {
                    border(table.GetVerticalBorder(row, column));
                }
                if (column < table.GetColumnCount()) {
                    border(table.GetHorizontalBorder(row, column));
                }
            }
        }
    }

    // The recognised text comes before the paragraphs, so the recognised index written with a
    // paragraph's character can be looked up in the list above it. The page id is taken from the
    // concrete Host::CText, which the element must be.
    void Text(const IText& text)
    {
        Line() << "text role " << Code(text.GetRole()) << " page "
               << Tsl::CheckCast<const Host::CText>(text).GetPageId();
        RecognizedText(text.GetRecognizedText());
        for (int i = 0; i < text.GetParagraphCount(); ++i) {
            Paragraph(text.GetParagraph(i));
        }
    }

    void RecognizedText(const IRecognizedText& text)
    {
        const CRecognizedTextProperties& properties = text.GetProperties();
        Line() << "recognized " << text.GetBlockId() << ' ' << Code(properties.orientation.direction) << ' '
               << Code(properties.orientation.rotation) << ' ' << properties.orientation.isMirrored << " inverted "
               << properties.isInverted << " print " << Code(properties.printType) << " garbage "
               << properties.garbageScore << ' ' << text.GetChars();
        ++depth;
        // One entry for each recognised character, in order: the n-th "params" line belongs to the
        // n-th character of the quoted text above.
        for (int i = 0; i < text.GetLength(); ++i) {
            RecognizedParams(text.GetParams(i));
        }
        for (int i = 0; i < text.GetLineCount(); ++i) {
            const CRecognizedTextLine& line = text.GetLine(i);
            Line() << "line " << line.start << ' ' << line.length << ' ' << line.rect << ' ' << line.hasGlyphRects;
        }
        --depth;
    }

    void RecognizedParams(const CRecognizedCharParams& params)
    {
        const CRecognizedFontRecord& font = params.font;
        Line() << "params " << Bits(params.flags) << ' ' << int{params.shapedChar} << ' ' << params.language << ' '
               << params.languageName.View() << ' ' << params.rect << ' ' << params.baseline << ' ' << params.color
               << ' ' << params.backgroundColor << ' ' << params.fontSize << " tab " << Code(params.tab.alignment)
               << ',' << Code(params.tab.leader) << ',' << params.tab.leaderCount << ',' << params.tab.stopPosition
               << " font " << font.inkArea << ',' << font.stemThickness << ',' << font.horizontalSpread << ','
               << font.verticalSpread << ',' << int{font.sharpness} << ',' << int{font.imageThreshold} << ','
               << int{font.serifMeasure} << ',' << Code(font.cjkStyle) << ',' << font.binding << " styles "
               << params.fontStyleIndex << ' ' << params.pdfStyleIndex << " place " << params.lineIndex << ' '
               << params.wordIndex << ' ' << params.charIndex << ' ' << params.lineId << ' ' << params.charVariantIndex;
        // Continues the line of the parameters, since CharacterVariants does not start one of its
        // own.
        if (params.charVariants) {
            CharacterVariants(*params.charVariants);
        }
        // The variants of the whole word are written again for each character that refers to them.
        // This makes the text long, but shows a character that refers to the wrong word.
        if (const IWordRecognitionVariants* word = params.wordVariants.Get()) {
            for (int variant = 0; variant < word->GetVariantCount(); ++variant) {
                const std::u16string_view text = word->GetText(variant);
                Line() << " word variant " << text;
                for (int i = 0; i < std::ssize(text); ++i) {
                    out << ' ' << word->GetCharRect(variant, i);
                    if (const ITextCharacterVariants* variants = word->GetCharacterVariants(variant, i)) {
                        CharacterVariants(*variants);
                    }
                }
            }
        }
        if (params.pdfRun) {
            PdfRun(*params.pdfRun);
        }
    }

    // Adds the variants to the current line in braces. Codes 65 and 66 with qualities 90 and 40
    // give " { 65,90 66,40 }".
    void CharacterVariants(const ITextCharacterVariants& variants)
    {
        out << " {";
        for (const CCharVariant& variant : variants.GetVariants()) {
            out << ' ' << int{variant.code} << ',' << variant.quality;
        }
        out << " }";
    }

    // Serves paragraphs and styles alike. Under a paragraph, the line at its own level holds the
    // paragraph's values and the deeper one, below "style", those of the style.
    void ParagraphParams(const CParagraphParams& params)
    {
        Line() << "params " << Code(params.alignment) << ' ' << Code(params.justification) << ' '
               << params.isRightToLeft << " indents " << params.leftIndent << ' ' << params.rightIndent << ' '
               << params.firstLineIndent << " space " << params.spaceBefore << ' ' << params.spaceAfter << " spacing "
               << params.lineSpacing.distance << ' ' << params.lineSpacing.ratio << ' ' << params.lineSpacing.isExact
               << " background " << params.backgroundColor << " drop cap " << params.dropCap.lineCount << ' '
               << params.dropCap.distanceToText << ' ' << params.dropCap.verticalOffset;
    }

    void Font(const IFontFormatting& font)
    {
        // The four switches are written as digits without spaces, in the order italic, underlined,
        // struck out, small capitals: "font 1000" is italic only.
        Line() << "font " << font.IsItalic() << font.IsUnderlined() << font.IsStruckOut() << font.IsSmallCapitals()
               << ' ' << font.GetTextColor() << ' ' << font.GetBackgroundColor();
        // Each slot has its own weight, family, size and spacing, so all three are written, each
        // after a bar.
        for (const FontSlot slot : {FontSlot::Primary, FontSlot::Secondary, FontSlot::Pdf}) {
            out << " | " << font.IsBold(slot) << ' ' << font.GetFamilyName(slot) << ' ' << Code(font.GetFontClass(slot))
                << ' ' << font.GetCjkStyle(slot) << ' ' << font.GetSize(slot) << ' ' << font.GetScaling(slot) << ' '
                << font.GetSpacing(slot);
        }
    }

    // Accepts null, which a paragraph or character without a style passes, and returns before the
    // depth is raised.
    void Style(const IParagraphStyle* style)
    {
        if (style == nullptr) {
            Line() << "no style";
            return;
        }
        // Without the ids, styles that are equal in everything else read the same. This lets pages
        // be compared whose styles were created separately.
        Line() << "style " << style->GetName() << ' ' << (withStyleIds ? Tsl::ToUtf8(style->GetId().ToString()) : "")
               << " kind " << Code(style->GetKind()) << ' ' << style->GetLevel();
        ++depth;
        ParagraphParams(style->GetParams());
        Font(style->GetFontFormatting());
        --depth;
    }

    void Paragraph(const IParagraph& paragraph)
    {
        Line() << "paragraph " << paragraph.GetChars() << " drop cap " << paragraph.GetDropCapLength() << " special "
               << paragraph.IsSpecial();
        ++depth;
        const CListMembership& membership = paragraph.GetListMembership();
        // Only whether there is a list is written, as the address of the instance would differ
        // from run to run.
        Line() << "list " << (membership.instance != nullptr) << ' ' << membership.level;
        for (const int number : membership.numbers) {
            out << ' ' << number;
        }
        ParagraphParams(paragraph.GetParams());
        Style(paragraph.GetStyle());
        for (const CTabStop& stop : paragraph.GetTabStops()) {
            Line() << "tab stop " << Code(stop.alignment) << ' ' << Code(stop.leader) << ' ' << stop.position;
        }
        for (const CTextRange line : paragraph.GetLineRanges()) {
            Line() << "line " << line.start << ' ' << line.length;
        }
        // One parameters object serves all characters of the paragraph. Char has the paragraph
        // fill it for its position before reading from it.
        const auto params = Tsl::CreateObject<ICharParams>(ICharParams::ClassName);
        for (int i = 0; i < paragraph.GetLength(); ++i) {
            Char(paragraph, i, *params);
        }
        for (int i = 0; i < paragraph.GetBookmarkCount(); ++i) {
            const CBookmark& bookmark = paragraph.GetBookmark(i);
            Line() << "bookmark " << bookmark.name.View() << ' ' << bookmark.range.start << ' '
                   << bookmark.range.length;
        }
        --depth;
    }

    void Char(const IParagraph& paragraph, int position, ICharParams& params)
    {
        paragraph.GetCharParams(position, params);
        const CTextMark mark = paragraph.GetTextMark(position);
        Line() << "char " << position << " flags " << Bits(params.GetFlags()) << " language " << params.GetLanguage()
               << ' ' << params.GetLanguageName() << " recognized " << paragraph.GetRecognizedIndex(position) << " tab "
               << paragraph.GetTabOffset(position) << " mark " << Code(mark.kind) << ' ' << mark.name.View() << ' '
               << mark.range.start << ' ' << mark.range.length;
        ++depth;
        Style(params.GetStyle());
        if (const IFontFormatting* font = params.GetFontFormatting()) {
            Font(*font);
        }
        // A hyperlink is written under each character it covers, with the range of the whole link,
        // so a link that gains or loses a character at its end changes the text in several places.
        if (const IHyperlink* hyperlink = paragraph.GetHyperlink(position)) {
            const CTextRange range = paragraph.GetHyperlinkRange(position);
            Line() << "hyperlink " << hyperlink->GetAddress() << ' ' << Code(hyperlink->GetKind()) << ' ' << range.start
                   << ' ' << range.length;
        }
        // The index tells which kind of object it is, and the branches write what belongs to the
        // kind. The last branch takes anything else for a check box: std::get would throw for a
        // further kind, so a new one needs a branch of its own.
        if (const CEmbeddedObject* object = paragraph.GetObject(position)) {
            Line() << "object " << object->index();
            if (const auto* picture = std::get_if<CInlinePicture>(object)) {
                out << ' ' << picture->blockId;
            } else if (const auto* field = std::get_if<CEntryFieldObject>(object)) {
                out << ' ' << Code(field->style) << ' ' << field->width << ' ' << field->offset;
            } else {
                out << ' ' << std::get<CCheckBoxObject>(*object).size;
            }
        }
        --depth;
    }

    // Goes from the page as a whole to its sections, containers, running titles, backgrounds,
    // rules, outline and reading order. Streams refer to elements by block id, so their content
    // must be looked up among the stored elements.
    void Structure(const IPageStructure& structure)
    {
        const CPageMargins margins = structure.GetMargins();
        Line() << "structure " << structure.GetPageRect() << ' ' << Code(structure.GetPageFormat().paperSize) << ' '
               << structure.GetPageFormat().isLandscape << " margins " << margins.left << ' ' << margins.top << ' '
               << margins.right << ' ' << margins.bottom << " content " << structure.GetContentRect() << " breaks "
               << structure.HasPageBreak() << structure.HasColumnBreak() << " right to left "
               << structure.IsRightToLeft() << " right hand " << structure.IsRightHandPage() << ' '
               << structure.GetBackgroundColor() << " label " << structure.GetPageLabel();
        ++depth;
        for (const auto& section : structure.GetSections()) {
            Section(*section);
        }
        for (const auto& container : structure.GetContainers()) {
            Line() << "container " << Code(container->GetKind()) << ' ' << container->GetRect();
            Stream(container->GetStream());
        }
        for (const Tsl::CUnicodeString& name : structure.GetFootnoteNames()) {
            // The footnote found by name is dereferenced, so the structure must know each name
            // that it lists.
            Line() << "footnote name " << name.View() << ' ' << structure.FindFootnote(name)->GetPlacement().column;
        }
        for (const RunningTitleSide side : {RunningTitleSide::Header, RunningTitleSide::Footer}) {
            // A page without a header or footer has no container for it and writes no line.
            if (const IRunningTitleContainer* container = structure.GetRunningTitle(side)) {
                RunningTitle(*container);
            }
        }
        for (const CPageBackground& background : structure.GetBackgrounds()) {
            Line() << "background " << background.color << ' ' << background.blockId << ' ';
            if (background.region) {
                out << *background.region;
            }
        }
        for (const CPageLine& line : structure.GetLines()) {
            Line() << "rule " << line.start << line.end << ' ' << line.isMarked << ' ' << Code(line.kind) << ' '
                   << line.width << ' ' << line.blockId << ' ' << Code(line.style);
        }
        for (const COutlineEntry& entry : structure.GetOutlineEntries()) {
            Line() << "outline " << entry.level << ' ' << entry.title.View() << ' ' << entry.position << ' '
                   << Bits(entry.flags);
            for (const Tsl::CUnicodeString& name : entry.bookmarkNames) {
                out << ' ' << name.View();
            }
        }
        // Written even if no ids follow, so an empty order differs from a description that ends
        // early.
        Line() << "reading order";
        for (const CBlockId& id : structure.GetReadingOrder()) {
            out << ' ' << id;
        }
        --depth;
    }

    // Writes the main column stream first, then the frames and the footnotes, each with a stream
    // of its own.
    void Section(const IPageSection& section)
    {
        const CPageSectionProperties& properties = section.GetProperties();
        const CColumnSettings& settings = section.GetColumnSettings();
        Line() << "section " << section.GetRect() << ' ' << properties.isFirstOnPage << ' ' << properties.spaceAbove
               << ' ' << properties.isRightToLeft << ' ' << properties.isFromHost << ' ' << properties.hasUniformColumns
               << " columns " << settings.isRightToLeft << settings.hasSeparatorAbove << settings.hasSeparators;
        for (const Tsl::CRect& column : section.GetColumns()) {
            out << column;
        }
        ++depth;
        Stream(section.GetColumnStream());
        for (const auto& group : section.GetFrameGroups()) {
            const CFrameGroupProperties& frame = group->GetProperties();
            Line() << "frame group " << frame.referenceName.View() << ' ' << frame.isAfterAnchor << frame.isBetweenTexts
                   << ' ' << frame.anchorOffset << ' ' << frame.sectionOffset << ' ' << frame.anchorColumn << ' '
                   << frame.isOnOddPage << ' ' << Code(frame.placement) << ' ' << frame.hasPicturesOnly << " margins "
                   << frame.margins.left << ' ' << frame.margins.top << ' ' << frame.margins.right << ' '
                   << frame.margins.bottom << ' ' << group->GetRegion();
            // A group shares its placement and margins, while each frame in it has its own look,
            // region and text.
            for (const auto& member : group->GetFrames()) {
                const CFrameLook& look = member->GetLook();
                Line() << " frame " << Bits(look.borderSides) << ' ' << look.backgroundColor << ' '
                       << Code(look.borderStyle) << ' ' << member->GetRegion();
                Stream(member->GetStream());
            }
        }
        for (const auto& footnote : section.GetFootnotes()) {
            const CFootnotePlacement& placement = footnote->GetPlacement();
            // The id of a footnote is written in any case; `withStyleIds` governs the ids of
            // styles only. Descriptions therefore match only if the footnote ids match too.
            Line() << "footnote " << Tsl::ToUtf8(placement.id.ToString()) << ' ' << placement.anchorPoint << ' '
                   << placement.column << ' ' << placement.bounds.left << ' ' << placement.bounds.right << ' '
                   << placement.continuesPrevious << placement.isContinued << " number " << footnote->GetNumber() << ' '
                   << (footnote->GetGroup() != nullptr);
            Stream(footnote->GetStream());
        }
        --depth;
    }

    // Names the elements that the title was made from by type and id, then writes the items it
    // consists of.
    void RunningTitle(const IRunningTitleContainer& container)
    {
        Line() << "running title " << container.GetRect() << ' ' << container.IsInverted() << ' '
               << container.HasSeparator() << ' ' << container.GetSeparatorRect();
        ++depth;
        for (const auto& element : container.GetElements()) {
            Line() << "from " << Code(element->GetType()) << ' ' << element->GetBlockId();
        }
        for (const auto& item : container.GetItems()) {
            Line() << "item " << Code(item->GetType()) << ' ' << item->GetRect() << ' ' << item->GetPicturePage() << ' '
                   << item->GetPictureBlock();
            // Only text items are asked for their text, which is written in full. Other items are
            // described by the picture's page and block.
            if (item->GetType() == RunningTitleItemType::Text) {
                ++depth;
                Text(item->GetText());
                --depth;
            }
        }
        --depth;
    }

    // Lists the elements in the order of the stream, so elements that change places make a
    // difference even if their content is the same.
    void Stream(const IElementStream& stream)
    {
        Line() << "stream " << stream.GetRegion() << ' ' << Code(stream.GetOrientation().direction) << ' '
               << Code(stream.GetOrientation().rotation) << ' ' << stream.GetOrientation().isMirrored;
        for (const auto& element : stream.GetElements()) {
            Line() << "streamed " << Code(element->GetType()) << ' ' << element->GetBlockId();
        }
    }

    std::ostringstream out;
    int depth = 0;
    bool withStyleIds;
};

// The returned views point into `text`, which must outlive them.
std::vector<std::string_view> SplitLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    // The condition includes the end of the text, so "a\n" gives "a" and an empty line, and an
    // empty text gives one empty line. Where no break follows, find returns npos and the minimum
    // takes the rest of the text.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

} // namespace

// Each call uses a new describer, so no text or depth carries over from one page to the next.
std::string DescribePage(const Host::CPage& page, bool withStyleIds)
{
    CDescriber describer(withStyleIds);
    describer.Page(page);
    return describer.Take();
}

// Returns an empty string if the texts are equal. Otherwise only the first differing line is
// reported, since an inserted line would make all lines after it differ as well.
std::string FirstDifference(const std::string& expected, const std::string& found)
{
    const auto expectedLines = SplitLines(expected);
    const auto foundLines = SplitLines(found);
    // Runs to the end of the longer text. Where one text has run out, "(nothing)" stands for its
    // line, so a missing end is reported too.
    for (std::size_t i = 0; i < std::max(expectedLines.size(), foundLines.size()); ++i) {
        const std::string_view one = i < expectedLines.size() ? expectedLines[i] : "(nothing)";
        const std::string_view other = i < foundLines.size() ? foundLines[i] : "(nothing)";
        if (one == other) {
            continue;
        }
        std::string context;
        for (std::size_t before = i > LinesBeforeDifference ? i - LinesBeforeDifference : 0; before < i; ++before) {
            context += std::string(expectedLines[before]) + '\n';
        }
        // The spaces before "found" set both lines under each other, so that the differing column
        // is easy to see.
        return context + "expected: " + std::string(one) + "\n   found: " + std::string(other);
    }
    return {};
}

} // namespace TestSupport
