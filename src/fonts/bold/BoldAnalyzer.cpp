/*
 * Gathers the words of typographic texts into groups, one for each word or hyphenated chain, and
 * has their weight settled for the page as a whole. Groups that carry a mark already take it
 * throughout and leave the list. The others are measured against an x-height expected from font
 * size, resolution and a single font class, and then judged in word sets. Texts of other print
 * types get their letters set to not bold at once.
 */
#include "fonts/bold/BoldAnalyzer.h"

#include "fonts/MeasuredText.h"
#include "fonts/bold/BoldWordSet.h"
#include "hostapi/recognition/RecognitionParams.h"
#include "textmodel/Traversal.h"
#include "util/NumberTools.h"
#include "util/Units.h"

#include <algorithm>
#include <cstdint>

namespace Lumora {

namespace {

using CGroups = Tsl::CArray<CBoldWordGroup>;

// In thousandths of the font size, by font class.
constexpr int TypicalXHeights[PageFontClassCount] = {453, 437, 530};
constexpr int TypicalXHeightScale = 1000;

// Typewriters and pens have no bold.
bool MayHaveBold(const IPreOutText& text)
{
    return text.GetRecognitionParams().printTypes.Has(DocumentProcessing::PrintType::Typographic);
}

void CollectWordGroups(IPreOutText& text, CGroups& groups)
{
    // True only after a group was added, so Last() has one to extend. A skipped word leaves it
    // unchanged, so a hyphenated word joins the next ordinary one, but never one of another text.
    bool isContinuation = false;
    ForEachWord(text.Lines(), [&](IPreOutWord& word) {
        if (!word.IsOrdinary()) {
            return;
        }
        if (isContinuation) {
            groups.Last().AddContinuation(word);
        } else {
            groups.AddNew(word);
        }
        isContinuation = IsContinuedOnNextLine(word);
    });
}

// Spreads the marks that a group has already over all of it, and drops it from the list.
void ApplyHostMarks(CGroups& groups)
{
    groups.DeleteIf([](const CBoldWordGroup& group) {
        const std::optional<FontWeight> weight = group.FindMarkedWeight();
        if (weight) {
            group.SetWeight(*weight);
        }
        return weight.has_value();
    });
}

// One class serves the whole page, its headings in other faces too.
PageFontClass FindFontClass(const CGroups& groups)
{
    CFontClassVotes votes;
    for (const CBoldWordGroup& group : groups) {
        for (const IPreOutWord* word : group.Words()) {
            votes.Add(*word, 1);
        }
    }
    // Ties go to Serif over Other, and then to Monospace over both, so an empty list gives
    // Monospace.
    const PageFontClass proportional =
        votes.For(PageFontClass::Other) > votes.For(PageFontClass::Serif) ? PageFontClass::Other : PageFontClass::Serif;
    return votes.For(proportional) > votes.For(PageFontClass::Monospace) ? proportional : PageFontClass::Monospace;
}

// In pixels, for a size in tenths of a point.
int ExpectedXHeight(int fontSize, PageFontClass fontClass, int resolution)
{
    // A serif face of 10 points at 300 dpi gives 100 * 453 * 300 / (720 * 1000), rounded to 19
    // pixels. The product is taken in 64 bits because large sizes and resolutions can exceed an
    // int.
    const std::int64_t xHeight = std::int64_t{fontSize} * TypicalXHeights[static_cast<int>(fontClass)];
    return std::max(RoundDiv(xHeight * resolution, TenthsOfPointPerInch * TypicalXHeightScale), 1);
}

void AnalyzeGroups(CGroups& groups, int resolution, ImageSource source)
{
    // Must come first: marked groups then neither vote on the font class nor enter the word sets.
    ApplyHostMarks(groups);
    const PageFontClass fontClass = FindFontClass(groups);
    for (CBoldWordGroup& group : groups) {
        group.Measure(ExpectedXHeight(group.FirstWord().GetFontSize(), fontClass, resolution));
    }
    for (const CBoldWordSet& set : CBoldWordSet::BuildWordSets(groups.Span())) {
        set.AnalyzeWordSet(fontClass, source);
    }
}

} // namespace

void CBoldAnalyzer::Analyze(std::span<IPreOutText* const> texts, int resolution, ImageSource source)
{
    CGroups groups;
    for (IPreOutText* text : texts) {
        if (MayHaveBold(*text)) {
            CollectWordGroups(*text, groups);
            continue;
        }
        for (IPreOutLine& line : text->Lines()) {
            line.SetLettersBold(false);
        }
    }
    AnalyzeGroups(groups, resolution, source);
}

} // namespace Lumora
