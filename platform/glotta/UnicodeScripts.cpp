/*
 * Maps block names to ICU block codes, and finds a block's bounds by probing the basic plane in
 * steps of 16.
 */
#include "glotta/UnicodeScripts.h"

#include "tessil/Errors.h"

#include <unicode/uchar.h>

#include <string>

namespace Glotta::UnicodeScripts {

ScriptId GetId(std::string_view name)
{
    // ICU needs a null-terminated name, which a string_view does not promise, hence the copy.
    const int block = u_getPropertyValueEnum(UCHAR_BLOCK, std::string(name).c_str());
    TSL_ASSERT(block > UBLOCK_NO_BLOCK);
    return ScriptId{block};
}

CCharacterRange GetRange(ScriptId script)
{
    constexpr UChar32 LastCode = 0xFFFF;
    // Every Unicode block begins and ends at a multiple of this.
    constexpr UChar32 BlockAlignment = 16;
    const auto isInScript = [script](UChar32 code) { return ScriptId{ublock_getCode(code)} == script; };

    UChar32 first = 0;
    while (!isInScript(first)) {
        first += BlockAlignment;
        TSL_ASSERT(first <= LastCode);
    }
    // Stops at the first probe past the block: Cyrillic starts at 0x0400, ends the loop at 0x0500
    // and yields 0x04FF.
    UChar32 end = first;
    while (isInScript(end)) {
        end += BlockAlignment;
    }
    return {static_cast<char16_t>(first), static_cast<char16_t>(end - 1)};
}

} // namespace Glotta::UnicodeScripts
