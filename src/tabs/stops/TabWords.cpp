/*
 * Changes blanks, which are words of one letter, into tabs or spaces, and answers the questions
 * about a line that placing a tab raises. Both conversions run through one helper, which writes
 * the new character to the model and the host text together and leaves a word alone if it already
 * has the wanted kind.
 */
#include "tabs/stops/TabWords.h"

#include "textmodel/IPreOutLine.h"

#include <algorithm>

namespace Lumora {

namespace {

void ChangeBlank(IPreOutWord& word, WordKind kind, char16_t character)
{
    TSL_ASSERT(word.GetLetterCount() == 1);
    if (word.GetKind() != kind) {
        word.GetFirstLetter().SetCharAndWriteToHost(character, character);
        word.SetKind(kind);
    }
}

} // namespace

bool IsTabCandidate(const IPreOutWord& word)
{
    return word.IsTab() || (word.IsSpace() && !word.TextRect().IsEmpty());
}

void MakeTabWord(IPreOutWord& word, const CReadingAxis& axis, CExtent extent, TextLayout::TabAlignment alignment)
{
    TSL_ASSERT(extent.start <= extent.end);
    // Does nothing to a word that is a tab already; the extent and alignment below are still set
    // anew.
    ChangeBlank(word, WordKind::Tab, TabChar);
    word.SetTabExtent(axis.ToX(extent.start), axis.ToX(extent.end));
    word.SetTabAlignment(alignment);
}

void MakeSpaceWord(IPreOutWord& word)
{
    ChangeBlank(word, WordKind::Space, SpaceChar);
}

int FindNextOrdinaryWord(const IPreOutLine& line, int wordIndex)
{
    const auto words = line.Words();
    // Behind the last of 5 words the range is empty and the result is 5, so check it before using
    // it as an index.
    const auto found = std::find_if(words.begin() + wordIndex + 1, words.end(),
                                    [](const IPreOutWord& word) { return word.IsOrdinary(); });
    return static_cast<int>(found - words.begin());
}

int LimitStopToLine(int stop, const IPreOutLine& line, const CReadingAxis& axis)
{
    for (const IPreOutWord& word : line.Words().Reversed()) {
        // An empty rectangle says nothing about where its word is.
        if (!word.TextRect().IsEmpty()) {
            return std::min(stop, axis.GetExtent(word.TextRect()).end);
        }
    }
    return stop;
}

} // namespace Lumora
