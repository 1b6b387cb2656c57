/*
 * Checks how a table gets its reading direction from the texts in its cells. The fixture lays a
 * table element over a host table of one row and three columns, fills two cells and runs
 * MarkTables, which leaves its verdict in the element. The tests vary the two texts, the first of
 * which sits in a paragraph flagged right-to-left.
 */
#include "layout/elements/RtlDetector.h"

#include "host/objects/Page.h"
#include "host/objects/text/CharParams.h"
#include "hostapi/textlayout/ElementStore.h"
#include "hostapi/textlayout/Paragraph.h"
#include "hostapi/textlayout/Text.h"
#include "hostapi/textlayout/TextTable.h"

#include <gtest/gtest.h>

using namespace TextLayout;
using Lumora::CRtlDetector;

namespace {

class RtlDetector : public testing::Test {
protected:
    // The direction of a table with a right-to-left paragraph, a left-to-right one and a cell without content.
    bool IsRightToLeft(std::u16string_view rightToLeftChars, std::u16string_view leftToRightChars)
    {
        ITextTable& table = store.CreateTable(block.GetId());
        table.SetGrid(std::array{1, 1, 1}, std::array{1});
        Fill(table.AddCell({0, 0, 1, 1}), rightToLeftChars).GetParams().isRightToLeft = true;
        Fill(table.AddCell({1, 0, 2, 1}), leftToRightChars);
        table.AddCell({2, 0, 3, 1});
        CRtlDetector::MarkTables(*page, page->ListBlocks());
        return table.IsRightToLeft();
    }

    IParagraph& Fill(ITextTableCell& cell, std::u16string_view chars)
    {
        IText& text = store.GetOrCreateText(block.GetCellAt(0, cell.GetGridRect().left).block->GetId());
        cell.SetElement(&text);
        text.Clear();
        IParagraph& paragraph = text.AddParagraph();
        for (const char16_t code : chars) {
            paragraph.InsertChar(paragraph.GetLength(), code, Host::CCharParams());
        }
        return paragraph;
    }

    // Keep this order: members are initialised as declared, and the store and the block are
    // references obtained from the page.
    const Tsl::CPtr<Host::CPage> page = Tsl::MakeObject<Host::CPage>(Tsl::CSize{1000, 1000}, 300);
    IElementStore& store = page->GetElementStore();
    const Host::CTableBlock& block = page->AddTable({0, 100, 200, 300}, {0, 100});
};

} // namespace

TEST_F(RtlDetector, ParagraphsDecideWhenTheyAreClear)
{
    // The paragraph's flag outweighs its script: Hebrew letters in the unflagged paragraph still
    // give left-to-right, and four Latin letters flagged right-to-left beat three.
    EXPECT_FALSE(IsRightToLeft(u"", u"שלום"));
    EXPECT_TRUE(IsRightToLeft(u"abcd", u"abc"));
}

TEST_F(RtlDetector, LettersDecideOtherwiseAndATieGoesToRightToLeft)
{
    // Spaces and digits do not count, so this is two letters against two, a tie. In the last case
    // the full stop does not count either; otherwise three against three would tie as well.
    EXPECT_TRUE(IsRightToLeft(u"שם", u"ab 1234"));
    EXPECT_TRUE(IsRightToLeft(u"اسم", u"1,234.50"));
    EXPECT_FALSE(IsRightToLeft(u"שם.", u"abc"));
}

TEST_F(RtlDetector, TableWithoutAnElementIsAnInternalError)
{
    // No table element has been created for the fixture's host table here.
    EXPECT_THROW(CRtlDetector::MarkTables(*page, page->ListBlocks()), Tsl::CInternalError);
}
