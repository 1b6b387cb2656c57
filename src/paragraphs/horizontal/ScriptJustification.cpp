/*
 * Replaces plain between-words justification with that of the script when a paragraph's letters
 * call for it. Both entry points take the justification by reference, assert that it is still
 * BetweenWords, and leave it alone when their tests fail; once one of them has changed it, the
 * other must not be called with it. Each first asks whether the page is recognised in a fitting
 * language, then scans the host paragraph line by line. The first decides by counts of letters and
 * spaces, the second by the measured gaps between letter rectangles.
 */
#include "paragraphs/horizontal/ScriptJustification.h"

#include "glotta/Languages.h"
#include "hostapi/textlayout/CharParams.h"
#include "hostapi/textlayout/Paragraph.h"
#include "pagemodel/BriefPage.h"
#include "paragraphs/stream/TextStreamItem.h"
#include "tessil/Errors.h"
#include "tessil/Registry.h"

#include <algorithm>

namespace Lumora {

namespace {

constexpr char16_t Space = u' ';
// A dense line has this many letters at least, and fewer than one space to this many of them.
constexpr int MinDenseLineLetters = 10;
constexpr int DenseLineLettersPerSpace = 20;
// The signs that join Arabic letters across a gap of their own.
constexpr std::u16string_view ArabicFillers = u"\u2014_-";
constexpr float ArabicGapShareOfWidth = 0.5F;

bool IsThai(Glotta::LanguageId language)
{
    return Glotta::Languages::IsVariantOf(language, Glotta::Languages::Thai);
}

bool IsArabic(Glotta::LanguageId language)
{
    return Glotta::Languages::IsVariantOf(language, Glotta::Languages::Arabic);
}

// A page with no recognition languages passes no test, so its paragraphs keep their justification.
template<class Test>
bool PageHasLanguage(const CTextStreamParagraph& paragraph, Test test)
{
    const auto& languages = paragraph.GetItem().GetPage().GetRecognitionLanguages();
    return std::any_of(languages.begin(), languages.end(), test);
}

// The first three count characters over the whole paragraph, while denseLines counts lines.
struct CScriptCounts {
    int cjk = 0;
    int thai = 0;
    int other = 0;
    int denseLines = 0;
};

CScriptCounts CountScripts(const TextLayout::IParagraph& paragraph)
{
    CScriptCounts counts;
    // One object is refilled for every character, which spares creating one each time.
    const auto params = Tsl::CreateObject<TextLayout::ICharParams>(TextLayout::ICharParams::ClassName);
    const std::u16string_view chars = paragraph.GetChars();
    for (const TextLayout::CTextRange& range : paragraph.GetLineRanges()) {
        int spaces = 0;
        int letters = 0;
        for (int position = range.start; position < range.End(); ++position) {
            if (chars[position] == Space) {
                ++spaces;
                continue;
            }
            paragraph.GetCharParams(position, *params);
            const Glotta::LanguageId language = params->GetLanguage();
            // A character without a valid language is neither letter nor space, so it cannot help
            // to make a line dense.
            if (!Glotta::Languages::IsValidId(language)) {
                continue;
            }
            ++(Glotta::Languages::IsCjk(language) ? counts.cjk : IsThai(language) ? counts.thai : counts.other);
            ++letters;
        }
        // With one space, 21 letters are dense (20 < 21) and 20 are not; without spaces, 10
        // letters are enough.
        if (letters >= MinDenseLineLetters && DenseLineLettersPerSpace * spaces < letters) {
            ++counts.denseLines;
        }
    }
    return counts;
}

} // namespace

void CheckCjkAndThaiJustification(const CTextStreamParagraph& paragraph, TextLayout::Justification& justification)
{
    TSL_ASSERT(justification == TextLayout::Justification::BetweenWords);
    if (!PageHasLanguage(paragraph, [](Glotta::LanguageId id) { return Glotta::Languages::IsCjk(id) || IsThai(id); })) {
        return;
    }
    const TextLayout::IParagraph& host = *paragraph.GetHostParagraph();
    const CScriptCounts counts = CountScripts(host);
    const int lineCount = static_cast<int>(host.GetLineRanges().Size());
    // Doubling avoids a truncated half: of 3 lines, 2 must be dense. A paragraph without lines
    // passes here, but its zero letter counts fail the tests below.
    const bool areLinesDense = 2 * counts.denseLines >= lineCount;
    // On a tie the CJK branch is tried.
    if (counts.thai > counts.cjk) {
        // With 4 other letters, 9 Thai ones are enough by themselves (9 > 8), but 8 also need half
        // the lines to be dense.
        if (counts.thai > 2 * counts.other || (counts.thai >= 1 && areLinesDense)) {
            justification = TextLayout::Justification::Thai;
        }
    } else if (counts.cjk > 2 * counts.other || (counts.cjk >= 1 && areLinesDense)) {
        justification = TextLayout::Justification::Cjk;
    }
}

void CheckArabicJustification(const CTextStreamParagraph& paragraph, TextLayout::Justification& justification)
{
    TSL_ASSERT(justification == TextLayout::Justification::BetweenWords);
    const TextLayout::IParagraph& host = *paragraph.GetHostParagraph();
    if (!PageHasLanguage(paragraph, IsArabic) || !host.GetParams().isRightToLeft) {
        return;
    }
    const std::u16string_view chars = host.GetChars();
    std::int64_t gapSum = 0;
    int gapCount = 0;
    std::int64_t widthSum = 0;
    int letterCount = 0;
    for (const TextLayout::CTextRange& range : host.GetLineRanges()) {
        // Starts empty on each line, so that no gap is measured from the end of one line to the
        // start of the next.
        Tsl::CRect previous;
        for (int position = range.start; position < range.End(); ++position) {
            const auto recognized = host.GetRecognizedParams(position);
            if (!recognized || recognized->rect.IsEmpty()) {
                continue;
            }
            // A space or a letter of another script ends the run, because the distance across it
            // is not a gap between neighbouring Arabic letters.
            if (!Glotta::Languages::IsValidId(recognized->language) || !IsArabic(recognized->language) ||
                chars[position] == Space) {
                previous = {};
                continue;
            }
            // The previous letter is kept, so the gap is measured across the filler, whose own
            // width counts as part of it.
            if (ArabicFillers.find(chars[position]) != std::u16string_view::npos) {
                continue;
            }
            const Tsl::CRect rect = paragraph.GetItem().PixelRectToItem(recognized->rect);
            if (!previous.IsEmpty()) {
                // Text runs leftwards: a letter whose left edge is at 500, followed by one whose
                // right edge is at 460, leaves a gap of 40.
                const int gap = previous.left - rect.right;
                // Touching or overlapping letters give no gap; this letter's width is left out
                // too, and the next letter starts a new run.
                if (gap < 1) {
                    previous = {};
                    continue;
                }
                gapSum += gap;
                ++gapCount;
            }
            widthSum += rect.Width();
            ++letterCount;
            previous = rect;
        }
    }
    // A gap needs two measured letters, so letterCount is not zero here. With a mean width of 60,
    // a mean gap of 31 changes the justification and one of 30 does not.
    if (gapCount > 0 && static_cast<float>(widthSum) / static_cast<float>(letterCount) * ArabicGapShareOfWidth <
                            static_cast<float>(gapSum) / static_cast<float>(gapCount)) {
        justification = TextLayout::Justification::Arabic;
    }
}

} // namespace Lumora
