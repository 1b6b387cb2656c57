#pragma once

#include <array>
#include <span>
#include <string_view>

namespace Lumora {

/// The words by which a running title's text tells what it is.
enum class RtKeywordList { Page, Of, Caption, Chapter, Copyright };

/// Lower-case keywords, looked for as parts of a running title's lower-cased text. A blank at the end of a keyword
/// belongs to it, so that "table " does not match "tablet". The table is constant.
class CRtKeywords {
public:
    static std::span<const std::u16string_view> Get(RtKeywordList list);
    /// The earliest place of any keyword of the list in `lowerCaseText`; Tsl::NotFound when none is there.
    static int FindFirst(RtKeywordList list, std::u16string_view lowerCaseText);
};

} // namespace Lumora
