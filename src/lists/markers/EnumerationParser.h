#pragma once

#include "lists/markers/EnumerationGrammar.h"
#include "lists/markers/EnumerationMarker.h"
#include "lists/markers/EnumerationParserType.h"
#include "lists/markers/EnumerationSymbol.h"
#include "tessil/Flags.h"

#include <optional>
#include <string_view>

namespace Lumora {

/// What has to follow a marker. The end of the text always will do.
enum class MarkerBoundary {
    /// A space, a break or a full stop; after a chapter marker or a number word also a colon.
    /// Anything may follow a bullet or a composite number.
    Separator,
    /// Any text after a marker with a suffix; otherwise a space or a tab. The one space that a bullet takes into its
    /// prefix does not count. Anything may follow a chapter marker or a circled number.
    FollowingText,
    /// Nothing, except after a chapter marker or a circled number.
    EndOfText,
};

enum class ParserTrait {
    /// A marker may be the cut-off beginning or end of another: see IsContinuation.
    CanContinue = 1 << 0,
    /// The markers are distinct enough to need no boundary, unless a separator is asked for.
    FreeEnd = 1 << 1,
};

/// The value of a marker, read without its grammar. The fields mean what they do in CEnumerationMarker.
struct CMarkerValue {
    int value = CEnumerationMarker::NoValue;
    int start = 0;
    int end = 0;
    int lookAlikeCount = 0;
    char16_t prefixChar = 0;
    char16_t suffixChar = 0;
};

/// Reads the markers of one type, such as "2.3", "(a)", "•" or "Chapter 7:", from recognised text.
/// Parsers are immutable, are shared by all threads, and come from GetEnumerationParser.
class CEnumerationParser {
public:
    CEnumerationParser(const CEnumerationParser&) = delete;
    CEnumerationParser& operator=(const CEnumerationParser&) = delete;
    virtual ~CEnumerationParser() = default;

    TEnumerationParserType Type() const { return type; }
    CEnumerationGrammars Grammars() const { return grammars; }
    CEnumerationSymbols Symbols() const { return symbols; }

    /// The marker that the text begins with, in the first grammar that fits. Allocates only for a composite marker.
    std::optional<CEnumerationMarker> ParseMarker(std::u16string_view text, MarkerBoundary boundary) const;

    /// Reads the value that begins at the position.
    virtual std::optional<CMarkerValue> Parse(std::u16string_view text, int position) const = 0;

    /// Replaces look-alikes by canonical characters from the position on; returns the end of the stretch it walked.
    virtual int Normalize(Tsl::CUnicodeString& text, int position) const = 0;

    /// Whether the current marker directly follows the previous one in an enumeration.
    virtual bool IsNext(const CEnumerationMarker& previous, const CEnumerationMarker& current) const;

    /// Whether the second marker extends the written form of the first on a side that has no decoration,
    /// as "21." extends "1.".
    virtual bool IsContinuation(int firstValue, int firstGrammar, int secondValue, int secondGrammar) const;

    /// Whether the first grammar leaves a side open, and the second allows its decoration on the other side.
    bool AreGrammarsCompatible(int firstGrammar, int secondGrammar) const;

protected:
    /// The tables are not copied and must outlive the parser.
    CEnumerationParser(TEnumerationParserType type, CEnumerationGrammars grammars, CEnumerationSymbols symbols,
                       Tsl::CFlags<ParserTrait> traits = {});

    /// IsContinuation for the written forms of two values.
    bool IsExtendedBy(std::u16string_view first, int firstGrammar, std::u16string_view second, int secondGrammar) const;

private:
    const TEnumerationParserType type;
    const CEnumerationGrammars grammars;
    const CEnumerationSymbols symbols;
    const Tsl::CFlags<ParserTrait> traits;

    const CEnumerationGrammar& GrammarAt(int index) const;
    std::optional<CEnumerationMarker> ParseLastLevel(std::u16string_view text, MarkerBoundary boundary) const;
    std::optional<CEnumerationMarker> Decorate(std::u16string_view text, int grammarIndex, int valueStart,
                                               const CMarkerValue& value) const;
    bool IsBoundary(char16_t following, const CEnumerationMarker& marker, MarkerBoundary boundary) const;
    void AddOuterLevels(std::u16string_view text, CEnumerationMarker& marker) const;
};

} // namespace Lumora
