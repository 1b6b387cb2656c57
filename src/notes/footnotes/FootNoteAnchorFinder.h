#pragma once

#include "lists/markers/EnumerationMarker.h"
#include "notes/footnotes/FootNoteAnchorHypothesis.h"
#include "tessil/Array.h"
#include "tessil/PointerArray.h"

#include <optional>
#include <span>
#include <string_view>

namespace Lumora {

class CBriefPage;
class CEnumerationParser;

/// The characters that mark footnotes, the asterisk first.
inline constexpr std::u16string_view FootNoteMarks = u"*\u2020\u2021\u00a7";

/// The whole text read as one marker by the parser. The parser of asterisk marks knows the asterisk and the daggers,
/// but takes a plus-minus sign for the fourth mark, where footnotes print a section sign: it reads each footnote mark
/// as the symbol of its place. The other parsers read the text as it stands, a section sign as the sign before a
/// number.
std::optional<CEnumerationMarker> ParseFootNoteMarker(const CEnumerationParser& parser, std::u16string_view text);

/// The spaces that part an anchor or a body marker from the text: space, tab, line feed and line separator.
bool IsFootNoteSpace(char16_t code);
std::u16string_view TrimFootNoteSpaces(std::u16string_view text);

/// The parsers that read footnote anchors and body markers. A parser's index in the list is the numbering kind of the
/// footnotes that it numbers: arabic numbers, upper-case and lower-case roman numbers, upper-case and lower-case
/// letters, asterisk marks and asterisks alone.
using CFootNoteParsers = Tsl::CArray<const CEnumerationParser*>;

/// Fills the list, which must be empty.
void BuildFootNoteParsers(CFootNoteParsers& parsers);

/// Adds to `hypotheses` every reading of every possible anchor of the page, in reading order: raised runs and runs
/// of asterisks that do not begin a line. Pages that this batch did not analyse give none.
void CollectAnchorHypotheses(const CBriefPage& page, const CFootNoteParsers& parsers,
                             Tsl::CPointerArray<CFootNoteAnchorHypothesis>& hypotheses);

/// Mends values that recognition misread between two good neighbours of one page's hypotheses, given in the order
/// in which they were found: "10, 1, 12" becomes "10, 11, 12" where the parser takes "1" for a cut form of "11".
void RepairAnchorValues(std::span<CFootNoteAnchorHypothesis* const> hypotheses, const CFootNoteParsers& parsers);

} // namespace Lumora
