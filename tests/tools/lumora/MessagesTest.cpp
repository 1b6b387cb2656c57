/*
 * Compares WithoutControls with the text expected for it. A control gives one question mark even
 * if it takes several bytes, a broken sequence one for each byte.
 */
#include "tools/lumora/Messages.h"

#include <gmock/gmock.h>

namespace Runner {
namespace {

TEST(Messages, ReplaceEveryControlAndBrokenByteButKeepAllText)
{
    // Literals are split before "31m" because the hex escape would otherwise take in the digits
    // that follow it.
    const std::pair<std::string, std::string> cases[] = {
        {"a.hocr: caf\xC3\xA9 \xE2\x80\x94 \xF0\x9D\x92\xB3 \xE7\x94\xB0",
         "a.hocr: caf\xC3\xA9 \xE2\x80\x94 \xF0\x9D\x92\xB3 \xE7\x94\xB0"},
        {"line\nbreak\r\x1B[2Jtab\t\x7F", "line?break??[2Jtab??"},
        {"csi \xC2\x9B"
         "31m, next line \xC2\x85, nbsp \xC2\xA0",
         "csi ?31m, next line ?, nbsp \xC2\xA0"},
        {"lines \xE2\x80\xA8 and paragraphs \xE2\x80\xA9", "lines ? and paragraphs ?"},
        {"raw \x9B"
         "31m, Latin-1 caf\xE9",
         "raw ?31m, Latin-1 caf?"},
        {"overlong \xC0\xAF, surrogate \xED\xA0\x80, cut \xE2\x80", "overlong ??, surrogate ???, cut ??"},
    };
    for (const auto& [message, shown] : cases) {
        EXPECT_EQ(WithoutControls(message), shown);
    }
}

} // namespace
} // namespace Runner
