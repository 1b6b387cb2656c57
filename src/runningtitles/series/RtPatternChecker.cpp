/*
 * Judges whether a hypothetical running title can be relied on, either by its wording or by where
 * its pieces stand on the page. Check clears the earlier results, tests the text, cuts the title
 * into pieces at its tabs and classifies up to three of them as left, centre or right. The pieces
 * must be collected before they are classified, and classified before AreGoodParts weighs them,
 * since these steps share `pieces` and `features`. Either verdict is enough, but both are worked
 * out, so WriteFeatures can report them separately.
 */
#include "runningtitles/series/RtPatternChecker.h"

#include "glotta/Unicode.h"
#include "pagemodel/BriefPage.h"
#include "runningtitles/hypotheses/RtHypothesis.h"
#include "runningtitles/hypotheses/RtKeywords.h"

#include <cstdlib>

namespace Lumora {

namespace {

// A part of a running title is one of the three places only when it is narrower than this share of the content.
constexpr int ClassifiedWidthNumerator = 6;
constexpr int ClassifiedWidthDenominator = 10;
// A part stands at a place when its centre, or its near edge, lies within a seventh of the content width of it.
constexpr int PlaceTolerance = 7;
// More pieces than this are not classified.
constexpr int ClassifiedPieces = 3;

bool IsSpace(char16_t character)
{
    return character == u' ';
}

bool IsDigit(char16_t character)
{
    return Glotta::Unicode::GetDigits().Has(character);
}

bool IsLetter(char16_t character)
{
    return Glotta::Unicode::GetLetters().Has(character);
}

// Going back over spaces and then digits, no letter is met.
bool HasNumberBefore(std::u16string_view text, int position)
{
    while (position > 0 && IsSpace(text[position - 1])) {
        --position;
    }
    while (position > 0 && IsDigit(text[position - 1])) {
        --position;
    }
    // Digits are not required, only that no letter stands there: 12 of 30 passes, while the
    // letters before the of in roof make it fail.
    return position == 0 || !IsLetter(text[position - 1]);
}

// Going on over spaces, something follows; over digits then, no letter.
bool HasNumberAfter(std::u16string_view text, int position)
{
    const int length = static_cast<int>(text.size());
    while (position < length && IsSpace(text[position])) {
        ++position;
    }
    // Unlike the side before, the end of the text does not do here: a word with nothing after it
    // is no number form.
    if (position == length) {
        return false;
    }
    while (position < length && IsDigit(text[position])) {
        ++position;
    }
    return position == length || !IsLetter(text[position]);
}

} // namespace

void CRtPatternCheckerFeatures::WriteFeatures(const CFeatureWriter& features) const
{
    features.Add(u"IsReliable", isReliable);
    features.Add(u"IsGoodText", isGoodText);
    features.Add(u"IsGoodParts", isGoodParts);
    features.Add(u"PartsCount", partsCount);
    features.Add(u"HasCenterPart", hasCenterPart);
    features.Add(u"HasRightPart", hasRightPart);
    features.Add(u"HasLeftPart", hasLeftPart);
}

bool CRtPatternChecker::HasNumberForm(std::u16string_view text, std::u16string_view word)
{
    // Tries each occurrence in turn, as an early one may lie inside another word: in roof 1 of 2
    // the first of fails and the second passes.
    for (std::size_t at = text.find(word); at != std::u16string_view::npos; at = text.find(word, at + 1)) {
        const int position = static_cast<int>(at);
        if (HasNumberBefore(text, position) && HasNumberAfter(text, position + static_cast<int>(word.size()))) {
            return true;
        }
    }
    return false;
}

bool CRtPatternChecker::IsGoodText() const
{
    Tsl::CUnicodeString text = hypothesis.GetText();
    text.MakeLower();
    // A page keyword is enough by itself, whereas the words of the second list are common in plain
    // text and count only in a number form.
    if (CRtKeywords::FindFirst(RtKeywordList::Page, text) != Tsl::NotFound) {
        return true;
    }
    for (const std::u16string_view word : CRtKeywords::Get(RtKeywordList::Of)) {
        if (HasNumberForm(text, word)) {
            return true;
        }
    }
    return false;
}

void CRtPatternChecker::CollectPieces()
{
    const Tsl::CRect& rect = hypothesis.GetRect7200();
    for (const auto& run : hypothesis.GetTabFields().Runs()) {
        const CRtTabField& field = run.value;
        if (!field.IsTab()) {
            continue;
        }
        // The first tab also yields the text before it as a piece, so one tab gives two pieces.
        // This relies on `pieces` being empty at the start.
        if (pieces.IsEmpty()) {
            pieces.Add({rect.left, rect.left + field.tabPosition});
        }
        pieces.Add({rect.left + field.spanStart, rect.left + field.spanEnd});
    }
    // Without tabs the whole title is one piece.
    if (pieces.IsEmpty()) {
        pieces.Add({rect.left, rect.right});
    }
}

void CRtPatternChecker::ClassifyPiece(const CPiece& piece)
{
    const Tsl::CRect& content = hypothesis.GetPage().GetContentRect7200();
    const int width = content.right - content.left;
    // Multiplied out to stay in integers: for a content width of 1000, a piece 600 wide is
    // classified and one of 601 is not.
    if ((piece.right - piece.left) * ClassifiedWidthDenominator > width * ClassifiedWidthNumerator) {
        return;
    }
    const int offCentre = std::abs((piece.left + piece.right) / 2 - (content.right + content.left) / 2);
    // With a width of 1000, the centre may be off by 142 (994) but not by 143 (1001). A centred
    // piece is not tested against the edges.
    if (offCentre * PlaceTolerance < width) {
        features.hasCenterPart = true;
        return;
    }
    const int leftGap = std::abs(piece.left - content.left);
    const int rightGap = std::abs(content.right - piece.right);
    // Only the nearer edge is tested, and a tie goes to the right. The flags describe the whole
    // title, so one set by an earlier piece is kept.
    if (leftGap >= rightGap) {
        features.hasRightPart = features.hasRightPart || rightGap * PlaceTolerance < width;
    } else {
        features.hasLeftPart = features.hasLeftPart || leftGap * PlaceTolerance < width;
    }
}

bool CRtPatternChecker::AreGoodParts() const
{
    const bool isSeparated = hypothesis.GetSeparatorIndex() != CRtHypothesis::NoSeparator;
    const bool left = features.hasLeftPart;
    const bool centre = features.hasCenterPart;
    const bool right = features.hasRightPart;
    switch (pieces.Size()) {
    case 1:
        // A single piece counts only at the right and with a separator; at the left or centre it
        // is not enough.
        return right && isSeparated;
    case 2:
        if ((centre && right) || (left && centre)) {
            return true;
        }
        if (left && right) {
            return isSeparated;
        }
        // Reached with neither a centre piece nor both edges, so here the left is the only place
        // found for the two pieces.
        return left && hypothesis.IsHeader() && isSeparated;
    case 3:
        return left && centre && right;
    default:
        return false;
    }
}

bool CRtPatternChecker::Check()
{
    features = CRtPatternCheckerFeatures();
    pieces.DeleteAll();
    features.isGoodText = IsGoodText();
    CollectPieces();
    features.partsCount = pieces.Size();
    features.isGoodParts = false;
    if (pieces.IsEmpty()) {
        features.isReliable = features.isGoodText;
        return features.isReliable;
    }
    for (int index = 0; index < std::min(pieces.Size(), ClassifiedPieces); ++index) {
        ClassifyPiece(pieces[index]);
    }
    features.isGoodParts = AreGoodParts();
    features.isReliable = features.isGoodText || features.isGoodParts;
    return features.isReliable;
}

} // namespace Lumora
