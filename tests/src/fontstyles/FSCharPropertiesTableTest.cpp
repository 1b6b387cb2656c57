/*
 * Checks the shared table of glyph proportions: its extent, a few rows in full, and that looking
 * up a code leads back to its row. Codes without a row give null, so callers of Find have to test
 * the result.
 */
#include "fontstyles/text/FSCharPropertiesTable.h"

#include <gtest/gtest.h>

#include <tuple>

namespace Lumora {
namespace {

TEST(FSCharPropertiesTable, HoldsTheFixedRowsAndFindsEveryRow)
{
    const CFSCharPropertiesTable& table = CFSCharPropertiesTable::GetInstance();
    EXPECT_EQ(table.Rows().size(), 6546U);
    EXPECT_EQ(table.Rows().front().code, 0x21);
    EXPECT_EQ(table.Rows().back().code, 0xFFFD);
    using Row = std::tuple<char16_t, int, int, int, int, int>;
    for (const auto& [code, height, top, width, advance, bearing] :
         {Row{u'x', 104, 104, 97, 60, 56}, Row{u'g', 148, 106, 91, 62, 93}, Row{u'_', 10, 0, 102, 30, 11},
          Row{0x4E00, 17, 88, 155, 62, 35}, Row{0xFFFD, 166, 162, 166, 119, 167}}) {
        // ASSERT rather than EXPECT, as the row is dereferenced next.
        const CFSCharProperties* row = table.Find(code);
        ASSERT_NE(row, nullptr) << int{code};
        EXPECT_EQ(std::tuple(row->height, row->top, row->width, row->advance, row->leftBearing),
                  std::tuple(height, top, width, advance, bearing))
            << int{code};
    }
    // Addresses are compared, not contents, so this also proves that no code has two rows: Find
    // could return only one of them. Height and width are at least 1, whereas top may be 0, as for
    // the underscore.
    for (const CFSCharProperties& row : table.Rows()) {
        ASSERT_EQ(table.Find(row.code), &row) << int{row.code};
        EXPECT_GE(row.height, 1) << int{row.code};
        EXPECT_GE(row.width, 1) << int{row.code};
    }
    EXPECT_NE(table.Find(0x4EAE), nullptr);
    EXPECT_NE(table.Find(0xAFE8), nullptr);
    for (const char16_t absent : {u' ', u'\n', char16_t{0xE000}, char16_t{0xFFFF}}) {
        EXPECT_EQ(table.Find(absent), nullptr) << int{absent};
    }
}

} // namespace
} // namespace Lumora
