/*
 * Fits the beginning of a text to the parser's grammar table, row by row, and builds a marker from
 * the first row that fits. ParseMarker leaves that search to ParseLastLevel, which takes the value
 * from the virtual Parse and has Decorate check the suffix and IsBoundary the character that
 * follows. For a composite number the same search then runs again on the text to the left of each
 * level. The remaining methods compare two markers already read, through their values and grammar
 * indexes; such an index means something only within the table it came from.
 */
#include "lists/markers/EnumerationParser.h"

#include "tessil/Errors.h"

#include <algorithm>

namespace Lumora {

CEnumerationParser::CEnumerationParser(TEnumerationParserType type, CEnumerationGrammars grammars,
                                       CEnumerationSymbols symbols, Tsl::CFlags<ParserTrait> traits)
    : type(type), grammars(grammars), symbols(symbols), traits(traits)
{
}

std::optional<CEnumerationMarker> CEnumerationParser::ParseMarker(std::u16string_view text,
                                                                  MarkerBoundary boundary) const
{
    std::optional<CEnumerationMarker> marker = ParseLastLevel(text, boundary);
    if (marker && marker->isComposite) {
        AddOuterLevels(text, *marker);
    }
    return marker;
}

// Besides a value one higher, everything that places the marker must agree: "2.4." follows "2.3.",
// but "3.1." does not follow "2.9.", as the outer levels differ. Two markers with NoValue never
// pass here, because -1 is not -1 + 1.
bool CEnumerationParser::IsNext(const CEnumerationMarker& previous, const CEnumerationMarker& current) const
{
    return current.value == previous.value + 1 && current.grammar == previous.grammar &&
           current.prefixChar == previous.prefixChar && current.suffixChar == previous.suffixChar &&
           current.start == previous.start && std::ranges::equal(current.components, previous.components);
}

// Compares the values in decimal digits, whatever script the markers were written in: 1 and 21
// become "1" and "21".
bool CEnumerationParser::IsContinuation(int firstValue, int firstGrammar, int secondValue, int secondGrammar) const
{
    return traits.Has(ParserTrait::CanContinue) &&
           IsExtendedBy(Tsl::IntToString(firstValue), firstGrammar, Tsl::IntToString(secondValue), secondGrammar);
}

// The test is not symmetric. In the Decimal table "1)" is row 4 and "(1)" is row 5: from 4 to 5 it
// holds, because the suffixes overlap, but from 5 to 4 it fails, because row 5 has decoration on
// both sides. A first grammar without any decoration goes with every second one.
bool CEnumerationParser::AreGrammarsCompatible(int firstGrammar, int secondGrammar) const
{
    const CEnumerationGrammar& first = GrammarAt(firstGrammar);
    const CEnumerationGrammar& second = GrammarAt(secondGrammar);
    if (first.HasPrefix()) {
        return !first.HasSuffix() && first.PrefixSet().HasIntersection(second.PrefixSet());
    }
    return !first.HasSuffix() || first.SuffixSet().HasIntersection(second.SuffixSet());
}

bool CEnumerationParser::IsExtendedBy(std::u16string_view first, int firstGrammar, std::u16string_view second,
                                      int secondGrammar) const
{
    if (!AreGrammarsCompatible(firstGrammar, secondGrammar)) {
        return false;
    }
    const CEnumerationGrammar& grammar = GrammarAt(firstGrammar);
    // After the compatibility test a prefix implies that there is no suffix, so the open side is
    // the right one: "§2" may go on as "§21".
    if (grammar.HasPrefix()) {
        return second.starts_with(first);
    }
    if (grammar.HasSuffix()) {
        return second.ends_with(first);
    }
    // With both sides open the digits may stand anywhere, as "2" does in "123". Equal forms pass
    // too.
    return second.find(first) != std::u16string_view::npos;
}

const CEnumerationGrammar& CEnumerationParser::GrammarAt(int index) const
{
    // The grammar of a default-built marker, -1, is stopped here.
    TSL_ASSERT(0 <= index && index < std::ssize(grammars));
    return grammars[index];
}

// Rows are tried in table order, and one that lacks its prefix, value, suffix or boundary merely
// passes the turn to the next. With the Decimal table and a Separator boundary, "1.x" fails in row
// 0 because x follows "1.", then fits row 9 as a bare "1" followed by a full stop.
std::optional<CEnumerationMarker> CEnumerationParser::ParseLastLevel(std::u16string_view text,
                                                                     MarkerBoundary boundary) const
{
    // Most grammars look for the value at the same place, so it is read again only when that place changes.
    std::optional<int> valueStart;
    // A failed reading is kept as well, so rows whose prefix ends at the same place skip on
    // without parsing again.
    std::optional<CMarkerValue> value;
    for (int index = 0; index < std::ssize(grammars); ++index) {
        const std::optional<int> prefixEnd = grammars[index].SkipPrefix(text);
        if (!prefixEnd) {
            continue;
        }
        if (prefixEnd != valueStart) {
            valueStart = prefixEnd;
            value = Parse(text, *valueStart);
        }
        if (!value) {
            continue;
        }
        std::optional<CEnumerationMarker> marker = Decorate(text, index, *valueStart, *value);
        if (!marker) {
            continue;
        }
        // Ends the whole search, not just this row: a composite value in any other type rules out
        // the later grammars too.
        if (marker->isComposite && type != EP_Parser123 && type != EP_Chapter123) {
            return std::nullopt;
        }
        // The length has to be compared first, since a marker that fills the text has no following
        // character to look at.
        if (marker->end == std::ssize(text) || IsBoundary(text[marker->end], *marker, boundary)) {
            // A bullet has taken the space after it into its prefix.
            if (Tsl::IsSpace(text[marker->end - 1])) {
                marker->end--;
            }
            return marker;
        }
    }
    return std::nullopt;
}

// The marker of a value in a grammar whose prefix ends at valueStart; nothing when the grammar's suffix is missing.
std::optional<CEnumerationMarker> CEnumerationParser::Decorate(std::u16string_view text, int grammarIndex,
                                                               int valueStart, const CMarkerValue& value) const
{
    const CEnumerationGrammar& grammar = grammars[grammarIndex];
    if (grammar.HasSuffix() && (value.end == std::ssize(text) || !grammar.SuffixSet().Has(text[value.end]))) {
        return std::nullopt;
    }
    // For "(3)" the prefix ends at 1 and the value at 2, so the marker ends at 3. For "2.3" the
    // value of the last level begins at 2 although the prefix ended at 0, and that gap is what
    // makes the marker composite.
    return CEnumerationMarker{
        .value = value.value,
        .start = value.start,
        .end = grammar.HasSuffix() ? value.end + 1 : value.end,
        .grammar = grammarIndex,
        .isComposite = value.start != valueStart,
        .prefixChar = grammar.PrefixSet().Has(text[0]) ? text[valueStart - 1] : value.prefixChar,
        .suffixChar = grammar.HasSuffix() ? text[value.end] : value.suffixChar,
        .lookAlikeCount = value.lookAlikeCount,
        .components = {},
    };
}

// The order of the tests matters: Separator is settled before FreeEnd is looked at, so even a
// circled number needs a separator when one is asked for.
bool CEnumerationParser::IsBoundary(char16_t following, const CEnumerationMarker& marker, MarkerBoundary boundary) const
{
    if (boundary == MarkerBoundary::Separator) {
        const bool isWordy = IsChapterType(type) || type == EP_ParserOne;
        return marker.isComposite || type == EP_Bullet || Tsl::IsSpace(following) || following == u'.' ||
               (isWordy && following == u':');
    }
    if (traits.Has(ParserTrait::FreeEnd)) {
        return true;
    }
    if (boundary == MarkerBoundary::EndOfText) {
        return false;
    }
    return (grammars[marker.grammar].HasSuffix() && marker.value >= 0) || following == u' ' || following == u'\t';
}

// What stands before a level is a marker itself ("2.3." in "2.3.1"), so the levels are read from right to left.
void CEnumerationParser::AddOuterLevels(std::u16string_view text, CEnumerationMarker& marker) const
{
    // A marker's look-alike count includes the full count of every such shorter marker, and those overlap:
    // each level weighs twice as much as the one after it. Trained models rely on these numbers.
    int weight = 1;
    text = text.substr(0, marker.start);
    while (const std::optional<CEnumerationMarker> level = ParseLastLevel(text, MarkerBoundary::Separator)) {
        // Levels arrive from right to left, so each goes to the front: "2.3.1" gives {3}, then {2,
        // 3}.
        marker.components.InsertAt(level->value, 0);
        marker.lookAlikeCount += weight * level->lookAlikeCount;
        // With three outer levels the counts are multiplied by 1, 2 and 4, the leftmost by 4.
        weight *= 2;
        text = text.substr(0, level->start);
    }
}

} // namespace Lumora
