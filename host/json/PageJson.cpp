/*
 * Turns one analysed page into an ordered JSON object with its size, resolution, label, background
 * and list of elements. A table of roles is built from the page structure first; the list then
 * follows the reading order and appends what that order omits. An element gets its type, role and
 * box, and then its content, where tables recurse through their cells and paragraphs go to
 * ParagraphToJson. One writer serves one page, because its paragraph counter runs on across texts
 * and cells to form the paragraph ids.
 */
#include "host/json/PageJson.h"

#include "host/json/ParagraphJson.h"
#include "hostapi/Page.h"
#include "hostapi/document/RunningTitles.h"
#include "hostapi/image/Region.h"
#include "hostapi/textlayout/ElementStore.h"
#include "hostapi/textlayout/PageStructure.h"
#include "hostapi/textlayout/RecognizedText.h"
#include "hostapi/textlayout/Text.h"
#include "hostapi/textlayout/TextBarcode.h"
#include "hostapi/textlayout/TextPicture.h"
#include "hostapi/textlayout/TextTable.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace Host {

namespace {

using namespace TextLayout;
using DocumentProcessing::Rotation;

// NameOf uses the enumerator's value as the index, so a new enumerator needs its name at the same
// place; a value past the end makes at() throw std::out_of_range.
constexpr std::array ElementTypeNames = {"text", "table", "picture", "barcode"};
constexpr std::array VerticalAlignmentNames = {"top", "center", "bottom"};
// Where the tops of the letters point, for each rotation that brings a text upright.
constexpr std::array TextTopNames = {"", "right", "left", "down"};

Json LengthsToJson(std::span<const int> lengths)
{
    // Stays null until the first push_back turns it into an array, so an empty list gives null and
    // SetIfAny leaves the key out.
    Json json;
    for (const int length : lengths) {
        json.push_back(LengthToJson(length));
    }
    return json;
}

// Where each element stands in the page's structure, in the order in which the structure lists them.
class CElementRoles {
public:
    explicit CElementRoles(const IPageStructure& structure);

    // The reference is into this object, so the object must outlive any loop over it.
    const std::vector<std::pair<const IPageElement*, const char*>>& InStructureOrder() const { return roles; }
    /// Null for an element that the structure does not hold.
    const char* RoleOf(const IPageElement& element) const;

private:
    // Kept as a list because its order is that of the output. The element pointers hold no
    // reference, so the page must outlive the table.
    std::vector<std::pair<const IPageElement*, const char*>> roles;

    void AddStream(std::span<const Tsl::CPtr<IPageElement>> elements, const char* role);
};

// The order of the calls decides both the listing and the roles, because the first stream that
// shows an element wins. An element found in a column and again in a frame keeps the role
// "column".
CElementRoles::CElementRoles(const IPageStructure& structure)
{
    if (const IRunningTitleContainer* header = structure.GetRunningTitle(RunningTitleSide::Header)) {
        AddStream(header->GetElements(), "header");
    }
    for (const Tsl::CPtr<IPageSection>& section : structure.GetSections()) {
        AddStream(section->GetColumnStream().GetElements(), "column");
        for (const Tsl::CPtr<IPageFrameGroup>& group : section->GetFrameGroups()) {
            for (const Tsl::CPtr<IPageFrame>& frame : group->GetFrames()) {
                AddStream(frame->GetStream().GetElements(), "frame");
            }
        }
        for (const Tsl::CPtr<IPageFootnote>& footnote : section->GetFootnotes()) {
            AddStream(footnote->GetStream().GetElements(), "footnote");
        }
    }
    if (const IRunningTitleContainer* footer = structure.GetRunningTitle(RunningTitleSide::Footer)) {
        AddStream(footer->GetElements(), "footer");
    }
    // Only the garbage kind is told apart; a container of whatever other kind counts as
    // "artefact".
    for (const Tsl::CPtr<IPageContainer>& container : structure.GetContainers()) {
        AddStream(container->GetStream().GetElements(),
                  container->GetKind() == PageContainerKind::Garbage ? "garbage" : "artefact");
    }
}

const char* CElementRoles::RoleOf(const IPageElement& element) const
{
    // Compares addresses, not contents, and searches from the front. AddStream relies on this
    // lookup to keep each element in the list once.
    const auto found = std::ranges::find(roles, &element, &std::pair<const IPageElement*, const char*>::first);
    return found != roles.end() ? found->second : nullptr;
}

// The captions of a picture or a table, which stand in no stream of their own.
std::span<const TextLayout::CCaption> CaptionsOf(const IPageElement& element)
{
    if (const auto* picture = dynamic_cast<const ITextPicture*>(&element)) {
        return picture->GetCaptions();
    }
    if (const auto* table = dynamic_cast<const TextLayout::ITextTable*>(&element)) {
        return table->GetCaptions();
    }
    // For the other element types an empty span lets the caller loop without a test.
    return {};
}

// An element that two streams show, such as a block cut by a column break, stands once, where it is first met.
void CElementRoles::AddStream(std::span<const Tsl::CPtr<IPageElement>> elements, const char* role)
{
    for (const Tsl::CPtr<IPageElement>& element : elements) {
        if (RoleOf(*element) == nullptr) {
            roles.emplace_back(element.Get(), role);
        }
        // Runs even when the element itself was listed before. A new caption follows directly
        // after what is already listed, so it comes next to its picture or table; a caption text
        // that some stream has shown earlier keeps the role of that stream.
        for (const TextLayout::CCaption& caption : CaptionsOf(*element)) {
            if (RoleOf(*caption.text) == nullptr) {
                roles.emplace_back(caption.text.Get(), "caption");
            }
        }
    }
}

// Its paragraph shows it as an object.
bool IsInlinePicture(const IPageElement& element)
{
    const auto* picture = dynamic_cast<const ITextPicture*>(&element);
    return picture != nullptr && picture->IsInline();
}

// Holds references to the page and to the continuation test, so both must outlive it; PageToJson
// uses it as a temporary within one call.
class CPageWriter {
public:
    CPageWriter(const DocumentProcessing::IPage& page, int pageIndex, const CListItemIndex* lists,
                const ContinuationTest& continues)
        : page(page), pageIndex(pageIndex), lists(lists), continues(continues)
    {
    }

    // Meant for one call per writer: a second call would go on counting paragraphs and give them
    // other ids.
    Json Write();

private:
    const DocumentProcessing::IPage& page;
    int pageIndex;
    const CListItemIndex* lists;
    const ContinuationTest& continues;
    // Counts over the whole page and is never reset between texts, table cells or captions, which
    // keeps the ids distinct within the page.
    int paragraphCount = 0;

    Json Elements();
    Json Element(const IPageElement& element, const char* role);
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
    // Set directly and not through SetIfAny, so a page without elements still has an empty array
    // here.
    json["elements"] = Elements();
    return json;
}

// In the reading order where the page has one; what it leaves out follows in the order of the structure.
Json CPageWriter::Elements()
{
    const CElementRoles roles(page.GetStructure());
    std::vector<const IPageElement*> written;
    Json elements = Json::array();
    for (const DocumentProcessing::CBlockId& id : page.GetStructure().GetReadingOrder()) {
        const IPageElement* element = page.GetElementStore().FindElement(id);
        // An id that finds no element, or an element outside the structure, has no role and is
        // passed over. An id that comes twice is written once. With the reading order b, a, b and
        // the structure a, b, c the output is b, a, c.
        const char* role = element != nullptr ? roles.RoleOf(*element) : nullptr;
        if (role != nullptr && std::ranges::find(written, element) == written.end()) {
            written.push_back(element);
            if (!IsInlinePicture(*element)) {
                elements.push_back(Element(*element, role));
            }
        }
    }
    // The table lists each element once, so this loop needs no record of what it writes itself.
    for (const auto& [element, role] : roles.InStructureOrder()) {
        if (std::ranges::find(written, element) == written.end() && !IsInlinePicture(*element)) {
            elements.push_back(Element(*element, role));
        }
    }
    return elements;
}

Json CPageWriter::Element(const IPageElement& element, const char* role)
{
    Json json = {{"type", NameOf(element.GetType(), ElementTypeNames)},
                 {"role", role},
                 {"box", BoxToJson(element.GetRegion().GetBoundingRect())}};
    WriteContent(element, json);
    return json;
}

// Adds keys to an object that the caller has begun, which lets page elements and table cells share
// it. The casts are to references, so an element whose type value disagrees with its class raises
// std::bad_cast. Captions are not written here; they are elements of their own in the list.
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
    // The unknown rotation is tested first, so it is never used as an index. It gives an empty
    // text, as does the rotation with the empty name, and then the key is left out.
    SetIfAny(json, "top", rotation != Rotation::Unknown ? NameOf(rotation, TextTopNames) : "");
    SetIfAny(json, "vertical", properties.orientation.direction == DocumentProcessing::WritingDirection::Vertical);
    SetIfAny(json, "inverted", properties.isInverted);
    // SetIfAny would keep a number 0, so a score that is not positive is turned into null first.
    SetIfAny(json, "garbage_score", properties.garbageScore > 0 ? Json(properties.garbageScore) : Json());

    Json paragraphs;
    for (int i = 0; i < text.GetParagraphCount(); ++i) {
        // The third paragraph written on the page with index 0 gets the id "p1.3", whichever text
        // or cell it stands in.
        const std::string id = "p" + std::to_string(pageIndex + 1) + "." + std::to_string(++paragraphCount);
        Json& paragraph =
            paragraphs.emplace_back(ParagraphToJson(text.GetParagraph(i), id, page.GetElementStore(), lists));
        // An empty std::function throws when called, so it is tested first. The index passed is
        // that within this text, not the count within the page.
        if (continues && continues(text, i)) {
            paragraph["continues"] = true;
        }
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
        // Through WriteContent a cell may hold a further table, whose cells are written the same
        // way.
        cells.push_back(Cell(*cell));
    }
    SetIfAny(json, "cells", std::move(cells));
}

Json CPageWriter::Cell(const ITextTableCell& cell)
{
    // The rectangle counts in rows and columns of the grid, not in lengths. With top 2, left 0,
    // height 1 and width 3 the cell gets row 2, column 0 and a column span of 3, and no row span,
    // since a span of 1 is left out.
    const Tsl::CRect grid = cell.GetGridRect();
    Json json = {{"row", grid.top}, {"column", grid.left}};
    SetIfAny(json, "row_span", grid.Height() > 1 ? Json(grid.Height()) : Json());
    SetIfAny(json, "column_span", grid.Width() > 1 ? Json(grid.Width()) : Json());
    json["vertical_alignment"] = NameOf(cell.GetVerticalAlignment(), VerticalAlignmentNames);
    SetIfAny(json, "background", ColorToJson(cell.GetBackgroundColor()));
    // The content's keys go into the cell's own object, without a role or box. A cell with no
    // element has no "type".
    if (const IPageElement* element = cell.GetElement()) {
        json["type"] = NameOf(element->GetType(), ElementTypeNames);
        WriteContent(*element, json);
    }
    return json;
}

} // namespace

Json PageToJson(const DocumentProcessing::IPage& page, int pageIndex, const CListItemIndex* lists)
{
    // The empty test marks no paragraph as continuing. The temporary lives until the call has
    // returned, which is as long as the writer refers to it.
    return PageToJson(page, pageIndex, lists, {});
}

Json PageToJson(const DocumentProcessing::IPage& page, int pageIndex, const CListItemIndex* lists,
                const ContinuationTest& continues)
{
    return CPageWriter(page, pageIndex, lists, continues).Write();
}

} // namespace Host
