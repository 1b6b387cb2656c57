/*
 * Adds up word weights under one of three font classes, read from the flags of each word.
 */
#include "fonts/PageFontClass.h"

#include "textmodel/IPreOutWord.h"

namespace Lumora {

namespace {

PageFontClass FontClassOf(const IPreOutWord& word)
{
    // Tested first, so a word with both flags counts as monospace.
    if (word.Has(WordFlag::Monospace)) {
        return PageFontClass::Monospace;
    }
    return word.Has(WordFlag::Serif) ? PageFontClass::Serif : PageFontClass::Other;
}

} // namespace

void CFontClassVotes::Add(const IPreOutWord& word, int weight)
{
    votes[static_cast<int>(FontClassOf(word))] += weight;
}

} // namespace Lumora
