/*
 * Clears the measured indents that trained classifiers judge to be none. The models are loaded at
 * the first question and shared from then on. Find calculates the paragraph's features once and
 * puts them to the classifiers that fit its alignment and direction; an indent is either kept as
 * measured or set to 0.
 */
#include "paragraphs/indents/ParagraphIndentsFinder.h"

#include "entry/patterns/ClassifierInterceptor.h"
#include "entry/patterns/PatternsFolder.h"
#include "hostapi/textlayout/Paragraph.h"
#include "paragraphs/alignment/StreamParagraphParts.h"
#include "paragraphs/indents/ParagraphIndentFeatures.h"
#include "paragraphs/stream/TextStreamItem.h"
#include "tessil/Errors.h"
#include "tessil/MemoryManager.h"

namespace Lumora {

const CParagraphIndentsFinder::CModels& CParagraphIndentsFinder::GetModels()
{
    // The models outlive the batch whose heap may be current on this thread.
    const Tsl::CMemoryManagerSwitcher defaultMemory;
    // The first caller loads the models while other threads wait; if loading throws, the next call
    // tries again.
    static const CModels models;
    return models;
}

// Models that are never asked must still be in the file, so that a file without them is known to be damaged.
CParagraphIndentsFinder::CModels::CModels()
{
    const Tsl::CPtr<IPatternsCollection> collection = LoadPatternsCollectionUnlessTraining(FileName);
    for (int index = 0; index < AlignmentCount * KindCount; ++index) {
        // No paragraph is at hand while loading, so a features object with zero values is passed;
        // it still yields every feature name.
        classifiers[index].Load(*collection, ModelNames[index], CParagraphIndentFeatures());
        TSL_ASSERT(classifiers[index].HasModel() || CClassifierInterceptor::Current() != nullptr);
    }
}

bool CParagraphIndentsFinder::CModels::IsNull(const CParagraphIndentFeatures& features,
                                              const CTextStreamParagraph& paragraph,
                                              TextLayout::ParagraphAlignment alignment, IndentKind kind) const
{
    // An alignment of value 1 with FirstLineIndent (2) gives 1 * 3 + 2 = 5, the centred first-line
    // model, so both enums must keep the order of ModelNames.
    const int index = static_cast<int>(alignment) * KindCount + kind;
    TSL_ASSERT(0 <= index && index < AlignmentCount * KindCount);
    const CPatternsClassifier& classifier = classifiers[index];
    TSL_ASSERT(classifier.HasModel() || CClassifierInterceptor::Current() != nullptr);
    return classifier.Classify(features, CStreamParagraphParts({&paragraph})).PreferredClass() == PositiveClass;
}

void CParagraphIndentsFinder::Find(const CParagraphIndentItemStatistics& statistics,
                                   const CTextStreamParagraph& paragraph, TextLayout::ParagraphAlignment alignment,
                                   int& firstLineIndent, int& leftIndent, int& rightIndent)
{
    // Must come before the features, whose calculation asserts that there is a line.
    if (paragraph.GetLineCount() == 0) {
        return;
    }
    const CParagraphIndentFeatures features = CParagraphIndentFeatures::Calculate(statistics, paragraph);
    const CModels& models = GetModels();
    const bool isRightToLeft = paragraph.GetHostParagraph()->GetParams().isRightToLeft;
    using enum TextLayout::ParagraphAlignment;
    const bool isCentred = alignment == Center;
    // With a line height of 200, an indent of 399 is judged and one of 400 is kept unasked; a
    // negative one is always judged.
    if (isCentred && firstLineIndent < MaxJudgedFirstLineInLines * paragraph.GetMeanLineHeight() &&
        models.IsNull(features, paragraph, alignment, FirstLineIndent)) {
        firstLineIndent = 0;
    }
    // For right-aligned right-to-left text the left side is the ragged one. Right-aligned
    // left-to-right text is asked about neither side and keeps its indents.
    if (((isRightToLeft && alignment == Right) || isCentred) &&
        models.IsNull(features, paragraph, alignment, LeftIndent)) {
        leftIndent = 0;
    }
    // The mirror case. The features are not recalculated after an indent is cleared, so the
    // answers do not influence each other.
    if (((!isRightToLeft && alignment == Left) || isCentred) &&
        models.IsNull(features, paragraph, alignment, RightIndent)) {
        rightIndent = 0;
    }
}

} // namespace Lumora
