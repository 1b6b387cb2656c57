#pragma once

#include "lists/markers/NumberParser.h"

namespace Lumora {

/// Reads a keyword followed by a marker of another type: "Chapter 3", "Глава IV", "Appendix B:", "Part One".
/// The grammar of such a marker is its keyword.
class CChapterParser final : public CEnumerationParser {
public:
    /// The inner parser reads what follows the keyword, and must outlive this one.
    CChapterParser(TEnumerationParserType type, const CEnumerationParser& inner);

    std::optional<CMarkerValue> Parse(std::u16string_view text, int position) const override;
    int Normalize(Tsl::CUnicodeString& /*text*/, int position) const override { return position; }

private:
    const CEnumerationParser& inner;
    /// After a keyword a value needs no decoration. This reads it when the inner parser insists on one.
    std::optional<CNumberParser> fallback;
};

} // namespace Lumora
