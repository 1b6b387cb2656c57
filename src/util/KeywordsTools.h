#pragma once

#include <string_view>

namespace Lumora {

/// Whether a name such as "OpenSans BlackItalic" holds the keyword at the end of a word: where no letter follows in
/// the case of the keyword's last letter. The search is case-sensitive, and the keyword must not be empty.
bool ContainsKeyword(std::u16string_view text, std::u16string_view keyword);

} // namespace Lumora
