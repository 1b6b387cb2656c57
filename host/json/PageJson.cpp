#include "host/json/PageJson.h"

#include "host/json/ParagraphJson.h"
#include "hostapi/Page.h"
#include "hostapi/image/Region.h"
#include "hostapi/textlayout/ElementStore.h"
#include "hostapi/textlayout/PageStructure.h"
#include "hostapi/textlayout/RecognizedText.h"
#include "hostapi/textlayout/Text.h"
#include "hostapi/textlayout/TextBarcode.h"
#include "hostapi/textlayout/TextPicture.h"
#include "hostapi/textlayout/TextTable.h"

namespace Host {

namespace {

using namespace TextLayout;
using DocumentProcessing::Rotation;

constexpr std::array ElementTypeNames = {"text", "table", "picture", "barcode"};
constexpr std::array VerticalAlignmentNames = {"top", "center", "bottom"};
// Where the tops of the letters point, for each rotation that brings a text upright.
constexpr std::array TextTopNames = {"", "right", "left", "down"};

Json LengthsToJson(std::span<const int> lengths)
{
    Json json;
    for (const int length : lengths) {
        json.push_back(LengthToJson(length));
    }
    return json;
}

// Its paragraph shows it as an object.
bool IsInlinePicture(const IPageElement& element)
{
    const auto* picture = dynamic_cast<const ITextPicture*>(&element);
    return picture != nullptr && picture->IsInline();
}

class CPageWriter {
public:
    CPageWriter(const DocumentProcessing::IPage& page, int pageIndex) : page(page), pageIndex(pageIndex) {}

    Json Write();

private:
    const DocumentProcessing::IPage& page;
    int pageIndex;
    int paragraphCount = 0;

    Json Elements();
    void WriteContent(const IPageElement& element, Json& json);
    void WriteText(const IText& text, Json& json);
    void WriteTable(const ITextTable& table, Json& json);
    Json Cell(const ITextTableCell& cell);
};

Json CPageWriter::Write()
{
    Json json = {{"size", {page.GetImageSize().width, page.GetImageSize().height}},
                 {"resolution", page.GetResolution()}};
    SetIfAny(json, "label", Tsl::ToUtf8(page.GetStructure().GetPageLabel()));
    SetIfAny(json, "background", ColorToJson(page.GetStructure().GetBackgroundColor()));
    json["elements"] = Elements();
    return json;
}

Json CPageWriter::Elements()
{
    Json elements = Json::array();
    for (const Tsl::CPtr<IPageSection>& section : page.GetStructure().GetSections()) {
        for (const Tsl::CPtr<IPageElement>& element : section->GetColumnStream().GetElements()) {
            if (IsInlinePicture(*element)) {
                continue;
            }
            elements.push_back({{"type", NameOf(element->GetType(), ElementTypeNames)},
                                {"role", "column"},
                                {"box", BoxToJson(element->GetRegion().GetBoundingRect())}});
            WriteContent(*element, elements.back());
        }
    }
    return elements;
}

void CPageWriter::WriteContent(const IPageElement& element, Json& json)
{
    switch (element.GetType()) {
    case PageElementType::Text:
        WriteText(dynamic_cast<const IText&>(element), json);
        break;
    case PageElementType::Table:
        WriteTable(dynamic_cast<const ITextTable&>(element), json);
        break;
    case PageElementType::Picture:
        SetIfAny(json, "background", ColorToJson(dynamic_cast<const ITextPicture&>(element).GetBackgroundColor()));
        break;
    case PageElementType::Barcode:
        WriteText(dynamic_cast<const ITextBarcode&>(element).GetText(), json);
        break;
    }
}

void CPageWriter::WriteText(const IText& text, Json& json)
{
    const CRecognizedTextProperties& properties = text.GetRecognizedText().GetProperties();
    const Rotation rotation = properties.orientation.rotation;
    SetIfAny(json, "top", rotation != Rotation::Unknown ? NameOf(rotation, TextTopNames) : "");
    SetIfAny(json, "vertical", properties.orientation.direction == DocumentProcessing::WritingDirection::Vertical);
    SetIfAny(json, "inverted", properties.isInverted);
    SetIfAny(json, "garbage_score", properties.garbageScore > 0 ? Json(properties.garbageScore) : Json());

    Json paragraphs;
    for (int i = 0; i < text.GetParagraphCount(); ++i) {
        const std::string id = "p" + std::to_string(pageIndex + 1) + "." + std::to_string(++paragraphCount);
        paragraphs.push_back(ParagraphToJson(text.GetParagraph(i), id, page.GetElementStore()));
    }
    SetIfAny(json, "paragraphs", std::move(paragraphs));
}

void CPageWriter::WriteTable(const ITextTable& table, Json& json)
{
    SetIfAny(json, "column_widths", LengthsToJson(table.GetColumnWidths()));
    SetIfAny(json, "row_heights", LengthsToJson(table.GetRowHeights()));
    SetIfAny(json, "right_to_left", table.IsRightToLeft());
    Json cells;
    for (const Tsl::CPtr<ITextTableCell>& cell : table.GetCells()) {
        cells.push_back(Cell(*cell));
    }
    SetIfAny(json, "cells", std::move(cells));
}

Json CPageWriter::Cell(const ITextTableCell& cell)
{
    const Tsl::CRect grid = cell.GetGridRect();
    Json json = {{"row", grid.top}, {"column", grid.left}};
    SetIfAny(json, "row_span", grid.Height() > 1 ? Json(grid.Height()) : Json());
    SetIfAny(json, "column_span", grid.Width() > 1 ? Json(grid.Width()) : Json());
    json["vertical_alignment"] = NameOf(cell.GetVerticalAlignment(), VerticalAlignmentNames);
    SetIfAny(json, "background", ColorToJson(cell.GetBackgroundColor()));
    if (const IPageElement* element = cell.GetElement()) {
        json["type"] = NameOf(element->GetType(), ElementTypeNames);
        WriteContent(*element, json);
    }
    return json;
}

} // namespace

Json PageToJson(const DocumentProcessing::IPage& page, int pageIndex)
{
    return CPageWriter(page, pageIndex).Write();
}

} // namespace Host
