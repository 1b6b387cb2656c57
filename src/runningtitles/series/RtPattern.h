#pragma once

#include "tessil/Array.h"
#include "tessil/DynamicBitSet.h"
#include "tessil/UnicodeString.h"

#include <string>

namespace TextLayout {
class IParagraph;
class IText;
} // namespace TextLayout

namespace Lumora {

/// What a stretch of the texts of a running-title series is.
enum class RtPatternPartKind {
    StaticChar = 0,
    StaticNumber = 1,
    Spaces = 2,
    LineBreak = 3,
    /// A number that follows the page, decimal or roman.
    PageNumber = 4,
    /// Spaces and tabs that differ between members.
    Spacing = 5,
    /// A number that changes seldom and by small steps.
    SectionNumber = 6,
    /// Made by no rule of the alignment, but scored and counted like the others.
    SectionName = 7,
    Variable = 8
};

/// Bits of the flags of parts and candidate elements.
namespace RtPatternFlag {
inline constexpr int LineBreak = 1;
inline constexpr int PlainSpace = 2;
inline constexpr int Roman = 4;
/// The last letter of a roman numeral; the record carries the numeral's value.
inline constexpr int RomanEnd = 8;
inline constexpr int RomanCapital = 16;
inline constexpr int RomanSubtractive = 32;
inline constexpr int RomanNotPlain = 64;
} // namespace RtPatternFlag

/// One element of a candidate text: a character, a run of spaces, a number or a line break.
struct CRtPatternElement {
    RtPatternPartKind kind = RtPatternPartKind::StaticChar;
    int start = 0;
    int end = 0;
    int flags = 0;
    /// A decimal number's value; a roman numeral's value less RomanOffset; NoValue when none.
    int value = -1;
};

struct CRtPatternRange {
    int start = 0;
    int end = 0;

    int Length() const { return end - start; }
    bool IsEmpty() const { return start == end; }
};

/// A stretch of the pattern: where it stands in the pattern's text and in each member's text.
struct CRtPatternPart {
    RtPatternPartKind kind = RtPatternPartKind::Variable;
    /// In the pattern text; while the part is a fresh alignment result, the pattern parts it covers.
    int start = -1;
    int end = -1;
    /// One for each member, in member order.
    Tsl::CArray<CRtPatternRange, 1> ranges;
    int flags = 0;
    /// In how many members the part is empty.
    int emptyCount = 0;
    /// In how many members the part kept its kind with a text of its own.
    int variedCount = 0;
    int minValue = -1;
    int maxValue = -1;

    int LongestRange() const;
};

/// The text pattern of a running-title series: the parts that make up the texts of its members (characters, numbers
/// and spaces that stay, line breaks, page and section numbers, and stretches that vary), each with the stretch of
/// every member's text that it covers. A candidate text is aligned with the parts by dynamic programming, judged, and
/// merged into the pattern when it is added. Values of roman numerals are stored less RomanOffset.
class CRtPattern {
public:
    static constexpr int NoValue = -1;
    static constexpr int RomanOffset = 10000;

    explicit CRtPattern(int pageCount);
    /// The source must hold no prepared candidate; the copy holds none.
    CRtPattern(const CRtPattern& source);
    CRtPattern& operator=(const CRtPattern&) = delete;

    /// Only on a pattern that has neither parts nor members.
    void BuildFromHostText(const TextLayout::IText& text);

    /// What a pattern built from a host text alone judges by: two such patterns with equal keys judge every candidate
    /// alike. Only on a pattern from a host text that has no member yet.
    std::u16string HostTextKey() const;

    /// Prepares the candidate and its alignment with the pattern.
    void Align(const Tsl::CUnicodeString& candidateText);
    /// Judges the prepared alignment: `strictness` is the series' compatibility mode, the sizes are the candidate's
    /// and the document's median letter heights.
    bool IsGoodAlignment(int strictness, int candidateSize, int referenceSize) const;
    /// Adds the prepared candidate as a member.
    void AddCandidate();
    void ClearCandidate();
    /// Removes every member whose index is not in `kept`.
    void RemoveMembers(const Tsl::CDynamicBitSet& kept);

    Tsl::CUnicodeString GetPartText(int member, int part) const;
    int GetVariablePartCount() const;
    int CountParts(RtPatternPartKind kind) const;

    int GetPageCount() const { return pageCount; }
    int GetMaxPageNumber() const { return maxPageNumber; }
    bool IsFromHostText() const { return isFromHostText; }
    /// Nothing but one page number with punctuation and spaces, in every member.
    bool IsOnlyPageNumber() const { return isOnlyPageNumber; }
    const Tsl::CUnicodeString& GetText() const { return text; }
    const Tsl::CArray<CRtPatternPart>& GetParts() const { return parts; }
    const Tsl::CArray<Tsl::CUnicodeString>& GetMemberTexts() const { return memberTexts; }
    int GetMemberCount() const { return memberTexts.Size(); }

    // What the alignment of the prepared candidate found; for inspection.
    const Tsl::CArray<CRtPatternElement>& GetCandidateElements() const { return candidateElements; }
    const Tsl::CArray<CRtPatternPart>& GetMergedParts() const { return mergedParts; }
    bool IsCandidateOnlyPageNumber() const { return candidateIsOnlyPageNumber; }

    static int DecodeValue(int value) { return value < NoValue ? value + RomanOffset : value; }
    static bool IsRomanValue(int value) { return value < NoValue; }

private:
    struct CCell {
        int score = 0;
        int move = 0;
        RtPatternPartKind kind = RtPatternPartKind::Variable;
    };
    struct CProposal {
        int score = 0;
        int move = 0;
        RtPatternPartKind kind = RtPatternPartKind::Variable;
    };
    /// The character of each part or element that is one, NoCharacter for the others and after the last.
    static constexpr int InlineCodes = 128;
    using CMatchCodes = Tsl::CFastArray<int, InlineCodes>;
    static constexpr int NoCharacter = -1;

    int pageCount;
    int maxPageNumber;
    bool isFromHostText = false;
    Tsl::CUnicodeString text;
    bool isOnlyPageNumber = true;
    Tsl::CArray<CRtPatternPart> parts;
    Tsl::CArray<Tsl::CUnicodeString> memberTexts;

    Tsl::CUnicodeString candidateText;
    Tsl::CArray<CRtPatternElement> candidateElements;
    // In reverse text order while the alignment is walked back.
    Tsl::CArray<CRtPatternPart> mergedParts;
    bool candidateIsOnlyPageNumber = false;
    int candidateLineBreaks = 0;
    bool isCandidateReady = false;
    int rows = 0;
    int columns = 0;
    Tsl::CArray<CCell, 1> matrix;

    bool IsEmptyPattern() const { return !isFromHostText && memberTexts.IsEmpty(); }
    int LiveCount(const CRtPatternPart& part) const;

    void AddHostPart(RtPatternPartKind kind, int start, int end, int flags, int value);
    int AddHostPartAt(const TextLayout::IParagraph& paragraph, int position, int offset, bool isLastParagraph,
                      int& pageNumberFields);
    void ParseCandidate();
    int ParseElementAt(int position, int& numbers);
    int ParseRoman(int start, int& numbers);

    CCell& Cell(int row, int column) { return matrix[row * columns + column]; }
    const CCell& Cell(int row, int column) const { return matrix[row * columns + column]; }
    int Score(int row, int column) const { return Cell(row, column).score; }
    void FillMatrix();
    template<class TItems>
    static CMatchCodes CharacterCodes(const TItems& items, const Tsl::CUnicodeString& itemsText);
    void Propose(CProposal& best, const CProposal& proposal) const;
    void ProposeByElement(CProposal& best, int row, int column) const;
    void ProposeSpaces(CProposal& best, int row, int column) const;
    void ProposeNumber(CProposal& best, int row, int column) const;
    void ProposeAfterRomanPart(CProposal& best, int row, int column, int first, int length) const;
    void ProposeAfterStaticNumber(CProposal& best, int row, int column, int first, int length) const;
    void ProposeAfterPageNumber(CProposal& best, int row, int column, int first, int length) const;
    bool RomanFollowsPageNumber(const CRtPatternPart& part, int value) const;
    bool DecimalFollowsPageNumber(const CRtPatternPart& part, int value) const;
    void ProposeAfterSectionNumber(CProposal& best, int row, int column, int first, int length) const;

    void WalkBack();
    bool GapStep(int& row, int& column);
    bool TakeVaryingCell(int& row, int& column, bool isFirst, bool& ended) const;
    bool PassShortMatch(int& row, int& column, bool hasParts, bool hasElements) const;
    bool DiagonalStep(int& row, int& column);
    bool NumberStep(int& row, int& column);
    int CountStaticDiagonal(int row, int column, int& firstSpaces) const;
    void EmitStretch(int firstPart, int endPart, int firstElement, int endElement);
    void AppendMerged(int firstPart, int endPart, int firstElement, int endElement, RtPatternPartKind kind);

    bool HasGoodLines() const;
    bool HasPlainStructure() const;
    int CalcScore() const;
    void MergeCandidate();
};

} // namespace Lumora
