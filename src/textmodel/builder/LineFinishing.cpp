/*
 * Gives an assembled line its geometry and marks, partly in the model and partly in the host text.
 * The host line's rectangle is computed from the recognised characters, while the baseline and the
 * marks are computed from the line's own words and letters. CalcLineBaseline has to run before
 * MarkSpecialEdgeLetters, which compares the line's text rectangle with the edge letters of the
 * line before.
 */
#include "textmodel/builder/LineFinishing.h"

#include "hostapi/textlayout/RecognizedText.h"
#include "textmodel/IPreOutText.h"
#include "textmodel/letters/LetterPositionStatistics.h"
#include "textmodel/objects/PreOutLine.h"

#include <algorithm>

namespace Lumora {

using DocumentProcessing::CRecognizedChar;
using DocumentProcessing::WritingDirection;
using TextLayout::RecognizedCharFlag;

namespace {

Tsl::CRect GlyphRect(const CRecognizedChar& character)
{
    // Only characters with a PDF run have a glyph rectangle; for others the empty one adds nothing
    // to a union.
    return character.pdfRun ? character.pdfRun->glyphRects[character.glyphIndex] : Tsl::CRect();
}

// Edge letters are in a size of their own, so they are measured apart and do not count for the line.
CBaselineSums MeasureFragment(CElementRange<IPreOutWord> words, WritingDirection direction)
{
    CLetterPositionStatistics body(direction);
    CLetterPositionStatistics edge(direction);
    for (IPreOutWord& word : words) {
        (word.GetFirstLetter().Has(LetterFlag::EdgeLetter) ? edge : body).AddWord(word);
    }
    body.CalcLetterAndLineStatistics();
    // The edge sums are not returned, yet the edge words still need this pass for their own
    // x-heights.
    edge.CalcLetterAndLineStatistics();
    return body.GetBaselineSums();
}

// The image rectangle of the edge letters that a run of letters begins with.
template<class Letters>
Tsl::CRect UniteFirstEdgeLetters(const Letters& letters)
{
    // Stays empty when the run begins with any other letter, which callers take to mean that there
    // are no edge letters at that end.
    Tsl::CRect rect;
    for (const IPreOutLetter& letter : letters) {
        if (!letter.Has(LetterFlag::EdgeLetter)) {
            break;
        }
        rect |= letter.ImageRect();
    }
    return rect;
}

bool LiesBeside(const Tsl::CRect& line, const Tsl::CRect& edge)
{
    // With an edge letter from 0 to 40 across and its bottom at 90, a line that starts at 45 with
    // its top at 60 lies beside it; with its top at 95 it lies below.
    return line.top < edge.bottom && (line.right <= edge.left || edge.right <= line.left);
}

} // namespace

void SetHostLineGeometry(std::span<const CWordRecord> records, IPreOutText& text, int hostLineIndex, HostLineUse use)
{
    Tsl::CRect body;
    Tsl::CRect edge;
    bool hasGlyphRects = false;
    for (const CWordRecord& record : records) {
        for (const CRecognizedChar& character : GetFirstVariant(record).chars) {
            const Tsl::CRect glyph = GlyphRect(character);
            hasGlyphRects |= !glyph.IsEmpty();
            (character.flags.Has(RecognizedCharFlag::EdgeLetter) ? edge : body) |= glyph | character.rect;
        }
    }

    TextLayout::IRecognizedText& hostText = text.GetHostText();
    Tsl::CRect rect = WidenByEdgeLetters(body, edge, text.GetImageToTextConverter());
    // The older words of a shared line are not among the records, so their rectangle and glyph
    // flag are merged in rather than overwritten.
    if (use == HostLineUse::Shared) {
        const TextLayout::CRecognizedTextLine& hostLine = hostText.GetLine(hostLineIndex);
        rect |= hostLine.rect;
        hasGlyphRects |= hostLine.hasGlyphRects;
    }
    hostText.SetLineGeometry(hostLineIndex, rect, hasGlyphRects);
}

void CalcLineBaseline(CPreOutLine& line, const CCoordsConverter& imageToText, WritingDirection direction)
{
    const CElementRange<IPreOutWord> words = line.Words();
    CBaselineSums sums;
    int fragmentStart = 0;
    for (int end = 1; end <= words.Size(); ++end) {
        // The end of the line closes the last fragment even without the flag. With five words and
        // the flag on the third, the fragments are words 0 to 2 and 3 to 4.
        if (end == words.Size() || words[end - 1].Has(WordFlag::LastInFragment)) {
            sums += MeasureFragment(words.Slice(fragmentStart, end), direction);
            fragmentStart = end;
        }
    }

    // Comes before the baseline, as the fallback below reads the text rectangle.
    line.CalcRects(imageToText);
    line.CalcXHeight();
    if (sums.letterCount > 0) {
        // Each fragment weighs by its letters: 10 letters with a bottom sum of 1000 and 30 with
        // 3120 give 4120 / 40 = 103.
        line.SetBaseline(RoundDiv(sums.bottomSum, sums.letterCount), sums.MeanDeviation());
    } else {
        // Reached when no letters were counted, as in a line made up of edge letters alone.
        line.SetBaseline(line.TextRect().bottom, 0);
    }
}

void MarkSpecialEdgeLetters(const CPreOutLine* previous, CPreOutLine& line, const CCoordsConverter& imageToText)
{
    TSL_ASSERT(!line.HasAnyFlag(EdgeLettersAtEitherEnd));
    const CElementRange<const IPreOutLetter> letters = line.LettersOfWords();

    if (const Tsl::CRect leading = UniteFirstEdgeLetters(letters); !leading.IsEmpty()) {
        line.SetEdgeLetters(LineFlag::LeadingEdgeLetters, leading);
    } else if (const Tsl::CRect trailing = UniteFirstEdgeLetters(letters.Reversed()); !trailing.IsEmpty()) {
        line.SetEdgeLetters(LineFlag::TrailingEdgeLetters, trailing);
    } else if (previous != nullptr && previous->HasAnyFlag(EdgeLettersAtEitherEnd) &&
               LiesBeside(line.TextRect(), imageToText.ConvertRect(previous->GetEdgeRect()))) {
        // The mark is handed on with its rectangle, so that the next line can be tested against
        // the same edge letters although it only sees the line before it. This is how a tall
        // letter reaches several lines.
        line.SetEdgeLetters(previous->GetFlags() & EdgeLettersAtEitherEnd, previous->GetEdgeRect());
    }
}

void MarkSharedLetterRects(CPreOutLine& line, TextLayout::IRecognizedText& hostText)
{
    const auto mark = [&hostText](IPreOutLetter& letter) {
        letter.SetFlags(LetterFlag::SharedRect);
        if (letter.GetHostIndex() != NoHostIndex) {
            // The parameters are changed in a copy and written back whole, which keeps the
            // character's other values.
            TextLayout::CRecognizedCharParams params = hostText.GetParams(letter.GetHostIndex());
            params.flags.Set(RecognizedCharFlag::SharedRect);
            hostText.SetParams(letter.GetHostIndex(), params);
        }
    };

    const CElementRange<IPreOutLetter> letters = line.Letters();
    for (int i = 1; i < letters.Size(); ++i) {
        const Tsl::CRect& rect = letters[i].ImageRect();
        // Letters without a rectangle would all compare equal, so empty ones are left out. Three
        // letters with one rectangle are marked as two pairs, the middle one twice to the same
        // effect.
        if (!rect.IsEmpty() && rect == letters[i - 1].ImageRect()) {
            mark(letters[i - 1]);
            mark(letters[i]);
        }
    }
}

} // namespace Lumora
