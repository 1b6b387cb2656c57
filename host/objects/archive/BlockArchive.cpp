/*
 * Writes and reads blocks with all that is inside them: regions, tables, recognition results and
 * characters. SerializeBlock stores a type code and hands over to StoreBlockContent or
 * LoadBlockContent, which treat the type's own fields first and end with SerializeCommonState;
 * children and table cells come back through SerializeBlock. Most helpers serve both directions
 * with one body, so their order of calls is the format. Where storing and loading are separate
 * functions, the two must change together. Values read are checked before objects are built from
 * them.
 */
#include "host/objects/archive/ArchiveAccess.h"
#include "host/objects/archive/PageArchiver.h"
#include "host/objects/archive/ValueArchive.h"
#include "host/objects/blocks/BarcodeBlock.h"
#include "host/objects/blocks/CheckmarkBlock.h"
#include "host/objects/blocks/ContainerBlock.h"
#include "host/objects/blocks/PictureBlocks.h"
#include "host/objects/blocks/SeparatorBlocks.h"
#include "host/objects/blocks/TableBlock.h"
#include "host/objects/blocks/TextBlock.h"
#include "host/objects/image/Region.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <limits>
#include <span>

namespace Host {

using namespace DocumentProcessing;
using namespace Archive;

namespace {

void SerializeOrientation(Tsl::CArchive& archive, CTextOrientation& orientation)
{
    // The two values after the field are the lowest and the highest that belong there, so an
    // enumerator added outside them needs new bounds here.
    SerializeEnum(archive, orientation.direction, WritingDirection::NoText, WritingDirection::Vertical);
    SerializeEnum(archive, orientation.rotation, Rotation::Unknown, Rotation::HalfTurn);
    archive.Serialize(orientation.isMirrored);
}

void SerializeRole(Tsl::CArchive& archive, TextBlockRole& role)
{
    SerializeEnum(archive, role, TextBlockRole::Unassigned, TextBlockRole::Footnote);
    // The value 3 lies within the bounds above but is no valid role, so the range alone would let
    // it through.
    archive.Check(role != static_cast<TextBlockRole>(3));
}

// A character's fields besides its variants and its PDF run are a record of their own, written and read at once. Its
// stroke measures store each level as its difference from the one before, since measures change little from one
// threshold to the next.
constexpr std::size_t StrokeBytes = (BinarizationLevelCount * 3 + 6) * Compact::MaxBytes + 1 + 5;
// The code, the language, the quality, the top and bottom kinds, the flags, the box, the two colours, the strokes and
// the two indexes.
constexpr std::size_t CharFieldsBytes = 2 + 2 + 2 + 5 + 5 + 4 + 4 * Compact::MaxBytes + 4 + 4 + StrokeBytes + 2 + 2;

// Levels with thresholds 100, 104 and 103 store 4 and -1 for the second and third. The first level
// is set against a default CLevelMeasures, and ReadStrokes starts from the same one.
template<class Writer>
void WriteStrokes(Writer& record, const CStrokeMeasures& strokes)
{
    CLevelMeasures before;
    for (const CLevelMeasures& level : strokes.levels) {
        record.WriteCompact(level.threshold - before.threshold);
        record.WriteCompact(level.stemThickness - before.stemThickness);
        // Widened before subtracting, because two 32-bit areas can lie further apart than 32 bits
        // hold: 2,000,000,000 less -2,000,000,000 is 4,000,000,000. The 16-bit fields above need
        // no such care, as their differences fit an int.
        record.WriteCompact(std::int64_t{level.inkArea} - before.inkArea);
        before = level;
    }
    // The list needs one common type, so the values are widened here. ReadStrokes takes them back
    // in this order and narrows each to the type of its field.
    for (const std::int64_t value : {std::int64_t{strokes.threshold}, std::int64_t{strokes.imageThreshold},
                                     std::int64_t{strokes.exactInkArea}, std::int64_t{strokes.exactStemThickness},
                                     std::int64_t{strokes.horizontalSpread}, std::int64_t{strokes.verticalSpread}}) {
        record.WriteCompact(value);
    }
    record.Write(strokes.serifMeasure);
    record.WriteSmallValue(static_cast<int>(strokes.cjkStyle));
}

void ReadStrokes(CRecordReader& record, CStrokeMeasures& strokes)
{
    // No difference of two 32-bit measures is larger; a stored one that is could not even be added to the level before.
    constexpr std::int64_t MaxInkAreaStep =
        std::int64_t{std::numeric_limits<std::int32_t>::max()} - std::numeric_limits<std::int32_t>::min();
    CLevelMeasures before;
    for (CLevelMeasures& level : strokes.levels) {
        // A stored step may be any int, so the sum is made in 64 bits and tested afterwards. A
        // threshold of 32767 with a step of 1 gives 32768, which a 16-bit field cannot hold, and
        // is refused.
        const std::int64_t newThreshold = std::int64_t{before.threshold} + record.ReadCompact<int>();
        const std::int64_t newStem = std::int64_t{before.stemThickness} + record.ReadCompact<int>();
        const auto inkArea = record.ReadCompact<std::int64_t>();
        record.Check(-MaxInkAreaStep <= inkArea && inkArea <= MaxInkAreaStep);
        const std::int64_t newInk = before.inkArea + inkArea;
        record.Check(Compact::Holds<std::int16_t>(newThreshold) && Compact::Holds<std::int16_t>(newStem) &&
                     Compact::Holds<std::int32_t>(newInk));
        // A level's stroke and ink are measured, never below nothing, and the letters' measures are read so.
        record.Check(newStem >= 0 && newInk >= 0);
        // The checks above make these casts exact: no value is cut short.
        level = {static_cast<std::int16_t>(newThreshold), static_cast<std::int16_t>(newStem),
                 static_cast<std::int32_t>(newInk)};
        before = level;
    }
    strokes.threshold = record.ReadCompact<std::int16_t>();
    strokes.imageThreshold = record.ReadCompact<std::int16_t>();
    strokes.exactInkArea = record.ReadCompact<std::int32_t>();
    strokes.exactStemThickness = record.ReadCompact<std::int16_t>();
    record.Check(strokes.exactStemThickness >= 0);
    strokes.horizontalSpread = record.ReadCompact<std::int16_t>();
    strokes.verticalSpread = record.ReadCompact<std::int16_t>();
    strokes.serifMeasure = record.Read<std::uint8_t>();
    strokes.cjkStyle = record.ReadEnum(CjkStyle::Unknown, CjkStyle::Rounded);
}

void StoreCharFields(Tsl::CArchive& archive, const CRecognizedChar& character)
{
    // CharFieldsBytes counts four bytes for the flags. With a wider flag word the sum would be too
    // small for the record.
    static_assert(sizeof(character.flags.Bits()) == 4);
    CRecordWriter<CharFieldsBytes> record;
    record.Write(character.code);
    record.Write(character.language);
    record.Write(character.quality);
    record.WriteSmallValue(static_cast<int>(character.topKind));
    record.WriteSmallValue(static_cast<int>(character.bottomKind));
    record.Write(character.flags.Bits());
    WriteCompactRect(record, character.rect);
    record.Write(character.color.Value());
    record.Write(character.backgroundColor.Value());
    WriteStrokes(record, character.strokes);
    record.Write(character.variantIndex);
    record.Write(character.glyphIndex);
    record.WriteTo(archive);
}

// Mirrors StoreCharFields field by field. The record carries no names or tags, so a field read out
// of turn would shift all that follow it.
void LoadCharFields(Tsl::CArchive& archive, CRecognizedChar& character)
{
    CRecordReader record(archive);
    character.code = record.Read<char16_t>();
    character.language = record.Read<Glotta::LanguageId>();
    character.quality = record.Read<std::int16_t>();
    character.topKind = record.ReadEnum(TopKind::None, TopKind::AboveCell);
    character.bottomKind = record.ReadEnum(BottomKind::None, BottomKind::MarkBelow);
    character.flags = RecognizedCharFlags::FromBits(record.Read<RecognizedCharFlags::Word>());
    character.rect = ReadCompactRect(record);
    character.color = Image::CColor::FromValue(record.Read<std::uint32_t>());
    character.backgroundColor = Image::CColor::FromValue(record.Read<std::uint32_t>());
    ReadStrokes(record, character.strokes);
    // The two indexes cannot be judged yet, since the lists they point into are loaded later;
    // SerializeRecognizedChar checks them then.
    character.variantIndex = record.Read<std::int16_t>();
    character.glyphIndex = record.Read<std::int16_t>();
    record.Finish();
}

void SerializeCellBorder(Tsl::CArchive& archive, CCellBorder& border)
{
    SerializeColor(archive, border.color);
    SerializeEnum(archive, border.style, SeparatorStyle::Unknown, SeparatorStyle::Dotted);
}

void SerializePdfRunContent(Tsl::CArchive& archive, CPdfTextRun& run)
{
    archive.Serialize(run.fontName);
    archive.Serialize(run.fontFlags);
    SerializeEnum(archive, run.renderMode, PdfRenderMode::Fill, PdfRenderMode::FillAndStroke);
    SerializeColor(archive, run.color);
    // The order of this list is the order in the archive, so the values may not be rearranged
    // freely.
    for (Tsl::rational* value :
         {&run.size, &run.spacing, &run.scaling, &run.xHeight, &run.ascent, &run.descent, &run.leading}) {
        archive.Serialize(*value);
    }
    archive.Serialize(run.glyphRects);
}

// Where a table's cells may lie: within the grid, without gaps or overlaps.
bool CellsTileGrid(int columnCount, int rowCount, const std::vector<CCellContent>& cells)
{
    // One flag for each square, row after row: with 3 columns, the square in row 1 and column 2
    // has index 1 * 3 + 2 = 5.
    std::vector<bool> covered(static_cast<std::size_t>(columnCount) * rowCount);
    for (const CCellContent& cell : cells) {
        const Tsl::CRect& grid = cell.gridRect;
        // Tested before any flag is touched, so the indexes below stay within the vector. An empty
        // rectangle is refused too; it would cover nothing and otherwise pass unnoticed.
        if (grid.IsEmpty() || grid.left < 0 || grid.top < 0 || grid.right > columnCount || grid.bottom > rowCount) {
            return false;
        }
        for (int row = grid.top; row < grid.bottom; ++row) {
            for (int column = grid.left; column < grid.right; ++column) {
                if (covered[row * columnCount + column]) {
                    return false;
                }
                covered[row * columnCount + column] = true;
            }
        }
    }
    // Finds the gaps that the loop cannot see. In a grid of 2 by 2, one cell over the top row and
    // one over the lower left square leave the lower right square open, so the answer is false.
    return std::ranges::all_of(covered, [](bool isCovered) { return isCovered; });
}

} // namespace

void CPageArchiver::SerializeRegion(Tsl::CPtr<const Image::IRegion>& region)
{
    // Storing needs a region that is not null and leaves the pointer as it is. Loading puts a
    // newly made region into it, whatever it held.
    if (archive.IsStoring()) {
        // CRegion has one Serialize for both directions, which takes a region that can be written
        // to, hence the const_cast.
        Tsl::CheckCast<CRegion>(const_cast<Image::IRegion&>(*region)).Serialize(archive);
        return;
    }
    auto loaded = Tsl::MakeObject<CRegion>();
    loaded->Serialize(archive);
    region = loaded;
}

// A block of any type, or none.
void CPageArchiver::SerializeBlock(Tsl::CPtr<IBlock>& block)
{
    // Shifted by one, so that 0 can stand for no block: a block whose type has the value 4 is
    // stored as 5, and loading subtracts the one again.
    int typeCode = block ? static_cast<int>(block->GetType()) + 1 : 0;
    archive.SerializeSmallValue(typeCode);
    // Must come before the cast back to BlockType below. The upper bound rests on Checkmark having
    // the highest value of the types.
    archive.Check(0 <= typeCode && typeCode <= static_cast<int>(BlockType::Checkmark) + 1);
    if (typeCode == 0) {
        block = nullptr;
    } else if (archive.IsStoring()) {
        StoreBlockContent(*block);
    } else {
        block = LoadBlockContent(static_cast<BlockType>(typeCode - 1));
    }
}

// The common state goes last because a loader must first have read enough to make the object that
// takes it. Each case here has its partner in LoadBlockContent, with the same fields in the same
// order.
void CPageArchiver::StoreBlockContent(IBlock& block)
{
    switch (block.GetType()) {
    case BlockType::Container:
    case BlockType::SeparatorsBox:
        SerializeChildren(CArchiveAccess::ChildrenOf(Tsl::CheckCast<CBlockState>(block)));
        break;
    case BlockType::Text:
        SerializeTextBlock(Tsl::CheckCast<CTextBlock>(block));
        break;
    case BlockType::Table:
        StoreTable(Tsl::CheckCast<CTableBlock>(block));
        break;
    case BlockType::RasterPicture: {
        // A local copy, here and in the cases below, because Serialize works on a variable that it
        // could also fill. The block itself does not change.
        bool mayBeInline = Tsl::CheckCast<CRasterPictureBlock>(block).MayBeInline();
        archive.Serialize(mayBeInline);
        break;
    }
    // Has no fields of its own, so the common state is all that is stored for it.
    case BlockType::FilledPicture:
        break;
    case BlockType::Separator: {
        auto& separator = Tsl::CheckCast<CSeparatorBlock>(block);
        Tsl::CPoint start = separator.GetStart();
        Tsl::CPoint end = separator.GetEnd();
        int thickness = separator.GetThickness();
        SeparatorStyle style = separator.GetStyle();
        bool isWhite = separator.IsWhite();
        SerializePoint(archive, start);
        SerializePoint(archive, end);
        archive.Serialize(thickness);
        SerializeEnum(archive, style, SeparatorStyle::Unknown, SeparatorStyle::Dotted);
        archive.Serialize(isWhite);
        break;
    }
    case BlockType::Barcode: {
        const auto chars = Tsl::CheckCast<CBarcodeBlock>(block).GetDecodedChars();
        // Copied into a vector of its own because SerializeEach works through a container that it
        // could also fill when loading.
        std::vector<CBarcodeChar> stored(chars.begin(), chars.end());
        SerializeEach(archive, stored, [&](CBarcodeChar& character) {
            archive.Serialize(character.code);
            archive.Serialize(character.confidence);
            archive.Serialize(character.isBinary);
        });
        break;
    }
    case BlockType::Checkmark: {
        CCheckmark checkmark = Tsl::CheckCast<CCheckmarkBlock>(block).GetCheckmark();
        SerializeEnum(archive, checkmark.shape, CheckmarkShape::Unknown, CheckmarkShape::Round);
        archive.Serialize(checkmark.isChecked);
        archive.Serialize(checkmark.isInline);
        break;
    }
    }
    SerializeCommonState(block);
}

// Children are loaded through SerializeBlock and so come back here, which means that the inner
// blocks are complete before the block that holds them.
Tsl::CPtr<IBlock> CPageArchiver::LoadBlockContent(BlockType type)
{
    Tsl::CPtr<IBlock> block;
    switch (type) {
    case BlockType::Container: {
        auto container = Tsl::MakeObject<CContainerBlock>();
        SerializeChildren(CArchiveAccess::ChildrenOf(*container));
        block = container;
        break;
    }
    case BlockType::Text: {
        auto text = Tsl::MakeObject<CTextBlock>();
        SerializeTextBlock(*text);
        block = text;
        break;
    }
    case BlockType::Table:
        block = LoadTable();
        break;
    case BlockType::RasterPicture: {
        auto picture = Tsl::MakeObject<CRasterPictureBlock>();
        picture->SetMayBeInline(archive.ReadBool());
        block = picture;
        break;
    }
    case BlockType::FilledPicture:
        block = Tsl::MakeObject<CFilledPictureBlock>();
        break;
    case BlockType::Separator:
        block = LoadSeparator();
        break;
    case BlockType::SeparatorsBox: {
        // The box takes its separators when it is made, so the children are first read into a
        // plain list.
        Tsl::CObjectArray<IBlock> children;
        SerializeChildren(children);
        Tsl::CObjectArray<CSeparatorBlock> separators;
        for (const auto& child : children) {
            // The archive could name any block type here, so the type is checked before the child
            // is treated as a separator.
            archive.Check(child->GetType() == BlockType::Separator);
            separators.Add(Tsl::CheckCast<CSeparatorBlock>(child));
        }
        block = Tsl::MakeObject<CSeparatorsBoxBlock>(separators);
        break;
    }
    case BlockType::Barcode: {
        std::vector<CBarcodeChar> chars;
        SerializeEach(archive, chars, [&](CBarcodeChar& character) {
            archive.Serialize(character.code);
            archive.Serialize(character.confidence);
            archive.Serialize(character.isBinary);
        });
        // The empty rectangle only fills the constructor's place; SerializeCommonState sets the
        // region that was stored.
        block = Tsl::MakeObject<CBarcodeBlock>(Tsl::CRect{}, std::move(chars));
        break;
    }
    case BlockType::Checkmark: {
        auto checkmark = Tsl::MakeObject<CCheckmarkBlock>();
        CCheckmark value;
        SerializeEnum(archive, value.shape, CheckmarkShape::Unknown, CheckmarkShape::Round);
        value.isChecked = archive.ReadBool();
        value.isInline = archive.ReadBool();
        checkmark->SetCheckmark(value);
        block = checkmark;
        break;
    }
    }
    SerializeCommonState(*block);
    return block;
}

Tsl::CPtr<IBlock> CPageArchiver::LoadSeparator()
{
    // Far beyond any page, and small enough that a rule's length and rectangle stay within an int.
    constexpr int MaxRuleCoordinate = 1 << 28;
    // With both ends within 268,435,456 of zero, they differ by at most 536,870,912 in each
    // direction. That makes a length of about 759 million at most, well below the 2,147,483,647
    // that an int holds.
    const auto isOnSomePage = [](Tsl::CPoint point) {
        return std::abs(point.x) <= MaxRuleCoordinate && std::abs(point.y) <= MaxRuleCoordinate;
    };
    Tsl::CPoint start;
    Tsl::CPoint end;
    SerializePoint(archive, start);
    SerializePoint(archive, end);
    archive.Check(isOnSomePage(start) && isOnSomePage(end));
    const int thickness = archive.Read<int>();
    // A rule needs some thickness, so zero and negative values are refused before the block is
    // made from them.
    archive.Check(0 < thickness && thickness <= MaxRuleCoordinate);
    auto separator = Tsl::MakeObject<CSeparatorBlock>(start, end, thickness);
    // The stored ends are in their order already, unless the file is damaged.
    archive.Check(separator->GetStart() == start);
    SeparatorStyle style{};
    SerializeEnum(archive, style, SeparatorStyle::Unknown, SeparatorStyle::Dotted);
    separator->SetStyle(style);
    separator->SetWhite(archive.ReadBool());
    return separator;
}

void CPageArchiver::SerializeCommonState(IBlock& block)
{
    auto& state = Tsl::CheckCast<CBlockState>(block);
    // Written word by word into the block's own identity, so a loaded block answers to the one it
    // was stored with. Elements are matched to their blocks by it.
    for (std::uint32_t& word : CArchiveAccess::IdOf(state).words) {
        archive.Serialize(word);
    }
    // When storing, this points at the block's own region. When loading it starts as null, and
    // SerializeRegion puts a new region in.
    Tsl::CPtr<const Image::IRegion> region = archive.IsStoring() ? &block.GetRegion() : nullptr;
    SerializeRegion(region);
    // When loading, this and the two values below start as those of the new block and are
    // overwritten by what is read.
    Image::CColor color = block.GetBackgroundColor();
    SerializeColor(archive, color);
    bool mayBeBackground = block.MayBeBackground();
    archive.Serialize(mayBeBackground);
    int orderNumber = block.GetOrderNumber();
    archive.Serialize(orderNumber);
    // The block is set only when loading, so storing a page goes through the same lines without
    // touching its blocks.
    if (archive.IsLoading()) {
        block.SetRegion(*region);
        state.SetBackgroundColor(color);
        state.SetMayBeBackground(mayBeBackground);
        state.SetOrderNumber(orderNumber);
    }
}

void CPageArchiver::SerializeChildren(Tsl::CObjectArray<IBlock>& children)
{
    SerializeEach(archive, children, [&](Tsl::CPtr<IBlock>& child) {
        SerializeBlock(child);
        // SerializeBlock lets a missing block through, which an empty table cell needs. Among
        // children there is no such thing, so it is refused here.
        archive.Check(child != nullptr);
    });
}

void CPageArchiver::SerializeTextBlock(CTextBlock& block)
{
    // The properties are a copy, which goes back into the block at the end when loading. The
    // result and the insets are reached by reference and filled in place.
    CTextBlockProperties properties = block.GetProperties();
    SerializeOrientation(archive, properties.orientation);
    SerializeEnum(archive, properties.background, TextBackground::None, TextBackground::Tinted);
    SerializeRole(archive, properties.role);
    archive.Serialize(properties.possiblePurposes);
    archive.Serialize(properties.certainPurposes);
    archive.Serialize(properties.isSingleLine);
    archive.Serialize(properties.isLocked);
    SerializeRecognitionParams(properties.recognitionParams);
    // The pointer may come out of the archive as null, but a text block must have its parameters.
    archive.Check(properties.recognitionParams != nullptr);
    SerializeResult(block.GetRecognitionResult());
    SerializeEach(archive, block.GetInsets(), [&](CInset& inset) {
        SerializeRegion(inset.region);
        SerializeResult(inset.result);
    });
    if (archive.IsLoading()) {
        block.SetProperties(properties);
    }
}

void CPageArchiver::StoreTable(const CTableBlock& table)
{
    // Boundaries are the lines between and around the cells, one more than there are columns or
    // rows: three lines part two columns.
    std::vector<int> columns(table.GetColumnBoundaries().begin(), table.GetColumnBoundaries().end());
    std::vector<int> rows(table.GetRowBoundaries().begin(), table.GetRowBoundaries().end());
    // The type of the table's outer sides is that of every line that parts its cells.
    TableBorderType borders = table.GetVerticalBorder(0, table.GetColumnCount());
    SerializeEach(archive, columns, [&](int& line) { archive.Serialize(line); });
    SerializeEach(archive, rows, [&](int& line) { archive.Serialize(line); });
    SerializeEnum(archive, borders, TableBorderType::Unknown, TableBorderType::Printed);
    archive.WriteSmallValue(static_cast<int>(table.GetCells().size()));
    // The cell is taken by value, so that its rectangle and borders can be passed as variables
    // while the table stays const. Its block is shared with the table and not copied.
    for (CTableCell cell : table.GetCells()) {
        archive.Serialize(cell.gridRect);
        Tsl::CPtr<IBlock> content = cell.block;
        // A cell without a block is stored as code 0 and comes back as null.
        SerializeBlock(content);
        for (CCellBorder* border : {&cell.leftBorder, &cell.topBorder, &cell.rightBorder, &cell.bottomBorder}) {
            SerializeCellBorder(archive, *border);
        }
    }
}

Tsl::CPtr<IBlock> CPageArchiver::LoadTable()
{
    std::vector<int> columns;
    std::vector<int> rows;
    TableBorderType borders{};
    SerializeEach(archive, columns, [&](int& line) { archive.Serialize(line); });
    SerializeEach(archive, rows, [&](int& line) { archive.Serialize(line); });
    SerializeEnum(archive, borders, TableBorderType::Unknown, TableBorderType::Printed);
    // Two lines are the fewest that make a column or a row, so the counts taken from them below
    // are at least 1. Neighbouring lines may be equal, as sorting allows that.
    archive.Check(columns.size() >= 2 && std::ranges::is_sorted(columns));
    archive.Check(rows.size() >= 2 && std::ranges::is_sorted(rows));

    std::vector<CCellContent> contents;
    // The table's constructor takes contents but no cell borders, so these wait here. Index i
    // joins the two lists.
    std::vector<std::array<CCellBorder, 4>> cellBorders;
    const int cellCount = archive.SerializeSmallCount(0, sizeof(Tsl::CRect));
    for (int i = 0; i < cellCount; ++i) {
        CCellContent& content = contents.emplace_back();
        archive.Serialize(content.gridRect);
        SerializeBlock(content.block);
        // The four come in the order in which StoreTable writes them: left, top, right, bottom.
        for (CCellBorder& border : cellBorders.emplace_back()) {
            SerializeCellBorder(archive, border);
        }
    }
    const int columnCount = static_cast<int>(columns.size()) - 1;
    const int rowCount = static_cast<int>(rows.size()) - 1;
    // Multiplied in 64 bits so that the product cannot overflow, and limited before CellsTileGrid
    // makes a vector of that many flags.
    archive.Check(std::int64_t{columnCount} * rowCount <= MaxTableSquares);
    // Must hold before the table is made: it ensures that every cell has a top left square inside
    // the grid that no other cell covers, by which the loop below finds it.
    archive.Check(CellsTileGrid(columnCount, rowCount, contents));

    auto table = Tsl::MakeObject<CTableBlock>(std::move(columns), std::move(rows), contents, borders);
    for (int i = 0; i < cellCount; ++i) {
        // The cell is looked up by its top left square and not by i, so nothing depends on the
        // order in which the table keeps its cells.
        CTableCell& cell = table->CellAt(contents[i].gridRect.top, contents[i].gridRect.left);
        cell.leftBorder = cellBorders[i][0];
        cell.topBorder = cellBorders[i][1];
        cell.rightBorder = cellBorders[i][2];
        cell.bottomBorder = cellBorders[i][3];
    }
    return table;
}

// Goes down from lines to words, to the variants of a word, to the characters of a variant. The
// same body stores and loads, so any change to its order changes the format in both directions.
void CPageArchiver::SerializeResult(CRecognitionResult& result)
{
    SerializeEach(archive, result.lines, [&](CRecognizedLine& line) {
        SerializeEach(archive, line.words, [&](Tsl::CPtr<const CRecognizedWord>& word) {
            // The member words is given a way to make an empty word and a way to treat its
            // content. The line itself keeps a pointer to a const word, so the content must be
            // complete when the pointer is set.
            words.Serialize(
                archive, word, [] { return Tsl::MakeObject<CRecognizedWord>(); },
                [&](Tsl::CArchive&, CRecognizedWord& content) {
                    SerializeEach(archive, content.variants, [&](CWordVariant& variant) {
                        archive.Serialize(variant.flags);
                        SerializeEnum(archive, variant.model, WordModel::DictionaryWord, WordModel::Other);
                        SerializeEnum(archive, variant.status, WordStatus::Unknown, WordStatus::Good);
                        archive.Serialize(variant.baseline);
                        archive.Serialize(variant.languageName);
                        SerializeEach(archive, variant.chars,
                                      [&](CRecognizedChar& character) { SerializeRecognizedChar(character); });
                    });
                    // A word is nothing but its variants here, so one without any is refused.
                    archive.Check(!content.variants.IsEmpty());
                });
            archive.Check(word != nullptr);
        });
        archive.Serialize(line.continuesPrevious);
        archive.Serialize(line.isContinued);
        archive.Serialize(line.id);
    });
    // Carried as a plain 32-bit number. When storing, the assignment below puts back the value
    // that was there.
    auto printType = static_cast<std::uint32_t>(result.printType);
    archive.Serialize(printType);
    result.printType = static_cast<PrintType>(printType);
}

// The fixed fields come first as one record, then the variants and the PDF run that the character
// points to. The indexes are checked last, when both lists are there to be counted.
void CPageArchiver::SerializeRecognizedChar(CRecognizedChar& character)
{
    if (archive.IsStoring()) {
        StoreCharFields(archive, character);
    } else {
        LoadCharFields(archive, character);
    }
    variantSources.Serialize(
        archive, character.variantsSource, [] { return Tsl::MakeObject<CCharVariantsSource>(); },
        [&](Tsl::CArchive&, CCharVariantsSource& source) {
            SerializeEach(archive, source.variants, [&](CCharVariant& variant) {
                archive.Serialize(variant.code);
                archive.Serialize(variant.quality);
            });
        });
    SerializePdfRun(character.pdfRun);
    // The value -1 means that nothing is chosen. With 3 variants, -1, 0, 1 and 2 pass, while -2
    // and 3 are refused.
    const auto isIndexOf = [](int index, int count) { return index == -1 || (0 <= index && index < count); };
    archive.Check(!character.variantsSource ||
                  isIndexOf(character.variantIndex, character.variantsSource->variants.Size()));
    // A character may have no PDF run, and then there are no glyph rectangles to hold its index
    // against.
    archive.Check(!character.pdfRun || isIndexOf(character.glyphIndex, character.pdfRun->glyphRects.Size()));
}

void CPageArchiver::SerializePdfRun(Tsl::CPtr<const CPdfTextRun>& run)
{
    pdfRuns.Serialize(
        archive, run, [] { return Tsl::MakeObject<CPdfTextRun>(); },
        [](Tsl::CArchive& archive, CPdfTextRun& content) { SerializePdfRunContent(archive, content); });
}

void CPageArchiver::SerializeRecognitionParams(Tsl::CPtr<const CRecognitionParams>& params)
{
    // Blocks hold their parameters as const, so a loaded set is filled through the object made
    // here, before a block's properties carry it.
    recognitionParams.Serialize(
        archive, params, [] { return Tsl::MakeObject<CRecognitionParams>(); },
        [&](Tsl::CArchive&, CRecognitionParams& content) {
            archive.Serialize(content.languageName);
            SerializeEach(archive, content.languages, [&](CRecognitionLanguage& language) {
                archive.Serialize(language.id);
                archive.Serialize(language.name);
                // The opening and the closing marks are separate sets, stored one after the other;
                // exchanging these two lines would swap them in archives made before.
                SerializeSet(archive, language.openingMarks);
                SerializeSet(archive, language.closingMarks);
            });
            archive.Serialize(content.printTypes);
            SerializeEnum(archive, content.handwritingStyle, HandwritingStyle::Boxed, HandwritingStyle::Cursive);
            archive.Serialize(content.savesWordVariants);
            archive.Serialize(content.wordVariantCount);
        });
}

} // namespace Host
