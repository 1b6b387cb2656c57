/*
 * Puts every paragraph at the left without indents and then, on request, turns wide gaps between
 * lines into empty paragraphs. The gaps of all texts are measured first, because one dominant
 * pitch, taken from all of them together, decides how many empty paragraphs a gap is worth. For
 * this, each line must be a paragraph of its own, as the index of a line also serves as that of
 * its paragraph.
 */
#include "tabs/alignment/SpaceFormatter.h"

#include "tabs/alignment/Indents.h"
#include "textmodel/IPreOutText.h"
#include "util/Histo.h"
#include "util/NumberTools.h"
#include "util/Units.h"

#include <algorithm>

namespace Lumora {

namespace {

// The distance from the baseline of a line to that of the next.
struct CInterline {
    IPreOutText* text = nullptr;
    int upperLine = 0;
    // In per cent of the text's mean x-height, so that texts of different sizes can be compared.
    int pitch = 0;
};

int CalcMeanXHeight(const IPreOutText& text)
{
    int sum = 0;
    for (const IPreOutLine& line : text.Lines()) {
        sum += line.GetXHeight();
    }
    return text.GetLineCount() > 0 ? sum / text.GetLineCount() : 0;
}

// Leaves out the texts whose x-height is unknown.
Tsl::CArray<CInterline> MeasureInterlines(std::span<IPreOutText* const> texts)
{

    Tsl::CArray<CInterline> interlines;
    for (IPreOutText* text : texts) {
        const int xHeight = text != nullptr ? CalcMeanXHeight(*text) : 0;
        // A null text or one without lines has an x-height of 0 here, which ends the loop before
        // the pointer is used or the division is made.
        for (int index = 0; xHeight > 0 && index + 1 < text->GetLineCount(); ++index) {
            const int distance = text->GetLine(index + 1).GetBaseline() - text->GetLine(index).GetBaseline();
            interlines.Add({text, index, distance * HundredPercent / xHeight});
        }
    }
    return interlines;
}

// The smallest of the most common pitches.
int FindDominantPitch(std::span<const CInterline> interlines)
{
    constexpr int MinPitch = 100;
    constexpr int MaxPitch = 400;
    constexpr int Tolerance = 4;
    CHisto votes(MinPitch, MaxPitch);
    for (const CInterline& interline : interlines) {
        // Each pitch votes for a small range: 200 adds 1 at 196 and takes it back at 204, so that
        // the running sums count it from 196 to 203.
        votes.Add(interline.pitch - Tolerance, 1);
        votes.Add(interline.pitch + Tolerance, -1);
    }
    votes.Accumulate();

    // Without votes this stays the result, so the divisor in FormatSpaces is at least 100.
    int dominant = MinPitch;
    for (int pitch = MinPitch; pitch <= MaxPitch; ++pitch) {
        if (votes.Count(pitch) > votes.Count(dominant)) {
            dominant = pitch;
        }
    }
    return dominant;
}

void FormatSpaces(std::span<IPreOutText* const> texts)
{
    const Tsl::CArray<CInterline> interlines = MeasureInterlines(texts);
    const int dominantPitch = FindDominantPitch(interlines);
    for (const auto& [text, upperLine, pitch] : interlines) {
        IPreOutParagraph& paragraph = text->GetParagraph(upperLine);
        TSL_ASSERT(paragraph.GetFirstLineIndex() == upperLine && paragraph.GetLastLineIndex() == upperLine);
        // With a dominant pitch of 198, a pitch of 400 rounds to 2 lines and gives one empty
        // paragraph, while 290 rounds to 1 and gives none.
        paragraph.SetEmptyParagraphsAfter(std::max(RoundDiv(pitch, dominantPitch) - 1, 0));
    }
}

} // namespace

void CSpaceFormatter::Process(std::span<IPreOutText* const> texts, BigInterlines bigInterlines)
{
    bool hasParagraphs = false;
    for (IPreOutText* text : texts) {
        if (text == nullptr) {
            continue;
        }
        for (IPreOutParagraph& paragraph : text->Paragraphs()) {
            paragraph.SetAlignment(PreOutAlignment::Left);
            CIndents().WriteTo(paragraph);
            hasParagraphs = true;
        }
    }
    if (hasParagraphs && bigInterlines == BigInterlines::InsertEmptyParagraphs) {
        FormatSpaces(texts);
    }
}

} // namespace Lumora
