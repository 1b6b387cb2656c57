/*
 * Splits each text of a page into paragraphs in the way that the mode asks for. The model modes
 * describe all lines first, then run a trial pass over them to find the longest paragraph, and
 * only then split the text with that paragraph as a further yardstick. The single-line modes split
 * at every line and ask no model, and the rough mode leaves a text's paragraphs as they are.
 */
#include "paragraphs/extraction/ParagraphExtractor.h"

#include "lumora/LumoraParams.h"
#include "paragraphs/extraction/FirstParagraphLineClassifier.h"
#include "paragraphs/extraction/RawParagraphFeaturesCalculator.h"
#include "textmodel/IPreOutText.h"

namespace Lumora {

namespace {

// Each static is built on the first call that reaches it and lives until the process ends, so an
// extractor can hold a plain reference to it.
const CFirstParagraphLineClassifier& GetClassifier(ParagraphExtractionMode mode)
{
    if (mode == ParagraphExtractionMode::NlpNormal) {
        static const CFirstParagraphLineClassifier nlpClassifier(u"Lumora.ParagraphsNLP.pat");
        return nlpClassifier;
    }
    static const CFirstParagraphLineClassifier classifier(u"Lumora.Paragraphs.pat");
    return classifier;
}

void SplitAtEveryLine(IPreOutText& text)
{
    // From the end, so that a split moves no paragraph that is still to come.
    for (int index = text.GetParagraphCount() - 1; index >= 0; --index) {
        const IPreOutParagraph& paragraph = text.GetParagraph(index);
        for (int line = paragraph.GetLastLineIndex(); line > paragraph.GetFirstLineIndex(); --line) {
            text.SplitParagraph(index, line, {});
        }
    }
    for (IPreOutParagraph& paragraph : text.Paragraphs()) {
        paragraph.SetAlignment(PreOutAlignment::Left);
    }
}

} // namespace

CParagraphExtractor::CParagraphExtractor(ParagraphExtractionMode mode) : mode(mode), classifier(GetClassifier(mode)) {}

void CParagraphExtractor::Extract(std::span<IPreOutText* const> texts) const
{
    for (IPreOutText* text : texts) {
        // ExtractByModels takes the first line without asking, so an empty text must not get that
        // far.
        if (text == nullptr || text->GetLineCount() == 0) {
            continue;
        }
        if (text->GetParagraphCount() == 0) {
            text->CreateSingleParagraph();
        }
        switch (mode) {
        case ParagraphExtractionMode::Rough:
            break;
        case ParagraphExtractionMode::SingleLineWithSpaceFormatting:
        case ParagraphExtractionMode::SingleLineWithWordSeparationOnly:
            SplitAtEveryLine(*text);
            break;
        default:
            ExtractByModels(*text);
        }
    }
}

void CParagraphExtractor::ExtractByModels(IPreOutText& text) const
{
    if (text.GetLineCount() == 1) {
        return;
    }
    // The features are taken before any split, while each line still belongs to the paragraph it
    // came with, which gives the line its direction.
    const CRawParagraphFeaturesCalculator calculator(text);
    Tsl::CArray<CRawParagraphFeatures> lines;
    lines.Grow(text.GetLineCount());
    for (int index = 0; index < text.GetLineCount(); ++index) {
        lines.Add(calculator.CalcLineFeatures(index));
    }
    SplitByModels(text, lines, FindLargeParagraph(text, lines));
}

// A trial pass that changes nothing. The longest paragraph that it finds shows how the text's paragraphs are set.
CRawParagraphFeatures CParagraphExtractor::FindLargeParagraph(const IPreOutText& text, CLineFeatures lines) const
{
    CRawParagraphFeatures paragraph = lines.front();
    CRawParagraphFeatures longest = paragraph;
    for (int index = 1; index < text.GetLineCount(); ++index) {
        // The large paragraph is left out and so stays null, which selects the models of the trial
        // pass. Starts that the text has already are not looked at here.
        if (classifier.StartsParagraph({lines, index, text.GetLine(index).ImageRect(), paragraph})) {
            paragraph = lines[index];
        } else {
            paragraph.MergeLine(lines[index]);
        }
        // Among equally long paragraphs the first one stays: with lengths 3, 5 and 5 it is the
        // second.
        if (paragraph.lineCount > longest.lineCount) {
            longest = paragraph;
        }
    }
    return longest;
}

void CParagraphExtractor::SplitByModels(IPreOutText& text, CLineFeatures lines,
                                        const CRawParagraphFeatures& largeParagraph) const
{
    int paragraphIndex = 0;
    CRawParagraphFeatures paragraph = lines.front();
    for (int index = 1; index < text.GetLineCount(); ++index) {
        if (index <= text.GetParagraph(paragraphIndex).GetLastLineIndex()) {
            const CJudgedLine line{lines, index, text.GetLine(index).ImageRect(), paragraph, &largeParagraph};
            if (!classifier.StartsParagraph(line)) {
                paragraph.MergeLine(lines[index]);
                continue;
            }
            text.SplitParagraph(paragraphIndex, index, ParagraphFlag::Classified);
        }
        ++paragraphIndex;
        paragraph = lines[index];
    }
}

} // namespace Lumora
