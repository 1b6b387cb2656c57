/*
 * Stores and loads the elements of a page with what they hold: texts, tables, pictures, barcodes,
 * recognized characters, paragraphs, styles and hyperlinks. SerializeElement makes or stores an
 * element and passes a text on to SerializeText, which handles the recognized text first and the
 * paragraphs after it, because their characters refer to recognized ones by index. Many methods
 * serve both directions; where storing and loading are separate methods, the two must keep the
 * same order of fields. Elements, recognized texts, variants, styles and hyperlinks go through
 * member tables that take one callback to make an object and another to pass its content. With a
 * document present, styles and list instances are stored as numbers that the document resolves.
 */
#include "host/objects/archive/ArchiveAccess.h"
#include "host/objects/archive/PageArchiver.h"
#include "host/objects/archive/ValueArchive.h"
#include "host/objects/elements/TextBarcode.h"
#include "host/objects/elements/TextPicture.h"
#include "host/objects/elements/TextTable.h"
#include "host/objects/text/Hyperlink.h"
#include "host/objects/text/ParagraphStyle.h"

#include <vector>

namespace Host {

using namespace TextLayout;
using namespace Archive;
using DocumentProcessing::CBlockId;

namespace {

// What may differ from one character of a paragraph to the next; the rest is as it was for the one before.
enum class CharChange : std::uint8_t { Attributes = 0x1, Mark = 0x2, Hyperlink = 0x4, Object = 0x8 };

// Stands for a mark of kind None whatever name it carries, so that two such marks compare as equal
// and no change is stored between them.
const CMarkLabel NoMark;

// Nothing follows this kind. The three values are part of the stored format and must keep their
// numbers.
constexpr int StyleNone = 0;
// The style's number follows, so loading needs the document's objects.
constexpr int StyleOfDocument = 1;
// The style follows with its content, and no document is needed.
constexpr int StyleOfItsOwn = 2;

// A range check from Body to HeadingNumbering would let through a number in between that names no
// kind, so the kinds are listed. A kind that is missing from the list can be neither stored nor
// loaded.
bool IsStyleKind(ParagraphStyleKind kind)
{
    using enum ParagraphStyleKind;
    for (const ParagraphStyleKind known : {Body, Heading, TableCaption, PictureCaption, ContentsEntry, Footnote,
                                           RunningTitle, OtherText, Barcode, HeadingNumbering}) {
        if (kind == known) {
            return true;
        }
    }
    return false;
}

void SerializeBlockId(Tsl::CArchive& archive, CBlockId& id)
{
    for (std::uint32_t& word : id.words) {
        archive.Serialize(word);
    }
}

// The region is known here only by its interface, so it is copied into a CRegion, which can
// serialize itself. LoadElementContent reads it back with a CRegion too.
void StoreRegion(Tsl::CArchive& archive, const Image::IRegion& region)
{
    CRegion copy;
    copy.Assign(region);
    copy.Serialize(archive);
}

} // namespace

// Paragraphs and paragraph styles both store their parameters through this method, so a change of
// order or fields affects the two of them.
void CPageArchiver::SerializeParagraphParams(Tsl::CArchive& archive, CParagraphParams& params)
{
    SerializeEnum(archive, params.alignment, ParagraphAlignment::Left, ParagraphAlignment::Right);
    SerializeEnum(archive, params.justification, Justification::None, Justification::Arabic);
    archive.Serialize(params.isRightToLeft);
    // The order of the nine pointers is the stored order; a new length added in the middle would
    // shift those after it.
    for (int* length : {&params.leftIndent, &params.rightIndent, &params.firstLineIndent, &params.spaceBefore,
                        &params.spaceAfter, &params.lineSpacing.distance, &params.dropCap.lineCount,
                        &params.dropCap.distanceToText, &params.dropCap.verticalOffset}) {
        archive.Serialize(*length);
    }
    archive.Serialize(params.lineSpacing.ratio);
    archive.Serialize(params.lineSpacing.isExact);
    SerializeColor(archive, params.backgroundColor);
    CShadingMargins& shading = params.shadingMargins;
    // The box value rides along with the four shading sides although it belongs to the parameters
    // themselves.
    for (int* side : {&shading.left, &shading.top, &shading.right, &shading.bottom, &params.boxValue}) {
        archive.Serialize(*side);
    }
    archive.Serialize(params.boxSides);
}

namespace {

void SerializeTabStop(Tsl::CArchive& archive, CTabStop& stop)
{
    SerializeEnum(archive, stop.alignment, TabAlignment::Start, TabAlignment::Center);
    SerializeEnum(archive, stop.leader, TabLeader::None, TabLeader::Underscores);
    archive.Serialize(stop.position);
}

void SerializeMark(Tsl::CArchive& archive, CMarkLabel& mark)
{
    SerializeEnum(archive, mark.kind, TextMarkKind::None, TextMarkKind::ContentsPageNumber);
    archive.Serialize(mark.name);
}

// The place of the object's type in the variant is stored as its kind: 0 for an inline picture, 1
// for an entry field, 2 for a check box. Reordering the variant's types would change the meaning
// of stored numbers.
void SerializeObject(Tsl::CArchive& archive, CEmbeddedObject& object)
{
    int kind = static_cast<int>(object.index());
    archive.SerializeSmallValue(kind);
    // Refuses a kind outside the variant before the choice below, which would take any number
    // other than 0 and 1 for a check box.
    archive.Check(0 <= kind && kind < static_cast<int>(std::variant_size_v<CEmbeddedObject>));
    if (archive.IsLoading()) {
        // The variant must hold the right type before it is filled, since the branches below
        // choose by what it holds. A new type needs a case both here and there.
        object = kind == 0   ? CEmbeddedObject(CInlinePicture{})
                 : kind == 1 ? CEmbeddedObject(CEntryFieldObject{})
                             : CEmbeddedObject(CCheckBoxObject{});
    }
    if (auto* picture = std::get_if<CInlinePicture>(&object)) {
        // An inline picture is stored as its block id only; the picture itself is not part of the
        // paragraph.
        SerializeBlockId(archive, picture->blockId);
    } else if (auto* field = std::get_if<CEntryFieldObject>(&object)) {
        SerializeEnum(archive, field->style, EntryFieldStyle::Solid, EntryFieldStyle::Dotted);
        archive.Serialize(field->width);
        archive.Serialize(field->offset);
    } else {
        archive.Serialize(std::get<CCheckBoxObject>(object).size);
    }
}

void SerializeTableBorder(Tsl::CArchive& archive, CTableBorder& border)
{
    SerializeEnum(archive, border.kind, TableBorderKind::Absent, TableBorderKind::Visible);
    archive.Serialize(border.width);
    SerializeColor(archive, border.color);
    SerializeEnum(archive, border.pattern, TableBorderPattern::Unknown, TableBorderPattern::Dotted);
}

void SerializeRole(Tsl::CArchive& archive, TextRole& role)
{
    SerializeEnum(archive, role, TextRole::Column, TextRole::Artefact);
    // The bounds alone are not enough for roles: the numbers 5 and 6 are refused too, both when
    // storing and when loading.
    archive.Check(role != static_cast<TextRole>(5) && role != static_cast<TextRole>(6));
}

} // namespace

// The first callback makes an element when loading and has to read its type and block id to do so.
// When storing, StoreElementContent writes these two at its start, which is why LoadElementContent
// begins only after them.
void CPageArchiver::SerializeElement(Tsl::CPtr<IPageElement>& element)
{
    elements.Serialize(
        archive, element,
        [&] {
            PageElementType type{};
            SerializeEnum(archive, type, PageElementType::Text, PageElementType::Barcode);
            CBlockId id;
            SerializeBlockId(archive, id);
            // Elements are found and reused by their block id, so a null one is refused.
            archive.Check(!id.IsNull());
            return CreateElement(type, id);
        },
        [&](Tsl::CArchive&, IPageElement& content) {
            if (archive.IsStoring()) {
                StoreElementContent(content);
            } else {
                LoadElementContent(content);
            }
        });
}

// The type and block id written first are read by the callback in SerializeElement that makes the
// element. What comes after them must match LoadElementContent step by step.
void CPageArchiver::StoreElementContent(IPageElement& element)
{
    PageElementType type = element.GetType();
    CBlockId id = element.GetBlockId();
    SerializeEnum(archive, type, PageElementType::Text, PageElementType::Barcode);
    SerializeBlockId(archive, id);
    StoreRegion(archive, element.GetRegion());
    StoreRegion(archive, element.GetShape());
    archive.Write(element.GetColumn());
    switch (type) {
    case PageElementType::Text:
        SerializeText(Tsl::CheckCast<CText>(element));
        break;
    case PageElementType::Table:
        SerializeTable(Tsl::CheckCast<CTextTable>(element));
        break;
    case PageElementType::Picture: {
        // Only the inline flag and the background colour belong to the picture's own content here.
        auto& picture = Tsl::CheckCast<CTextPicture>(element);
        bool isInline = picture.IsInline();
        Image::CColor color = picture.GetBackgroundColor();
        archive.Serialize(isInline);
        SerializeColor(archive, color);
        break;
    }
    case PageElementType::Barcode:
        // The barcode's text is written without a type or block id of its own, because a new
        // barcode already has a text to load into.
        SerializeText(Tsl::CheckCast<CText>(Tsl::CheckCast<CTextBarcode>(element).GetText()));
        break;
    }
}

// Gives back an element already known under the id, if there is one of the same type, and
// otherwise makes an empty one. A reused element is then filled in place by LoadElementContent, so
// those who hold it see the loaded content.
Tsl::CPtr<IPageElement> CPageArchiver::CreateElement(PageElementType type, const CBlockId& id) const
{
    if (reusedElements != nullptr) {
        const auto found = reusedElements->find(id);
        // The type must agree as well: if the id belongs to a table and the archive has a text, a
        // new text is made, since the content could not be loaded into the table.
        if (found != reusedElements->end() && found->second->GetType() == type) {
            return found->second;
        }
    }
    // Stays null for a type without a case below. The caller has checked the type's range, so a
    // new element type needs its case here.
    Tsl::CPtr<IPageElement> element;
    switch (type) {
    case PageElementType::Text:
        element = Tsl::MakeObject<CText>(id);
        break;
    case PageElementType::Table:
        element = Tsl::MakeObject<CTextTable>(id);
        break;
    case PageElementType::Picture:
        element = Tsl::MakeObject<CTextPicture>(id);
        break;
    case PageElementType::Barcode:
        element = Tsl::MakeObject<CTextBarcode>(id);
        break;
    }
    return element;
}

// Reads what StoreElementContent writes after the type and block id. The element comes from
// CreateElement and may hold older content, which the setters and the methods called here replace.
void CPageArchiver::LoadElementContent(IPageElement& element)
{
    // One region object serves for two reads, so the first result is handed to the element before
    // the second read overwrites it.
    CRegion region;
    region.Serialize(archive);
    element.SetRegion(region);
    region.Serialize(archive);
    element.SetShape(region);
    element.SetColumn(archive.Read<int>());
    // The element's own type can be trusted to match the archive, because CreateElement never
    // returns a reused element of another type.
    switch (element.GetType()) {
    case PageElementType::Text:
        SerializeText(Tsl::CheckCast<CText>(element));
        break;
    case PageElementType::Table:
        SerializeTable(Tsl::CheckCast<CTextTable>(element));
        break;
    case PageElementType::Picture: {
        auto& picture = Tsl::CheckCast<CTextPicture>(element);
        picture.SetInline(archive.ReadBool());
        Image::CColor color;
        SerializeColor(archive, color);
        picture.SetBackgroundColor(color);
        break;
    }
    case PageElementType::Barcode:
        SerializeText(Tsl::CheckCast<CText>(Tsl::CheckCast<CTextBarcode>(element).GetText()));
        break;
    }
}

// The grid goes first, since cells are checked against it and the number of borders follows from
// it. Cells, borders and the direction come after.
void CPageArchiver::SerializeTable(CTextTable& table)
{
    std::vector<int> widths(table.GetColumnWidths().begin(), table.GetColumnWidths().end());
    std::vector<int> heights(table.GetRowHeights().begin(), table.GetRowHeights().end());
    SerializeEach(archive, widths, [&](int& width) { archive.Serialize(width); });
    SerializeEach(archive, heights, [&](int& height) { archive.Serialize(height); });
    const int columnCount = static_cast<int>(widths.size());
    const int rowCount = static_cast<int>(heights.size());
    // Counts the squares with one more row and column than the grid has, as boundaries outnumber
    // cells: 3 columns and 2 rows give 4 * 3 = 12. The product is taken in 64 bits so that it
    // cannot overflow, and the table gets the grid only after the check.
    archive.Check(std::int64_t{columnCount + 1} * (rowCount + 1) <= MaxTableSquares);
    if (archive.IsLoading()) {
        table.SetGrid(widths, heights);
    }

    const int cellCount = archive.SerializeSmallCount(static_cast<int>(table.GetCells().size()), sizeof(Tsl::CRect));
    for (int i = 0; i < cellCount; ++i) {
        // Null while loading until the rectangle has been read, because AddCell needs it.
        ITextTableCell* cell = archive.IsStoring() ? table.GetCells()[i].Get() : nullptr;
        Tsl::CRect grid = cell != nullptr ? cell->GetGridRect() : Tsl::CRect{};
        archive.Serialize(grid);
        if (archive.IsLoading()) {
            // Right and bottom lie just past the cell, so they may equal the counts: in a grid of
            // 3 columns, a cell over the last two has left 1 and right 3.
            archive.Check(!grid.IsEmpty() && grid.left >= 0 && grid.top >= 0 && grid.right <= columnCount &&
                          grid.bottom <= rowCount);
            // Each square the new cell would cover must still be free, so overlapping cells are
            // refused before the cell is added.
            for (int row = grid.top; row < grid.bottom; ++row) {
                for (int column = grid.left; column < grid.right; ++column) {
                    archive.Check(table.FindCell(row, column) == nullptr);
                }
            }
            cell = &table.AddCell(grid);
        }
        Tsl::CPtr<IPageElement> element = cell->GetElement();
        Image::CColor color = cell->GetBackgroundColor();
        VerticalAlignment alignment = cell->GetVerticalAlignment();
        // The element is stored with its content, not as a reference into the page's store. No
        // check for null follows, unlike in a stream.
        SerializeElement(element);
        SerializeColor(archive, color);
        SerializeEnum(archive, alignment, VerticalAlignment::Top, VerticalAlignment::Bottom);
        if (archive.IsLoading()) {
            cell->SetElement(element.Get());
            cell->SetBackgroundColor(color);
            cell->SetVerticalAlignment(alignment);
        }
    }

    // The number of borders is not stored, since the grid gives it. With 3 columns and 2 rows
    // there are 2 * 4 = 8 vertical pieces here and 3 * 3 = 9 horizontal ones in the next loop.
    for (int row = 0; row < rowCount; ++row) {
        for (int boundary = 0; boundary <= columnCount; ++boundary) {
            CTableBorder border = table.GetVerticalBorder(row, boundary);
            SerializeTableBorder(archive, border);
            table.SetVerticalBorder(row, boundary, border);
        }
    }
    for (int boundary = 0; boundary <= rowCount; ++boundary) {
        for (int column = 0; column < columnCount; ++column) {
            CTableBorder border = table.GetHorizontalBorder(boundary, column);
            SerializeTableBorder(archive, border);
            table.SetHorizontalBorder(boundary, column, border);
        }
    }
    bool isRightToLeft = table.IsRightToLeft();
    archive.Serialize(isRightToLeft);
    table.SetRightToLeft(isRightToLeft);
}

// Also fills the texts of barcodes and running titles, which are not stored as elements of their
// own. The recognized text must precede the paragraphs, since LoadParagraph checks its indexes
// against the recognized length.
void CPageArchiver::SerializeText(CText& text)
{
    TextRole role = text.GetRole();
    SerializeRole(archive, role);
    text.SetRole(role);
    DocumentProcessing::PageId pageId = text.GetPageId();
    archive.Serialize(pageId);
    text.SetPageId(pageId);

    // A reference to the pointer inside the text, so loading puts the recognized text straight
    // into its place.
    Tsl::CPtr<CRecognizedText>& recognized = CArchiveAccess::RecognizedTextOf(text);
    recognizedTexts.Serialize(
        archive, recognized,
        [&] {
            // Read here because the object is made from it; SerializeRecognizedText writes it at
            // the same place when storing.
            CBlockId id;
            SerializeBlockId(archive, id);
            return Tsl::MakeObject<CRecognizedText>(id);
        },
        [&](Tsl::CArchive&, CRecognizedText& content) { SerializeRecognizedText(content); });
    // A text always needs a recognized text, even if it has no characters; this is refused in both
    // directions.
    archive.Check(recognized != nullptr);

    const int count = archive.SerializeSmallCount(text.GetParagraphCount());
    // A reused text may still hold its old paragraphs, and the loop below adds to what is there.
    if (archive.IsLoading()) {
        text.Clear();
    }
    for (int i = 0; i < count; ++i) {
        if (archive.IsStoring()) {
            StoreParagraph(Tsl::CheckCast<CParagraph>(text.GetParagraph(i)));
        } else {
            LoadParagraph(Tsl::CheckCast<CParagraph>(text.AddParagraph()));
        }
    }
}

void CPageArchiver::SerializeRecognizedText(CRecognizedText& text)
{
    // Written only when storing. When loading, the callback in SerializeText has already read the
    // id to make the object, and reading it again would shift everything after it.
    if (archive.IsStoring()) {
        CBlockId id = text.GetBlockId();
        SerializeBlockId(archive, id);
    }
    CRecognizedTextProperties properties = text.GetProperties();
    SerializeEnum(archive, properties.orientation.direction, DocumentProcessing::WritingDirection::NoText,
                  DocumentProcessing::WritingDirection::Vertical);
    SerializeEnum(archive, properties.orientation.rotation, DocumentProcessing::Rotation::Unknown,
                  DocumentProcessing::Rotation::HalfTurn);
    archive.Serialize(properties.orientation.isMirrored);
    archive.Serialize(properties.isInverted);
    auto printType = static_cast<std::uint32_t>(properties.printType);
    archive.Serialize(printType);
    properties.printType = static_cast<DocumentProcessing::PrintType>(printType);
    archive.Serialize(properties.garbageScore);
    text.SetProperties(properties);

    // Both are references into the text itself. When loading, the text has just been made, so its
    // parameter list is empty and entry i comes to belong to character i.
    Tsl::CUnicodeString& chars = CArchiveAccess::CharsOf(text);
    CPackedCharParamsList& packed = CArchiveAccess::ParamsOf(text);
    archive.Serialize(chars);
    // The number of entries is not stored: there is one for each character.
    for (int i = 0; i < chars.Length(); ++i) {
        if (archive.IsStoring()) {
            // The first character has nothing before it to share with, and the test of i keeps the
            // entry before from being asked for.
            StoreRecognizedParams(packed[i], i > 0 && packed[i].HasSameRestAs(packed[i - 1]));
        } else {
            // The entry before is found after the new one is added, so that neither moves while they are read.
            CPackedCharParams& loaded = packed.Append();
            LoadRecognizedParams(loaded, i > 0 ? &packed[i - 1] : nullptr);
        }
    }

    Tsl::CArray<CArchiveAccess::CRecognizedLine>& lines = CArchiveAccess::LinesOf(text);
    // Where the next line has to start. For the characters a, b, line feed, c, d, the first line
    // has start 0 and length 3 and moves this to 3; the second has start 3 and length 2 and moves
    // it to 5, the end of the text, so it may do without a line feed.
    int end = 0;
    SerializeEach(archive, lines, [&](CArchiveAccess::CRecognizedLine& line) {
        archive.Serialize(line.start);
        archive.Serialize(line.length);
        archive.Serialize(line.rect);
        archive.Serialize(line.hasGlyphRects);
        archive.Serialize(line.isRectSet);
        // Lines follow each other without gaps, and only the last may lack its break.
        archive.Check(line.start == end && line.length > 0 && line.length <= chars.Length() - line.start);
        end = line.start + line.length;
        // Leaves out the line's last character, the one place where a line feed may stand. The
        // length has been checked to be above zero, so subtracting one is possible.
        const std::u16string_view content = chars.View().substr(line.start, line.length - 1);
        archive.Check(content.find(LineFeedChar) == std::u16string_view::npos);
        archive.Check(chars[end - 1] == LineFeedChar || end == chars.Length());
    });
    // Characters after the last line are refused. A text without characters passes with no lines,
    // as both sides are then zero.
    archive.Check(end == chars.Length());
}

// The fields that change from one character to the next are a record of their own, written and read at once.
namespace {

// Whether the rest is shared, the flags, the presentation form, the box, the baseline, the colour, the font size, the
// font record and the places in the word.
constexpr std::size_t OwnFieldsBytes = 1 + 4 + 2 + 4 * Compact::MaxBytes + Compact::MaxBytes + 4 + Compact::MaxBytes +
                                       4 * Compact::MaxBytes + 3 + 5 + 2 + 2 * Compact::MaxBytes;
// The background colour, the tab, the font style indexes, the places in the block's result and the variant's index.
constexpr std::size_t RestBytes = 4 + 5 + 5 + 2 + 6 * 4;

} // namespace

// Writes the character's own fields as one record, then its word variants, and the rest only if it
// differs from that of the character before. LoadRecognizedParams must read the same fields in the
// same order and with matching widths.
void CPageArchiver::StoreRecognizedParams(const CPackedCharParams& params, bool sharesRest)
{
    const CPackedCharParams::COwnFields& own = params.Own();
    // The sizes counted by hand in OwnFieldsBytes rest on these three types; a change of one of
    // them stops the build here.
    static_assert(sizeof(own.flags.Bits()) == 4 && sizeof(own.shapedChar) == 2 && sizeof(own.font.binding) == 2);
    CRecordWriter<OwnFieldsBytes> ownRecord;
    ownRecord.WriteBool(sharesRest);
    ownRecord.Write(own.flags.Bits());
    ownRecord.Write(own.shapedChar);
    WriteCompactRect(ownRecord, own.rect);
    ownRecord.WriteCompact(own.baseline);
    ownRecord.Write(own.color.Value());
    ownRecord.WriteCompact(own.fontSize);
    const CRecognizedFontRecord& font = own.font;
    ownRecord.WriteCompact(font.inkArea);
    ownRecord.WriteCompact(font.stemThickness);
    ownRecord.WriteCompact(font.horizontalSpread);
    ownRecord.WriteCompact(font.verticalSpread);
    ownRecord.Write(font.sharpness);
    ownRecord.Write(font.imageThreshold);
    ownRecord.Write(font.serifMeasure);
    ownRecord.WriteSmallValue(static_cast<int>(font.cjkStyle));
    ownRecord.Write(font.binding);
    ownRecord.WriteCompact(own.wordIndex);
    ownRecord.WriteCompact(own.charIndex);
    // The record must be in the archive before the variants, which are written to the archive
    // directly.
    ownRecord.WriteTo(archive);
    Tsl::CPtr<const IWordRecognitionVariants> wordVariants = own.wordVariants;
    SerializeWordVariants(wordVariants);
    // Nothing more follows for this character. In a run of four characters with the same rest, the
    // first carries it and the other three end here.
    if (sharesRest) {
        return;
    }
    const CRecognizedCharParams& shared = params.Rest();
    // The language and its name stay outside the record, whose size is bounded at build time,
    // while a name may have any length.
    archive.Write(shared.language);
    Tsl::CUnicodeString languageName = shared.languageName;
    archive.Serialize(languageName);
    // The bound adds up to 40 bytes: 4 for the colour, up to 5 each for alignment and leader, 2
    // for the leader count and 24 for the six integers below.
    CRecordWriter<RestBytes> rest;
    rest.Write(shared.backgroundColor.Value());
    rest.WriteSmallValue(static_cast<int>(shared.tab.alignment));
    rest.WriteSmallValue(static_cast<int>(shared.tab.leader));
    rest.Write(shared.tab.leaderCount);
    // The list has to name the same six fields in the same order as the one in
    // LoadRecognizedParams.
    for (const int value : {shared.tab.stopPosition, shared.fontStyleIndex, shared.pdfStyleIndex, shared.lineIndex,
                            shared.lineId, shared.charVariantIndex}) {
        rest.Write(value);
    }
    rest.WriteTo(archive);
    Tsl::CPtr<const ITextCharacterVariants> charVariants = shared.charVariants;
    SerializeCharacterVariants(charVariants);
    Tsl::CPtr<const DocumentProcessing::CPdfTextRun> pdfRun = shared.pdfRun;
    SerializePdfRun(pdfRun);
}

// The entry before is null for the first character of a text. It must already be fully loaded,
// because its rest may be shared with this one.
void CPageArchiver::LoadRecognizedParams(CPackedCharParams& params, const CPackedCharParams* previous)
{
    CRecordReader ownRecord(archive);
    const bool sharesRest = ownRecord.ReadBool();
    // The first character cannot claim to share, and the check comes before the entry before is
    // used further down.
    ownRecord.Check(previous != nullptr || !sharesRest);
    CPackedCharParams::COwnFields& own = params.Own();
    own.flags = RecognizedCharFlags::FromBits(ownRecord.Read<RecognizedCharFlags::Word>());
    own.shapedChar = ownRecord.Read<char16_t>();
    own.rect = ReadCompactRect(ownRecord);
    own.baseline = ownRecord.ReadCompact<int>();
    own.color = Image::CColor::FromValue(ownRecord.Read<std::uint32_t>());
    own.fontSize = ownRecord.ReadCompact<int>();
    CRecognizedFontRecord& font = own.font;
    font.inkArea = ownRecord.ReadCompact<int>();
    font.stemThickness = ownRecord.ReadCompact<std::int16_t>();
    // A stroke is never thinner than nothing, and the font styles compare two letters' strokes as shares of their sum.
    ownRecord.Check(font.stemThickness >= 0);
    font.horizontalSpread = ownRecord.ReadCompact<std::int16_t>();
    font.verticalSpread = ownRecord.ReadCompact<std::int16_t>();
    font.sharpness = ownRecord.Read<std::uint8_t>();
    font.imageThreshold = ownRecord.Read<std::uint8_t>();
    font.serifMeasure = ownRecord.Read<std::uint8_t>();
    font.cjkStyle = ownRecord.ReadEnum(DocumentProcessing::CjkStyle::Unknown, DocumentProcessing::CjkStyle::Rounded);
    font.binding = ownRecord.Read<std::uint16_t>();
    own.wordIndex = ownRecord.ReadCompact<std::int16_t>();
    own.charIndex = ownRecord.ReadCompact<std::int16_t>();
    // Ends the record before the archive is used directly again for the word variants.
    ownRecord.Finish();
    SerializeWordVariants(own.wordVariants);
    if (sharesRest) {
        // The character takes over the rest of the one before, and the archive holds nothing more
        // for it.
        params.ShareRestWith(*previous);
        return;
    }
    // Gathered in a local and moved in at the end, so the entry gets its rest in one step after
    // everything has been read.
    CRecognizedCharParams shared;
    archive.Serialize(shared.language);
    archive.Serialize(shared.languageName);
    CRecordReader rest(archive);
    shared.backgroundColor = Image::CColor::FromValue(rest.Read<std::uint32_t>());
    shared.tab.alignment = rest.ReadEnum(TabAlignment::Start, TabAlignment::Center);
    shared.tab.leader = rest.ReadEnum(TabLeader::None, TabLeader::Underscores);
    shared.tab.leaderCount = rest.Read<std::int16_t>();
    for (int* value : {&shared.tab.stopPosition, &shared.fontStyleIndex, &shared.pdfStyleIndex, &shared.lineIndex,
                       &shared.lineId, &shared.charVariantIndex}) {
        *value = rest.Read<int>();
    }
    rest.Finish();
    SerializeCharacterVariants(shared.charVariants);
    SerializePdfRun(shared.pdfRun);
    params.SetRest(std::move(shared));
}

// The variants are reached through an interface that gives them out as a list and takes them in as
// a source for Init. The source therefore serves as the go-between in both directions.
void CPageArchiver::SerializeCharacterVariants(Tsl::CPtr<const ITextCharacterVariants>& variants)
{
    characterVariants.Serialize(
        archive, variants, [] { return Tsl::MakeObject<CTextCharacterVariants>(); },
        [&](Tsl::CArchive&, ITextCharacterVariants& content) {
            DocumentProcessing::CCharVariantsSource source;
            if (archive.IsStoring()) {
                source.variants = Tsl::CArray<DocumentProcessing::CCharVariant>(content.GetVariants());
            }
            SerializeEach(archive, source.variants, [&](DocumentProcessing::CCharVariant& variant) {
                archive.Serialize(variant.code);
                archive.Serialize(variant.quality);
            });
            // A variants object being stored is only read; Init fills the new one when loading.
            if (archive.IsLoading()) {
                content.Init(source);
            }
        });
}

void CPageArchiver::SerializeWordVariants(Tsl::CPtr<const IWordRecognitionVariants>& variants)
{
    wordVariants.Serialize(
        archive, variants, [] { return Tsl::MakeObject<CWordRecognitionVariants>(); },
        [&](Tsl::CArchive&, IWordRecognitionVariants& variantsOfWord) {
            auto& content = Tsl::CheckCast<CWordRecognitionVariants>(variantsOfWord);
            // This text is stored whether or not there are readings, so it comes ahead of the
            // flag.
            archive.Serialize(CArchiveAccess::OnlyTextOf(content));
            auto& readings = CArchiveAccess::ReadingsOf(content);
            // Tells a missing list of readings from one that is there.
            bool hasReadings = readings != nullptr;
            archive.Serialize(hasReadings);
            if (!hasReadings) {
                return;
            }
            // The list must exist before the next call fills it; when storing, the flag has shown
            // that it does.
            if (archive.IsLoading()) {
                readings = Tsl::MakeOwner<Tsl::CArray<CArchiveAccess::CWordReading>>();
            }
            SerializeEach(archive, *readings, [&](CArchiveAccess::CWordReading& reading) {
                archive.Serialize(reading.text);
                SerializeEach(archive, reading.details, [&](CArchiveAccess::CWordCharDetails& details) {
                    SerializeCharacterVariants(details.variants);
                    archive.Serialize(details.rect);
                });
                // A reading has exactly one entry of details for each character of its text.
                archive.Check(reading.details.Size() == reading.text.Length());
            });
            // A list that is present but empty is refused, so no readings are expressed in one way
            // only, by the flag.
            archive.Check(!readings->IsEmpty());
        });
}

// Writes the characters and the paragraph's settings, and then one record of changes per
// character. Runs of characters with equal traits thus cost little. LoadParagraph replays the
// changes and has to start from the same state.
void CPageArchiver::StoreParagraph(const CParagraph& paragraph)
{
    Tsl::CUnicodeString chars(paragraph.GetChars());
    archive.Serialize(chars);
    CParagraphParams params = paragraph.GetParams();
    SerializeParagraphParams(archive, params);
    Tsl::CPtr<IParagraphStyle> style = paragraph.GetStyle();
    SerializeStyle(style);
    CListMembership membership = paragraph.GetListMembership();
    SerializeListMembership(membership);
    archive.Write(paragraph.IsSpecial());
    archive.WriteSmallValue(paragraph.GetDropCapLength());
    std::vector<CTabStop> stops(paragraph.GetTabStops().begin(), paragraph.GetTabStops().end());
    SerializeEach(archive, stops, [&](CTabStop& stop) { SerializeTabStop(archive, stop); });

    // A character that shares the traits of the one before it changes none of them.
    const auto& records = CArchiveAccess::RecordsOf(paragraph);
    // The state of the last stored character. Mark and hyperlink start out empty, as they do in
    // LoadParagraph, so a paragraph without either stores none. The attributes start as null and
    // are always stored for the first character.
    const CCharAttributes* attributes = nullptr;
    CMarkLabel mark;
    IHyperlink* hyperlink = nullptr;
    for (int i = 0; i < chars.Length(); ++i) {
        const CCharTraits& traits = *records[i].traits;
        // Characters that share one traits object cannot differ, so the comparisons below are
        // skipped for them.
        const bool continuesRun = i > 0 && records[i].traits.IsSharedWith(records[i - 1].traits);
        const CMarkLabel& currentMark =
            traits.annotations.mark->kind == TextMarkKind::None ? NoMark : *traits.annotations.mark;
        IHyperlink* currentHyperlink = traits.annotations.hyperlink.Get();
        const std::optional<CEmbeddedObject>& object = traits.annotations.object;

        // With a and b plain, c bold and no marks or links, a stores Attributes, b stores no
        // change, and c stores Attributes again.
        Tsl::CFlags<CharChange> changes;
        // The test for the first character comes first because the attributes pointer is still
        // null then.
        changes.Set(CharChange::Attributes, i == 0 || (!continuesRun && !(traits.attributes == *attributes)));
        changes.Set(CharChange::Mark, !continuesRun && !(currentMark == mark));
        // Hyperlinks are compared as objects, not by address text, so two links to the same place
        // remain two.
        changes.Set(CharChange::Hyperlink, !continuesRun && currentHyperlink != hyperlink);
        // An object is stored for every character that has one and is never carried on from the
        // character before.
        changes.Set(CharChange::Object, object.has_value());
        archive.Serialize(changes);
        if (changes.Has(CharChange::Attributes)) {
            CCharAttributes stored = traits.attributes;
            SerializeCharAttributes(stored);
            // Points into the paragraph's own traits; the local copy above is gone at the end of
            // this block.
            attributes = &traits.attributes;
        }
        if (changes.Has(CharChange::Mark)) {
            mark = currentMark;
            SerializeMark(archive, mark);
        }
        if (changes.Has(CharChange::Hyperlink)) {
            // Null is a change as well: it ends the link of the characters before.
            Tsl::CPtr<IHyperlink> held = currentHyperlink;
            SerializeHyperlink(held);
            hyperlink = currentHyperlink;
        }
        if (object) {
            CEmbeddedObject stored = *object;
            SerializeObject(archive, stored);
        }
        // Raised by one, so that an index of -1 is written as 0; LoadParagraph takes the one off
        // again. Index 4 is written as 5.
        archive.WriteSmallValue(records[i].recognizedIndex + 1);
        // No flag is needed for the offset, because the loader knows from the characters, read
        // earlier, which of them are tabs.
        if (chars[i] == TabChar) {
            archive.Write(records[i].tabOffset);
        }
    }
    // The method serves both directions and so asks for a paragraph it may change, hence the cast.
    SerializeBookmarks(const_cast<CParagraph&>(paragraph));
}

// Expects a paragraph that was just added to its text, after the recognized text was loaded.
// Settings are read in the order StoreParagraph writes them, and the characters are appended one
// at a time.
void CPageArchiver::LoadParagraph(CParagraph& paragraph)
{
    const auto chars = archive.Read<Tsl::CUnicodeString>();
    const int length = chars.Length();
    // The search finds the first paragraph mark, so requiring it to be at the end rules out a
    // second one too. In 5 characters a mark at place 4 is accepted, and one at place 2 is
    // refused.
    const int markAt = static_cast<int>(chars.View().find(ParagraphMarkChar));
    archive.Check(markAt == Tsl::NotFound || markAt == length - 1);
    SerializeParagraphParams(archive, paragraph.GetParams());
    Tsl::CPtr<IParagraphStyle> style;
    SerializeStyle(style);
    paragraph.SetStyle(style.Get());
    CListMembership membership;
    SerializeListMembership(membership);
    paragraph.SetListMembership(membership);
    paragraph.SetSpecial(archive.ReadBool());
    // Read here to follow the stored order, but set only after the characters are in the
    // paragraph, which is still empty at this point.
    const int dropCapLength = archive.ReadSmallValue();
    archive.Check(0 <= dropCapLength && dropCapLength <= length);
    std::vector<CTabStop> stops;
    SerializeEach(archive, stops, [&](CTabStop& stop) { SerializeTabStop(archive, stop); });
    // Stops are added in order and then given their places, which need be neither ordered nor distinct.
    for (int i = 0; i < std::ssize(stops); ++i) {
        // The rising positions keep stop i at index i, so the loop after this one can address each
        // stop by its index.
        paragraph.AddTabStop({.position = i});
    }
    for (int i = 0; i < std::ssize(stops); ++i) {
        paragraph.SetTabStop(i, stops[i]);
    }

    // The limit for the indexes stored with the characters.
    const int recognizedLength = paragraph.GetRecognizedText().GetLength();
    // These three live outside the loop on purpose: what a character does not change stays as the
    // character before left it.
    CCharAttributes attributes;
    CMarkLabel mark;
    Tsl::CPtr<IHyperlink> hyperlink;
    bool followsObject = false;
    for (int i = 0; i < length; ++i) {
        Tsl::CFlags<CharChange> changes;
        archive.Serialize(changes);
        // The first character must bring its attributes, for there are none before it to carry on.
        archive.Check(i > 0 || changes.Has(CharChange::Attributes));
        if (changes.Has(CharChange::Attributes)) {
            SerializeCharAttributes(attributes);
        }
        if (changes.Has(CharChange::Mark)) {
            SerializeMark(archive, mark);
        }
        if (changes.Has(CharChange::Hyperlink)) {
            SerializeHyperlink(hyperlink);
        }
        const char16_t code = chars[i];
        std::optional<CEmbeddedObject> object;
        if (changes.Has(CharChange::Object)) {
            SerializeObject(archive, object.emplace());
            // An embedded object may belong only to the character that stands for one.
            archive.Check(code == ObjectReplacementChar);
        }
        const int recognizedIndex = archive.ReadSmallValue() - 1;
        // The lowest value accepted means that the character has no recognized counterpart; the
        // others must lie inside the recognized text.
        archive.Check(NoRecognizedIndex <= recognizedIndex && recognizedIndex < recognizedLength);
        const int tabOffset = code == TabChar ? archive.Read<int>() : NoTabOffset;

        // A run of characters with the same traits shares them; an object is a run of its own.
        std::optional<CCharTraits> traits;
        // Traits left empty make the character go on with those of the one before, so they are
        // built only where something differs.
        if (i == 0 || changes.Has(CharChange::Attributes) || changes.Has(CharChange::Mark) ||
            changes.Has(CharChange::Hyperlink) || object || followsObject) {
            const auto markValue = mark.kind == TextMarkKind::None ? CSharedValue<CMarkLabel>() : CSharedValue(mark);
            traits = CCharTraits{attributes, {markValue, hyperlink, object}};
        }
        // Makes the next character get traits of its own even if it stores no change; otherwise it
        // would share those that hold the object.
        followsObject = changes.Has(CharChange::Object);
        paragraph.AppendStoredChar(code, std::move(traits), recognizedIndex, tabOffset);
    }
    paragraph.SetDropCapLength(dropCapLength);
    // Comes after the characters, because the ranges of the bookmarks are checked against the
    // paragraph's length.
    SerializeBookmarks(paragraph);
}

// Besides name and range, this keeps which bookmarks have the same origin. Origins are numbered
// from 1 in the order they first appear, and zero means none. The tables of origins are members,
// so the numbering runs on from one paragraph to the next.
void CPageArchiver::SerializeBookmarks(CParagraph& paragraph)
{
    const int length = paragraph.GetLength();
    SerializeEach(archive, CArchiveAccess::BookmarksOf(paragraph), [&](CArchiveAccess::CBookmarkEntry& entry) {
        CBookmark& bookmark = entry.bookmark;
        archive.Serialize(bookmark.name);
        archive.SerializeSmallValue(bookmark.range.start);
        archive.SerializeSmallValue(bookmark.range.length);
        // Subtracting the start avoids a sum that could overflow. In a paragraph of 10 characters,
        // a range from 8 with length 2 passes and one with length 3 does not.
        archive.Check(0 <= bookmark.range.start && 0 <= bookmark.range.length &&
                      bookmark.range.length <= length - bookmark.range.start);
        if (archive.IsStoring()) {
            int number = 0;
            if (entry.origin) {
                // An origin met before keeps its number, and a new one gets the size of the table
                // plus one: the first gets 1, the second 2, and meeting the first again gives 1.
                const auto [found, isNew] =
                    originNumbers.try_emplace(entry.origin.get(), static_cast<int>(originNumbers.size()) + 1);
                number = found->second;
            }
            archive.WriteSmallValue(number);
            return;
        }
        const int number = archive.ReadSmallValue();
        // New numbers appear one at a time, so at most one more than those known is valid. With 2
        // origins known, 3 makes a new one and 4 is refused.
        archive.Check(0 <= number && number <= origins.Size() + 1);
        if (number == origins.Size() + 1) {
            // The character has no meaning of its own; the shared object serves only to be the
            // same for bookmarks of one origin.
            origins.Add(std::make_shared<char>());
        }
        entry.origin = number > 0 ? origins[number - 1] : nullptr;
    });
}

// The font is optional and preceded by a flag; the style goes through SerializeStyle and so may be
// a number or a whole style.
void CPageArchiver::SerializeCharAttributes(CCharAttributes& attributes)
{
    CBasicCharAttributes& basic = attributes.basic;
    archive.Serialize(basic.flags);
    archive.Serialize(basic.language);
    SerializeString(archive, basic.languageName);
    SerializeStyle(basic.style);
    bool hasFont = attributes.font.has_value();
    archive.Serialize(hasFont);
    // LoadParagraph passes the attributes of the character before, so the old font is dropped
    // first. Without this, a character that has no font would keep the previous one.
    if (archive.IsLoading()) {
        attributes.font.reset();
        if (hasFont) {
            attributes.font.emplace();
        }
    }
    if (hasFont) {
        SerializeFont(*attributes.font);
    }
}

// Used for characters and for styles alike. The three slots are stored one after another, each
// with its family, size, scaling, spacing and boldness, and the values common to the slots follow.
void CPageArchiver::SerializeFont(CFontAttributes& font)
{
    for (int slot = 0; slot < 3; ++slot) {
        // The family is a shared value, so it is changed as a copy and put back as a new shared
        // value; other fonts holding the old one stay as they are.
        CFontAttributes::CFamily family = *font.family[slot];
        SerializeString(archive, family.name);
        SerializeEnum(archive, family.fontClass, FontClass::Serif, FontClass::Unknown);
        archive.Serialize(family.cjkStyle);
        if (archive.IsLoading()) {
            font.family[slot] = CSharedValue(std::move(family));
        }
        archive.Serialize(font.size[slot]);
        archive.Serialize(font.scaling[slot]);
        archive.Serialize(font.spacing[slot]);
        archive.Serialize(font.isBold[slot]);
    }
    archive.Serialize(font.isItalic);
    archive.Serialize(font.isUnderlined);
    archive.Serialize(font.isStruckOut);
    archive.Serialize(font.isSmallCapitals);
    SerializeColor(archive, font.textColor);
    SerializeColor(archive, font.backgroundColor);
}

// The styles of a document are named by their numbers; a page of its own stores its styles with their content.
void CPageArchiver::SerializeStyle(Tsl::CPtr<IParagraphStyle>& style)
{
    // Chosen from the style and the presence of a document when storing; when loading, the archive
    // overwrites it.
    int kind = !style ? StyleNone : documentObjects != nullptr ? StyleOfDocument : StyleOfItsOwn;
    archive.SerializeSmallValue(kind);
    archive.Check(StyleNone <= kind && kind <= StyleOfItsOwn);
    if (kind == StyleNone) {
        style = nullptr;
    } else if (kind == StyleOfDocument) {
        // A style stored by number cannot be loaded without a document, and this must be known
        // before its objects are used.
        archive.Check(documentObjects != nullptr);
        int number = archive.IsStoring() ? documentObjects->styles.NumberOf(*style) : 0;
        archive.SerializeSmallValue(number);
        // Runs in both directions; when storing, it has to find the style under the number just
        // given to it.
        style = documentObjects->styles.Find(number);
        archive.Check(style != nullptr);
    } else {
        SerializeStyleContent(style);
    }
}

// Stores the styles with their content even though a document is at hand, since this is the
// collection that the numbers in SerializeStyle refer to. It must therefore be loaded before pages
// that name its styles.
void CPageArchiver::SerializeStyleCollection(CStyleCollection& collection)
{
    SerializeEach(archive, CArchiveAccess::StylesOf(collection),
                  [&](Tsl::CPtr<IParagraphStyle>& style) { SerializeStyleContent(style); });
    // A collection without any style is refused, both when storing and when loading.
    archive.Check(!CArchiveAccess::StylesOf(collection).IsEmpty());
    SerializeEach(
        archive, CArchiveAccess::RegistrationsOf(collection), [&](CArchiveAccess::CStyleRegistration& registration) {
            SerializeEnum(archive, registration.kind, ParagraphStyleKind::Body, ParagraphStyleKind::HeadingNumbering);
            archive.Check(IsStyleKind(registration.kind));
            archive.Serialize(registration.level);
            // Goes through the same method, and so the same table of styles, as the list above.
            SerializeStyleContent(registration.style);
        });
    // Kept as a value of its own and not derived from the number of styles.
    archive.Serialize(CArchiveAccess::CreatedCountOf(collection));
}

// As with elements, the callback that makes a style reads the name and id its constructor needs,
// and the callback for the content writes them only when storing. The kind and what follows take
// the same path in both directions.
void CPageArchiver::SerializeStyleContent(Tsl::CPtr<IParagraphStyle>& style)
{
    styles.Serialize(
        archive, style,
        [&] {
            std::u16string name;
            SerializeString(archive, name);
            Tsl::CGuid id;
            id.Serialize(archive);
            return Tsl::MakeObject<CParagraphStyle>(name, id);
        },
        [&](Tsl::CArchive&, IParagraphStyle& content) {
            if (archive.IsStoring()) {
                std::u16string name(content.GetName());
                SerializeString(archive, name);
                Tsl::CGuid id = content.GetId();
                id.Serialize(archive);
            }
            ParagraphStyleKind kind = content.GetKind();
            int level = content.GetLevel();
            SerializeEnum(archive, kind, ParagraphStyleKind::Body, ParagraphStyleKind::HeadingNumbering);
            archive.Check(IsStyleKind(kind));
            archive.Serialize(level);
            content.SetKind(kind, level);
            SerializeParagraphParams(archive, content.GetParams());
            // The font formatting gives out its attributes as a copy, so they are set back after
            // SerializeFont has filled them.
            CFontAttributes font = CFontFormatting::AttributesOf(content.GetFontFormatting());
            SerializeFont(font);
            Tsl::CheckCast<CFontFormatting>(content.GetFontFormatting()).SetAttributes(font);
        });
    // A missing style is stored as StyleNone by SerializeStyle, so null has no place here.
    archive.Check(style != nullptr);
}

// The list instance is the document's, named by its number.
void CPageArchiver::SerializeListMembership(CListMembership& membership)
{
    // Zero stands for a paragraph outside any list.
    int number = 0;
    if (archive.IsStoring() && membership.instance) {
        // A paragraph in a list can be stored only with its document, which gives the list
        // instance its number.
        TSL_ASSERT(documentObjects != nullptr);
        number = documentObjects->listInstances.NumberOf(*membership.instance);
    }
    archive.SerializeSmallValue(number);
    if (archive.IsLoading()) {
        // The document must be there before it is searched, and the check after the search refuses
        // a number it does not know.
        archive.Check(number == 0 || documentObjects != nullptr);
        membership.instance = number == 0 ? nullptr : documentObjects->listInstances.Find(number);
        archive.Check(number == 0 || membership.instance != nullptr);
    }
    // The level and numbers are stored even without a list instance, so the record has the same
    // fields either way.
    archive.Serialize(membership.level);
    archive.Serialize(membership.numbers);
}

// A link is made empty and then given its address and kind, so unlike elements and styles it needs
// nothing read before it is made. StoreParagraph also passes null here where a link ends.
void CPageArchiver::SerializeHyperlink(Tsl::CPtr<IHyperlink>& hyperlink)
{
    hyperlinks.Serialize(
        archive, hyperlink, [] { return Tsl::MakeObject<CHyperlink>(); },
        [&](Tsl::CArchive&, IHyperlink& content) {
            Tsl::CUnicodeString address(content.GetAddress());
            HyperlinkKind kind = content.GetKind();
            archive.Serialize(address);
            SerializeEnum(archive, kind, HyperlinkKind::Unknown, HyperlinkKind::Email);
            content.SetAddress(address);
            content.SetKind(kind);
        });
}

} // namespace Host
