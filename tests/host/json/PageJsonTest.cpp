/*
 * Builds small pages through the element store and checks the JSON that PageToJson writes for
 * them. The fixture holds one page with one column; a test makes texts, tables or pictures for
 * blocks of the page, adds them to the column and then reads them back through Elements(). Only
 * what is reachable from the column is expected in the output, so an element must be added there
 * or hang on one that is. The last test needs no page, since MoveBoxes works on finished JSON.
 */
#include "host/json/PageJson.h"

#include "host/json/Json.h"
#include "host/objects/Page.h"
#include "host/objects/document/Lists.h"
#include "host/objects/text/CharParams.h"
#include "host/objects/text/Hyperlink.h"
#include "host/objects/text/ParagraphStyle.h"
#include "hostapi/textlayout/ElementStore.h"
#include "hostapi/textlayout/PageStructure.h"
#include "hostapi/textlayout/Paragraph.h"
#include "hostapi/textlayout/RecognizedText.h"
#include "hostapi/textlayout/Text.h"
#include "hostapi/textlayout/TextPicture.h"
#include "hostapi/textlayout/TextTable.h"

#include <gtest/gtest.h>

namespace Host {
namespace {

using namespace TextLayout;

// Fills a page by hand, as the library would.
class PageJson : public testing::Test {
protected:
    Tsl::CPtr<CPage> page = Tsl::MakeObject<CPage>(Tsl::CSize(1000, 800), 300);
    IElementStore& store = page->GetElementStore();
    // The section covers the whole page in units of 1/7200 inch: 1000 pixels at 300 dots per inch
    // are 24000 units, and 800 are 19200.
    IElementStream& column = page->GetStructure().AddSection({0, 0, 24000, 19200}).GetColumnStream();
    Tsl::CPtr<CCharParams> params = Tsl::MakeObject<CCharParams>();

    // Its characters are 10 pixels wide and its lines 20 high.
    IText& MakeText(std::u16string_view chars)
    {
        // Every call adds a block of its own, and the text is found by that block's identity, so a
        // test can make several texts.
        const CTextBlock& block = page->AddText({0, 0, 500, 100});
        IText& text = store.GetOrCreateText(block.GetId());
        text.SetRegion(block.GetRegion());
        Tsl::CPoint place;
        for (int i = 0; i < std::ssize(chars); ++i) {
            text.GetParagraph(0).InsertChar(i, chars[i], *params);
            // A line separator gets no recognised character and no index. It only moves the place
            // back to the left edge and one line of 20 pixels down.
            if (chars[i] == LineSeparatorChar) {
                place = {0, place.y + 20};
                continue;
            }
            text.GetParagraph(0).SetRecognizedIndex(i, AddRecognized(text, chars[i], place));
            place.x += 10;
        }
        return text;
    }

    static int AddRecognized(IText& text, char16_t code, Tsl::CPoint place)
    {
        // The character's box is 10 by 20 pixels with its corner at the given place; the boxes of
        // the lines in the output come from these.
        text.GetRecognizedText().AppendChar(code, {.rect = Tsl::CRect::FromSize({10, 20}, place)});
        return text.GetRecognizedText().GetLength() - 1;
    }

    // The JSON is formatted and parsed again, so the tests see what a reader of the written text
    // would. The page is built anew on each call. Index 6 is the seventh page, hence identities
    // such as "p7.1".
    nlohmann::json Elements() const { return nlohmann::json::parse(FormatJson(PageToJson(*page, 6)))["elements"]; }
};

TEST_F(PageJson, WritesAParagraphWithAllThatLiesOnIt)
{
    // The first line has seven characters including the ¬, so its box is 70 pixels wide; the
    // second has six and is 60 wide. The ¬ and the separator are absent from the joined text,
    // which shifts every later position back by two.
    IText& text = MakeText(u"See \"a¬\u2028b\" now");
    column.AddElement(text);
    IParagraph& paragraph = text.GetParagraph(0);
    // Lengths are held in hundredths of a point and written in points: -1250 becomes -12.5, and
    // the tab stop at 7200 becomes 72.
    paragraph.GetParams() = {.alignment = ParagraphAlignment::Right, .firstLineIndent = -1250};
    paragraph.AddTabStop({TabAlignment::End, TabLeader::Dots, 7200});
    // These two bookmarks carry a number in their names. The output has one list_probability, the
    // 0.25 of the first, and no list of bookmarks.
    paragraph.AddBookmark(u"ListProbabilityBookmark0.250004", {0, 1});
    paragraph.AddBookmark(u"ListProbabilityBookmark0.9", {8, 1});
    const auto link = Tsl::MakeObject<CHyperlink>();
    link->SetAddress(u"www.example.com");
    link->SetKind(HyperlinkKind::Web);
    // Four characters from 5 are a, ¬, the separator and b. Two of them survive the joining, so
    // the link is written with start 5 and length 2.
    paragraph.SetHyperlink({5, 4}, link.Get());
    // The characters are already inserted, so this edit reaches only those that SetCharParams
    // names below; the first run in the expected output stays plain. Start 11 becomes 9 in the
    // joined text.
    params->EditFontFormatting().SetBold(true, FontSlot::All);
    params->EditFontFormatting().SetTextColor({255, 128, 0});
    paragraph.SetCharParams({11, 3}, *params);

    EXPECT_EQ(Elements(), R"([{"type": "text", "role": "column", "box": [0, 0, 500, 100], "paragraphs": [{
        "id": "p7.1", "text": "See \"ab\" now", "lines": [[0, 0, 70, 20], [0, 20, 60, 40]],
        "list_probability": 0.25, "alignment": "right", "first_line_indent": -12.5,
        "tab_stops": [{"position": 72, "alignment": "end", "leader": "dots"}],
        "runs": [{"start": 0, "length": 9},
                 {"start": 9, "length": 3, "size": 10, "bold": true, "color": "#ff8000"}],
        "links": [{"start": 5, "length": 2, "address": "www.example.com", "kind": "web"}]}]}])"_json);
}

TEST_F(PageJson, WritesTheLevelAndLabelOfAListItem)
{
    IText& text = MakeText(u"2.\tMoor the boat");
    column.AddElement(text);
    IParagraph& paragraph = text.GetParagraph(0);
    // The level counts from 0 here and from 1 in the output, so 1 is written as 2.
    paragraph.SetListMembership({.instance = Tsl::MakeObject<CListInstance>(), .level = 1, .numbers = {3, 2}});
    // The mark covers the two characters "2." and leaves out the tab, as the expected label does.
    paragraph.SetTextMark({0, 2}, TextMarkKind::ListLabel, u"");
    const nlohmann::json written = Elements()[0]["paragraphs"][0];
    EXPECT_EQ(written["list"], R"({"level": 2, "label": "2."})"_json);
}

TEST_F(PageJson, GivesATitleAndTheLineThatNumbersItTheLevelOfTheirHeading)
{
    const std::pair<std::u16string_view, ParagraphStyleKind> lines[] = {
        {u"CHAPTER 3", ParagraphStyleKind::HeadingNumbering},
        {u"The harbour", ParagraphStyleKind::Heading},
        {u"Boats come in.", ParagraphStyleKind::Body}};
    // Holds a counted pointer to each style, so that they all outlive the call of Elements()
    // below.
    Tsl::CArray<Tsl::CPtr<CParagraphStyle>> styles;
    for (const auto& [chars, kind] : lines) {
        IText& text = MakeText(chars);
        column.AddElement(text);
        styles.Add(Tsl::MakeObject<CParagraphStyle>(u"Style"));
        styles.Last()->SetKind(kind, kind == ParagraphStyleKind::Body ? IParagraphStyle::NoLevel : 2);
        text.GetParagraph(0).SetStyle(styles.Last().Get());
    }
    const nlohmann::json elements = Elements();
    // A missing key would give the default 0 and fail the comparison, so this also checks that the
    // heading is there.
    EXPECT_EQ(elements[0]["paragraphs"][0].value("heading", 0), 2);
    EXPECT_EQ(elements[1]["paragraphs"][0].value("heading", 0), 2);
    EXPECT_FALSE(elements[2]["paragraphs"][0].contains("heading"));
}

TEST_F(PageJson, NamesABookmarkByItsKindWithoutItsFreshIdentifier)
{
    IText& text = MakeText(u"1. Moor the boat");
    column.AddElement(text);
    IParagraph& paragraph = text.GetParagraph(0);
    paragraph.AddBookmark(u"SimpleListBookmark{8B9857E6-333F-4BA0-8AAF-8D0536304F90}", {0, 1});
    paragraph.AddBookmark(u"Note:{e64bf4ad-aa97-4de3-ae10-9272e7d42db6}", {1, 1});
    // This name is as long in its braces as an identifier, 36 characters, but is not made of
    // hexadecimal digits. It must come through whole, which a check of length and braces alone
    // would not ensure.
    paragraph.AddBookmark(u"Chapter{not-an-identifier-at-all-but-as-long}", {2, 1});
    const nlohmann::json written = Elements()[0]["paragraphs"][0]["bookmarks"];
    ASSERT_EQ(written.size(), 3);
    EXPECT_EQ(written[0]["name"], "SimpleListBookmark");
    EXPECT_EQ(written[1]["name"], "Note:");
    EXPECT_EQ(written[2]["name"], "Chapter{not-an-identifier-at-all-but-as-long}");
}

TEST_F(PageJson, WritesCellsAndInlinePicturesOnceEach)
{
    const CRasterPictureBlock& pictureBlock = page->AddPicture({10, 10, 30, 30});
    ITextPicture& picture = store.CreatePicture(pictureBlock.GetId());
    picture.SetRegion(pictureBlock.GetRegion());
    // An inline picture is written as an object of the paragraph that holds it. It is added to the
    // column as well below, yet the page must show only one element, the table.
    picture.SetInline(true);
    IText& text = MakeText(u"");
    text.GetParagraph(0).InsertObject(0, CInlinePicture{pictureBlock.GetId()}, *params);
    ITextTable& table = store.CreateTable(page->AddTable({0, 50, 100}, {0, 50}).GetId());
    // The grid is given in the units of the section: a column of 50 pixels is 1200 wide.
    table.SetGrid(std::array{1200, 1200}, std::array{1200});
    table.AddCell({0, 0, 2, 1}).SetElement(&text);
    column.AddElement(table);
    column.AddElement(picture);

    ASSERT_EQ(Elements().size(), 1);
    const nlohmann::json cell = Elements()[0]["cells"][0];
    EXPECT_EQ(cell["column_span"], 2);
    // The inserted object has no recognised character behind it, so the paragraph has no line
    // boxes, but the key is still written with an empty array.
    EXPECT_EQ(cell["paragraphs"][0]["lines"], nlohmann::json::array());
    EXPECT_EQ(cell["paragraphs"][0]["objects"],
              R"([{"start": 0, "length": 1, "type": "picture", "box": [10, 10, 30, 30]}])"_json);
}

TEST_F(PageJson, WritesTheCaptionOfAPictureAsAnElementOfItsOwn)
{
    const CRasterPictureBlock& pictureBlock = page->AddPicture({10, 10, 300, 200});
    ITextPicture& picture = store.CreatePicture(pictureBlock.GetId());
    picture.SetRegion(pictureBlock.GetRegion());
    IText& caption = MakeText(u"Figure 3");
    picture.AddCaption(1, caption);
    // Only the picture goes into the column. Its caption is reached through it and follows it as a
    // second element.
    column.AddElement(picture);

    ASSERT_EQ(Elements().size(), 2);
    EXPECT_EQ(Elements()[0]["type"], "picture");
    EXPECT_EQ(Elements()[1]["role"], "caption");
    EXPECT_EQ(Elements()[1]["paragraphs"][0]["text"], "Figure 3");
}

TEST(PageJsonBoxes, MovesTheBoxesOfElementsLinesAndObjectsAndNothingElse)
{
    Json page = Json::parse(R"({"number": 7, "elements": [{"box": [0, 0, 10, 10], "cells": [{"paragraphs": [{
        "lines": [[1, 2, 3, 4], [5, 6, 7, 8]], "first_line_indent": -12.5,
        "objects": [{"start": 0, "length": 1, "box": [10, 10, 30, 30]}]}]}]}]})");
    // Each box is shifted by 100 across and 200 down, so [1, 2, 3, 4] becomes [101, 202, 103,
    // 204]. The indent, the start and length of the object and the page number must stay.
    MoveBoxes(page, [](const Tsl::CRect& box) { return box.Translated(100, 200); });

    EXPECT_EQ(page, Json::parse(R"({"number": 7, "elements": [{"box": [100, 200, 110, 210], "cells": [{"paragraphs": [{
        "lines": [[101, 202, 103, 204], [105, 206, 107, 208]], "first_line_indent": -12.5,
        "objects": [{"start": 0, "length": 1, "box": [110, 210, 130, 230]}]}]}]}]})"));
}

} // namespace
} // namespace Host
