/*
 * Reads what follows a keyword by handing the rest of the text to another parser, then moves the
 * result back to positions in the full text.
 */
#include "lists/markers/ChapterParser.h"

#include "lists/markers/MarkerGrammars.h"

#include <algorithm>

namespace Lumora {

CChapterParser::CChapterParser(TEnumerationParserType type, const CEnumerationParser& inner)
    : CEnumerationParser(type, MarkerGrammars::Keyword(), {}, ParserTrait::FreeEnd), inner(inner)
{
    // If each inner grammar demands a prefix or suffix, a plain "3" after the keyword would be
    // refused. The fallback reads the same symbols undecorated.
    if (std::ranges::none_of(inner.Grammars(), &CEnumerationGrammar::IsBare)) {
        fallback.emplace(inner.Type(), MarkerGrammars::Bare(), inner.Symbols());
    }
}

std::optional<CMarkerValue> CChapterParser::Parse(std::u16string_view text, int position) const
{
    const std::u16string_view rest = text.substr(position);
    std::optional<CEnumerationMarker> marker = inner.ParseMarker(rest, MarkerBoundary::Separator);
    // Tried second, so a decorated reading wins.
    if (!marker && fallback) {
        marker = fallback->ParseMarker(rest, MarkerBoundary::Separator);
    }
    if (!marker) {
        return std::nullopt;
    }
    // The inner prefix character counts as part of the value, or "Case (a)" would look composite.
    const int prefixLength = marker->prefixChar != 0 ? 1 : 0;
    // The inner offsets count from the rest. In "Case (a)" the rest begins at 5 and the value at 1
    // within it, so the start is 5 + 1 - 1 = 5.
    return CMarkerValue{.value = marker->value,
                        .start = position + marker->start - prefixLength,
                        .end = position + marker->end,
                        .lookAlikeCount = marker->lookAlikeCount,
                        .prefixChar = marker->prefixChar,
                        .suffixChar = marker->suffixChar};
}

} // namespace Lumora
