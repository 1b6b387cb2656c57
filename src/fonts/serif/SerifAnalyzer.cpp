/*
 * Averages the serif measures of letters over groups of text and marks the words of a group alike.
 * Texts gathered as the cells of a table are judged together against a fixed threshold. The
 * paragraphs of the remaining texts are joined into blocks, and the histogram of the block means
 * gives one threshold for them all. That threshold needs every block, so blocks keep their text
 * and line range until it is known and only then are their lines marked.
 */
#include "fonts/serif/SerifAnalyzer.h"

#include "fonts/MeasuredText.h"
#include "textmodel/Traversal.h"
#include "util/Histo.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace Lumora {

namespace {

// The recogniser gives these measures to letters that could be either.
constexpr int FirstDoubtfulMeasure = 40;
constexpr int LastDoubtfulMeasure = 49;

// Lies below every threshold in use, so text without a telling letter is marked as having no
// serifs.
constexpr int NoMean = -1;
constexpr int MaxHistogramMean = 100;
constexpr int TableThreshold = 50;
// Paragraphs whose means are this far apart are in different fonts.
constexpr int MinJumpBetweenFonts = 16;
// How far a block is smeared to either side of its mean in the histogram.
constexpr int MeanUncertainty = 2;

constexpr int MinThreshold = 30;
constexpr int MaxThreshold = 60;
constexpr int WindowBelowThreshold = 2;
constexpr int WindowAboveThreshold = 3;

struct CSerifMeasures {
    int sum = 0;
    int count = 0;

    int Mean() const { return count > 0 ? sum / count : NoMean; }
};

// Neighbouring paragraphs that seem to share a font.
struct CSerifBlock {
    IPreOutText* text = nullptr;
    int firstLine = 0;
    // One past the last line, as Slice expects it.
    int endLine = 0;
    CSerifMeasures measures;

    // A side without telling letters fits anything. Otherwise means of 30 and 45 go together, and
    // 30 and 46 do not. The comparison is with the mean of the whole block so far, not of its last
    // paragraph.
    bool Accepts(const CSerifMeasures& other) const
    {
        return measures.count == 0 || other.count == 0 ||
               std::abs(other.Mean() - measures.Mean()) < MinJumpBetweenFonts;
    }
};

bool IsTelling(int measure)
{
    // Both ends of the doubtful range are left out, so 39 and 50 still count.
    return measure != DocumentProcessing::NoSerifMeasure &&
           (measure < FirstDoubtfulMeasure || measure > LastDoubtfulMeasure);
}

CSerifMeasures MeasureLines(CElementRange<const IPreOutLine> lines)
{
    CSerifMeasures measures;
    ForEachWord(lines, [&](const IPreOutWord& word) {
        for (const IPreOutLetter& letter : word.Letters()) {
            // Only a letter with a host word is asked for its host character. The others count as
            // unmeasured.
            const int measure =
                letter.HasHostWord() ? letter.GetHostChar().strokes.serifMeasure : DocumentProcessing::NoSerifMeasure;
            if (IsTelling(measure)) {
                measures.sum += measure;
                ++measures.count;
            }
        }
    });
    return measures;
}

void MarkLines(CElementRange<IPreOutLine> lines, bool isSerif)
{
    ForEachWord(lines, [isSerif](IPreOutWord& word) { word.SetFlags(WordFlag::Serif, isSerif); });
}

void AnalyzeTable(std::span<IPreOutText* const> cells)
{
    CSerifMeasures total;
    for (const IPreOutText* cell : cells) {
        const CSerifMeasures measures = MeasureLines(cell->Lines());
        // Weighted by letters, so a long cell counts for more than a short one. A cell without
        // telling letters adds -1 times 0, which is nothing.
        total.sum += measures.Mean() * measures.count;
        total.count += measures.count;
    }
    for (IPreOutText* cell : cells) {
        MarkLines(cell->Lines(), total.Mean() > TableThreshold);
    }
}

bool StartsParagraphRun(const IPreOutText& text, int index)
{
    // The first paragraph always starts a block. This keeps a block within one text, and keeps
    // CollectBlocks from asking an empty array for its last block.
    if (index == 0) {
        return true;
    }
    const IPreOutParagraph& paragraph = text.GetParagraph(index);
    // Between two paragraphs that both follow tab lines, a font change or a wide gap does not
    // start a new run. A jump of the mean still can.
    const bool isAmongTabLines =
        paragraph.Has(ParagraphFlag::AfterTabLine) && text.GetParagraph(index - 1).Has(ParagraphFlag::AfterTabLine);
    return paragraph.HasAnyFlag(ParagraphFlag::AfterFontChange | ParagraphFlag::AfterWideGap) && !isAmongTabLines;
}

void CollectBlocks(IPreOutText& text, Tsl::CArray<CSerifBlock>& blocks)
{
    for (int i = 0; i < text.GetParagraphCount(); ++i) {
        const IPreOutParagraph& paragraph = text.GetParagraph(i);
        const CSerifMeasures measures = MeasureLines(paragraph.Lines());
        if (StartsParagraphRun(text, i) || !blocks.Last().Accepts(measures)) {
            blocks.Add({.text = &text, .firstLine = paragraph.GetFirstLineIndex()});
        }
        CSerifBlock& block = blocks.Last();
        block.endLine = paragraph.GetLastLineIndex() + 1;
        block.measures.sum += measures.sum;
        block.measures.count += measures.count;
    }
}

CHisto BuildHistogram(std::span<const CSerifBlock> blocks)
{
    CHisto histogram(0, MaxHistogramMean);
    for (const CSerifBlock& block : blocks) {
        // The count is added where the smear begins and taken away where it ends, so that the
        // running sum made by Accumulate holds it in between. A block of 200 letters with mean 50
        // puts 200 on the places 48 to 51.
        histogram.Add(block.measures.Mean() - MeanUncertainty, block.measures.count);
        histogram.Add(block.measures.Mean() + MeanUncertainty, -block.measures.count);
    }
    histogram.Accumulate();
    return histogram;
}

// Of neighbouring places that are equally empty, only the last is given.
Tsl::CArray<int> FindEmptiestPlaces(const CHisto& histogram)
{
    Tsl::CArray<int> places;
    int smallestCount = INT_MAX;
    for (int place = MinThreshold; place <= MaxThreshold; ++place) {
        const int count = histogram.CountInRange(place - WindowBelowThreshold, place + WindowAboveThreshold);
        // Counts of 5, 3, 3, 7, 3 at the places 30 to 34 leave 32 and 34: 31 clears the list, 32
        // takes the place of 31, 33 is skipped, and 34 has no listed neighbour. The list always
        // gets an entry, which std::ranges::max in FindThreshold relies on.
        if (count > smallestCount) {
            continue;
        }
        if (count < smallestCount) {
            smallestCount = count;
            places.DeleteAll();
        } else if (!places.IsEmpty() && places.Last() == place - 1) {
            places.DeleteLast();
        }
        places.Add(place);
    }
    return places;
}

int FlatStretchLength(const CHisto& histogram, int place)
{
    int left = place;
    // Each walk stops one place outside the stretch or at the end of the histogram. Equal counts
    // from 40 to 50 within a longer histogram give 39 and 51, so 12.
    while (left > histogram.Min() && histogram.Count(left) == histogram.Count(place)) {
        --left;
    }
    int right = place;
    while (right < histogram.Max() && histogram.Count(right) == histogram.Count(place)) {
        ++right;
    }
    return right - left;
}

} // namespace

void CSerifAnalyzer::Analyze(std::span<IPreOutText* const> texts)
{
    Tsl::CArray<IPreOutText*> remaining(texts);
    // The array is emptied after each table, so that the next one starts without the cells of the
    // last.
    for (Tsl::CArray<IPreOutText*> cells; CollectTrailingSameTextItems(remaining, cells); cells.DeleteAll()) {
        AnalyzeTable(cells.Span());
    }

    Tsl::CArray<CSerifBlock> blocks;
    for (IPreOutText* text : remaining) {
        CollectBlocks(*text, blocks);
    }
    const int threshold = FindThreshold(BuildHistogram(blocks.Span()));
    for (const CSerifBlock& block : blocks) {
        MarkLines(block.text->Lines().Slice(block.firstLine, block.endLine), block.measures.Mean() > threshold);
    }
}

int CSerifAnalyzer::FindThreshold(const CHisto& histogram)
{
    // Of equally empty places, the one in the longest flat stretch lies in the widest gap between
    // fonts. If two stretches are equally long, the lower place wins. When no letter on the page
    // is telling, the only place listed is 60.
    return std::ranges::max(FindEmptiestPlaces(histogram), {},
                            [&](int place) { return FlatStretchLength(histogram, place); });
}

} // namespace Lumora
