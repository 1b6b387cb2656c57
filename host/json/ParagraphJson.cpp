/*
 * Turns one paragraph into an ordered JSON object: its text, line boxes, list and heading data,
 * layout, and the runs, links, objects, marks and bookmarks within it. Ranges of the paragraph's
 * characters go through the same CFlowingText that supplies the written text, so that spans and
 * text belong together. The parts return null when they have nothing to tell, and SetIfAny then
 * leaves their key out. Identifiers that change from run to run are cut from bookmark names with
 * the help of FreshIdentifierLength.
 */
#include "host/json/ParagraphJson.h"

#include "host/json/CharStyle.h"
#include "host/json/FlowingText.h"
#include "host/objects/document/SimpleListHelper.h"
#include "host/objects/text/CharParams.h"
#include "hostapi/image/Region.h"
#include "hostapi/textlayout/ElementStore.h"
#include "hostapi/textlayout/Hyperlink.h"
#include "hostapi/textlayout/PageElement.h"
#include "hostapi/textlayout/Paragraph.h"
#include "hostapi/textlayout/ParagraphStyle.h"
#include "hostapi/textlayout/RecognizedCharParams.h"
#include "tessil/UnicodeString.h"

#include <cmath>

namespace Host {

namespace {

using namespace TextLayout;

// Used both to find the bookmark that carries the probability and to keep that bookmark out of the
// list of bookmarks, since the value has a key of its own.
constexpr std::u16string_view ListProbabilityPrefix = u"ListProbabilityBookmark";

constexpr std::array AlignmentNames = {"left", "center", "right"};
constexpr std::array TabAlignmentNames = {"start", "end", "center"};
// An empty name here or among the link kinds makes SetIfAny leave the key out.
constexpr std::array TabLeaderNames = {"", "dots", "middle_dots", "hyphens", "underscores"};
constexpr std::array FieldStyleNames = {"solid", "dotted"};
constexpr std::array LinkKindNames = {"", "document", "file", "news", "web", "ftp", "gopher", "wais", "email"};
// Marks() writes these names without SetIfAny, and passes over TextMarkKind::None before it looks
// one up.
constexpr std::array MarkKindNames = {"",           "footnote_anchor", "footnote_label", "page_number",
                                      "page_count", "running_field",   "list_label",     "contents_page_number"};

// SetIfAny keeps a number 0, so a zero length must become null to be left out. Negative lengths,
// such as a hanging first line, are kept.
Json LengthIfAny(int units)
{
    return units != 0 ? LengthToJson(units) : Json();
}

// Holds references to the paragraph and the store, and does not change the paragraph;
// ParagraphToJson uses it as a temporary, so nothing outlives the call.
class CParagraphWriter {
public:
    CParagraphWriter(const IParagraph& paragraph, const IElementStore& store, const CListItemIndex* lists)
        : paragraph(paragraph), store(store), lists(lists), text(paragraph.GetChars())
    {
    }

    Json Write(const std::string& id) const;

private:
    const IParagraph& paragraph;
    const IElementStore& store;
    const CListItemIndex* lists;
    // Built once from the paragraph's characters and shared by the written text and the spans.
    CFlowingText text;

    Json Span(CTextRange range) const;
    Json Lines() const;
    Json ListProbability() const;
    Json ListItem() const;
    Json HeadingLevel() const;
    void WriteLayout(Json& json) const;
    Json DropCap() const;
    Json TabStops() const;
    Json Runs() const;
    Json Links() const;
    Json Objects() const;
    Json Marks() const;
    Json Bookmarks() const;
};

// The id, text and lines are always present, the last even as an empty array. The order of the
// calls is the order of the keys in the output.
Json CParagraphWriter::Write(const std::string& id) const
{
    Json json = {{"id", id}, {"text", text.Utf8()}, {"lines", Lines()}};
    SetIfAny(json, "list_probability", ListProbability());
    SetIfAny(json, "list", ListItem());
    SetIfAny(json, "heading", HeadingLevel());
    WriteLayout(json);
    SetIfAny(json, "drop_cap", DropCap());
    SetIfAny(json, "tab_stops", TabStops());
    SetIfAny(json, "runs", Runs());
    SetIfAny(json, "links", Links());
    SetIfAny(json, "objects", Objects());
    SetIfAny(json, "marks", Marks());
    SetIfAny(json, "bookmarks", Bookmarks());
    return json;
}

// Takes a range in the paragraph's own characters and writes the one that the flowing text finds
// for it. Callers pass paragraph positions here and do not write them out themselves.
Json CParagraphWriter::Span(CTextRange range) const
{
    const CTextRange found = text.Find(range);
    Json span;
    span["start"] = found.start;
    span["length"] = found.length;
    return span;
}

Json CParagraphWriter::Lines() const
{
    Json lines = Json::array();
    for (const CTextRange line : paragraph.GetLineRanges()) {
        Tsl::CRect box;
        for (int position = line.start; position < line.End(); ++position) {
            const auto recognized = paragraph.GetRecognizedParams(position);
            // The box of a line is the union of the rectangles of its recognized characters; a
            // character without recognized parameters adds an empty one.
            box |= recognized ? recognized->rect : Tsl::CRect();
        }
        // A line with an empty box is left out, so there may be fewer boxes than lines, and the
        // index of a box need not be that of its line.
        if (!box.IsEmpty()) {
            lines.push_back(BoxToJson(box));
        }
    }
    return lines;
}

Json CParagraphWriter::ListProbability() const
{
    constexpr double Precision = 10000;
    const CBookmark* bookmark = paragraph.FindBookmarkAt(0, ListProbabilityPrefix);
    // The number is the rest of the bookmark's name after the prefix, rounded to four decimals:
    // "ListProbabilityBookmark0.87654" gives 0.8765. A rest that does not parse gives null, while
    // a probability of 0 is still written.
    const std::optional<double> probability =
        bookmark != nullptr ? Tsl::ParseDouble(bookmark->name.View().substr(ListProbabilityPrefix.size()))
                            : std::nullopt;
    return probability ? Json(std::round(*probability * Precision) / Precision) : Json();
}

// Its level counted from 1, and its label. With the document's lists, the item is found by the bookmark of its name,
// and its level is the depth of its list; otherwise they are what the older list interface and the label's mark say.
Json CParagraphWriter::ListItem() const
{
    const CBookmark* bookmark =
        lists != nullptr ? paragraph.FindBookmarkAt(0, ISimpleListHelper::ItemNamePrefix) : nullptr;
    // The bookmark is null whenever there is no index, so `lists` is not dereferenced then. A
    // bookmark whose name the index does not hold falls through to the older interface below.
    if (const auto found = bookmark != nullptr ? lists->Find(bookmark->name) : std::nullopt) {
        Json json = {{"level", found->level + 1}};
        SetIfAny(json, "label", Tsl::ToUtf8(CSimpleListHelper::RenderLabel(*found->list, *found->item)));
        return json;
    }
    const CListMembership& membership = paragraph.GetListMembership();
    if (!membership.IsListItem()) {
        return nullptr;
    }
    Json json = {{"level", membership.level + 1}};
    // The first label mark that is met decides, and its range covers the whole label. Without such
    // a mark the item has a level but no label.
    for (int position = 0; position < paragraph.GetLength(); ++position) {
        if (const CTextMark mark = paragraph.GetTextMark(position); mark.kind == TextMarkKind::ListLabel) {
            json["label"] = Tsl::ToUtf8(paragraph.GetChars().substr(mark.range.start, mark.range.length));
            break;
        }
    }
    return json;
}

// The line that numbers a heading ("Chapter 3" above its title) is a line of that heading, of its level.
Json CParagraphWriter::HeadingLevel() const
{
    const IParagraphStyle* style = paragraph.GetStyle();
    if (style == nullptr ||
        (style->GetKind() != ParagraphStyleKind::Heading && style->GetKind() != ParagraphStyleKind::HeadingNumbering)) {
        return Json();
    }
    // Written as the style gives it, with nothing added, unlike the list level.
    return Json(style->GetLevel());
}

void CParagraphWriter::WriteLayout(Json& json) const
{
    const CParagraphParams& params = paragraph.GetParams();
    // The alignment is written for every paragraph; the other layout keys appear only when they
    // differ from none, zero or false.
    json["alignment"] = NameOf(params.alignment, AlignmentNames);
    SetIfAny(json, "justified", params.justification != Justification::None);
    SetIfAny(json, "right_to_left", params.isRightToLeft);
    SetIfAny(json, "left_indent", LengthIfAny(params.leftIndent));
    SetIfAny(json, "right_indent", LengthIfAny(params.rightIndent));
    SetIfAny(json, "first_line_indent", LengthIfAny(params.firstLineIndent));
    SetIfAny(json, "space_before", LengthIfAny(params.spaceBefore));
    SetIfAny(json, "space_after", LengthIfAny(params.spaceAfter));
    SetIfAny(json, "line_spacing", LengthIfAny(params.lineSpacing.distance));
    SetIfAny(json, "background", ColorToJson(params.backgroundColor));
}

Json CParagraphWriter::DropCap() const
{
    if (paragraph.GetDropCapLength() == 0) {
        return nullptr;
    }
    const CDropCapLayout& layout = paragraph.GetParams().dropCap;
    // The length is that of the drop cap in the flowing text, counted from the paragraph's start.
    // The two distances are written even when they are zero, so the object has the same four keys
    // each time.
    return {{"length", text.Find({0, paragraph.GetDropCapLength()}).length},
            {"line_count", layout.lineCount},
            {"distance", LengthToJson(layout.distanceToText)},
            {"vertical_offset", LengthToJson(layout.verticalOffset)}};
}

Json CParagraphWriter::TabStops() const
{
    Json stops;
    for (const CTabStop& stop : paragraph.GetTabStops()) {
        stops.push_back(
            {{"position", LengthToJson(stop.position)}, {"alignment", NameOf(stop.alignment, TabAlignmentNames)}});
        // The leader is added to the stop just appended, and only when its name is not empty.
        SetIfAny(stops.back(), "leader", NameOf(stop.leader, TabLeaderNames));
    }
    return stops;
}

// White space shows no style, so it stays in the run before it.
Json CParagraphWriter::Runs() const
{
    // One object is filled anew for each character instead of making one per position.
    const auto params = Tsl::MakeObject<CCharParams>();
    const std::u16string_view chars = paragraph.GetCharsWithoutMark();
    const int length = static_cast<int>(chars.size());
    Json runs;
    // Empty until the first character that is not white space. Until then endRun does nothing and
    // `start` stays 0, so leading white space joins the first run.
    std::optional<CCharStyle> style;
    int start = 0;
    const auto endRun = [&](int end) {
        if (style) {
            runs.push_back(Span(CTextRange::Between(start, end)));
            style->WriteInto(runs.back());
            start = end;
        }
    };
    for (int position = 0; position < length; ++position) {
        if (Tsl::IsSpace(chars[position])) {
            continue;
        }
        paragraph.GetCharParams(position, *params);
        // An empty optional differs from every style, so the first visible character always begins
        // a run. For "  ab cd" with a bold "ab" and a plain "cd" the runs cover positions 0 to 4
        // and 5 to 6.
        if (CCharStyle next = CCharStyle::Read(*params, paragraph.GetRecognizedParams(position)); next != style) {
            // The old run must be written before the style is replaced, because endRun writes the
            // style that is still held.
            endRun(position);
            style = std::move(next);
        }
    }
    // Closes the last run, with any trailing white space. A paragraph of white space alone has no
    // style and so no runs.
    endRun(length);
    return runs;
}

Json CParagraphWriter::Links() const
{
    Json links;
    for (int position = 0; position < paragraph.GetLength(); ++position) {
        if (const IHyperlink* link = paragraph.GetHyperlink(position)) {
            const CTextRange range = paragraph.GetHyperlinkRange(position);
            links.push_back(Span(range));
            links.back()["address"] = Tsl::ToUtf8(link->GetAddress());
            SetIfAny(links.back(), "kind", NameOf(link->GetKind(), LinkKindNames));
            // Goes to the last character of the link, and the loop's own step then leaves it, so a
            // link is written once. For a link that starts at 4 and ends before 9 the position
            // becomes 8 and then 9.
            position = range.End() - 1;
        }
    }
    return links;
}

Json CParagraphWriter::Objects() const
{
    Json objects;
    for (int position = 0; position < paragraph.GetLength(); ++position) {
        const CEmbeddedObject* object = paragraph.GetObject(position);
        if (object == nullptr) {
            continue;
        }
        // An object takes up one position, so nothing is skipped here. The reference stays valid
        // because nothing more is appended to the array in this pass.
        Json& json = objects.emplace_back(Span({position, 1}));
        if (const auto* picture = std::get_if<CInlinePicture>(object)) {
            const IPageElement* element = store.FindElement(picture->blockId);
            json["type"] = "picture";
            // A picture that the store does not find keeps its type and span but has no box.
            SetIfAny(json, "box", element != nullptr ? BoxToJson(element->GetRegion().GetBoundingRect()) : Json());
        } else if (const auto* field = std::get_if<CEntryFieldObject>(object)) {
            json["type"] = "entry_field";
            json["style"] = NameOf(field->style, FieldStyleNames);
            json["offset"] = LengthToJson(field->offset);
            json["width"] = LengthToJson(field->width);
        } else {
            json["type"] = "check_box";
            // std::get throws for a further kind of object, so a new kind needs its own branch
            // before this one.
            json["size"] = LengthToJson(std::get<CCheckBoxObject>(*object).size);
        }
    }
    return objects;
}

Json CParagraphWriter::Marks() const
{
    Json marks;
    for (int position = 0; position < paragraph.GetLength(); ++position) {
        if (const CTextMark mark = paragraph.GetTextMark(position); mark.kind != TextMarkKind::None) {
            marks.push_back(Span(mark.range));
            marks.back()["kind"] = NameOf(mark.kind, MarkKindNames);
            SetIfAny(marks.back(), "name", Tsl::ToUtf8(mark.name));
            // Skips the rest of the mark, as for links, so that each mark is written once.
            position = mark.range.End() - 1;
        }
    }
    return marks;
}

// The library names some bookmarks by their kind and a fresh identifier ("SimpleListBookmark{8B9857E6-...}"), which
// differs on every run; the kind alone says what they mark, so that the same pages give the same output.
std::u16string_view WithoutIdentifier(std::u16string_view name)
{
    const std::size_t length = FreshIdentifierLength(name);
    // A name that is nothing but an identifier stays whole, since cutting it would leave an empty
    // name. "SimpleListBookmark" with an identifier has 18 + 38 = 56 characters, of which the
    // first 18 remain. The result is a view into `name`, whose characters must outlive it.
    return length != 0 && length < name.size() ? name.substr(0, name.size() - length) : name;
}

Json CParagraphWriter::Bookmarks() const
{
    Json bookmarks;
    for (int i = 0; i < paragraph.GetBookmarkCount(); ++i) {
        if (const CBookmark& bookmark = paragraph.GetBookmark(i); !bookmark.name.StartsWith(ListProbabilityPrefix)) {
            bookmarks.push_back(Span(bookmark.range));
            bookmarks.back()["name"] = Tsl::ToUtf8(WithoutIdentifier(bookmark.name.View()));
        }
    }
    return bookmarks;
}

} // namespace

// Gives either 38, the length of the whole braced form, or 0. Only the end of the name is
// examined, so whatever stands before the brace does not matter.
std::size_t FreshIdentifierLength(std::u16string_view name)
{
    // Each 'h' stands for a hex digit.
    constexpr std::u16string_view Shape = u"{hhhhhhhh-hhhh-hhhh-hhhh-hhhhhhhhhhhh}";
    // Sizes are unsigned, so without this test the subtraction below would wrap around for a short
    // name and substr would throw.
    if (name.size() < Shape.size()) {
        return 0;
    }
    const std::u16string_view tail = name.substr(name.size() - Shape.size());
    for (std::size_t i = 0; i < Shape.size(); ++i) {
        const char16_t c = tail[i];
        const bool isHexDigit = (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F') || (c >= u'a' && c <= u'f');
        // Where the shape has 'h' a hex digit of either case will do; braces and hyphens must
        // match exactly.
        if (Shape[i] == u'h' ? !isHexDigit : c != Shape[i]) {
            return 0;
        }
    }
    return Shape.size();
}

Json ParagraphToJson(const IParagraph& paragraph, const std::string& id, const IElementStore& store,
                     const CListItemIndex* lists)
{
    return CParagraphWriter(paragraph, store, lists).Write(id);
}

} // namespace Host
