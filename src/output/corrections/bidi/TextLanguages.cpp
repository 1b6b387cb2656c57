/*
 * Counts the letters of each language and picks the most frequent one for each direction. Only
 * real languages get a count, so unset letters and letters outside words have no say, and the
 * fallbacks apply after the picking.
 */
#include "output/corrections/bidi/TextLanguages.h"

#include "textmodel/IPreOutText.h"

#include <algorithm>

namespace Lumora {

namespace {

struct CLanguageCount {
    Glotta::LanguageId language = Glotta::UnsetLanguage;
    int letterCount = 0;
};

constexpr int UsualLanguageCount = 4;
// In the order of their first letters.
using CLanguageCounts = Tsl::CFastArray<CLanguageCount, UsualLanguageCount>;

void CountLetter(Glotta::LanguageId language, CLanguageCounts& counts)
{
    CLanguageCount* found =
        std::ranges::find_if(counts, [language](const CLanguageCount& count) { return count.language == language; });
    if (found != counts.end()) {
        ++found->letterCount;
    } else if (IsLanguage(language)) {
        counts.Add({language, 1});
    }
}

CLanguageCounts CountLanguages(const IPreOutText& text)
{
    CLanguageCounts counts;
    for (const IPreOutLine& line : text.Lines()) {
        for (const IPreOutWord& word : line.Words()) {
            for (const IPreOutLetter& letter : word.Letters()) {
                CountLetter(letter.GetLanguage(), counts);
            }
        }
    }
    return counts;
}

} // namespace

CTextLanguages FindTextLanguages(const IPreOutText& text)
{
    CLanguageCount leftToRight;
    CLanguageCount rightToLeft;
    for (const CLanguageCount& count : CountLanguages(text)) {
        CLanguageCount& best = IsRightToLeftLanguage(count.language) ? rightToLeft : leftToRight;
        // Only a higher count takes over, so of two languages with 5 letters each the one met
        // first in the text stays.
        if (count.letterCount > best.letterCount) {
            best = count;
        }
    }

    const CTextLanguages found{leftToRight.language, rightToLeft.language};
    // Without right-to-left letters both fields are the same and may be unset. With Hebrew letters
    // alone, the left-to-right one becomes English.
    if (rightToLeft.letterCount == 0) {
        return {found.leftToRight, found.leftToRight};
    }
    return {found.LeftToRightOrEnglish(), found.rightToLeft};
}

} // namespace Lumora
