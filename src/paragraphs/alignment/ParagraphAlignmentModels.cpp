/*
 * Loads nine classifiers from one patterns collection and turns their yes or no answers into an
 * alignment and a justification. Get builds the single instance on its first call;
 * ClassifyAlignment and IsJustified then pick models by line count, direction or alignment and put
 * each question through Says.
 */
#include "paragraphs/alignment/ParagraphAlignmentModels.h"

#include "entry/patterns/ClassifierInterceptor.h"
#include "entry/patterns/PatternsFolder.h"
#include "paragraphs/alignment/ParagraphAlignmentFeatures.h"
#include "paragraphs/alignment/StreamParagraphParts.h"
#include "paragraphs/stream/TextStreamParagraph.h"
#include "tessil/Errors.h"
#include "tessil/MemoryManager.h"

namespace Lumora {

const CParagraphAlignmentModels& CParagraphAlignmentModels::Get()
{
    // The models outlive the batch whose heap may be current on this thread.
    const Tsl::CMemoryManagerSwitcher defaultMemory;
    // The switcher above must come first, so that it is in force while this static is built. The
    // language runs the constructor once, and threads that arrive meanwhile wait for it.
    static const CParagraphAlignmentModels models;
    return models;
}

CParagraphAlignmentModels::CParagraphAlignmentModels()
{
    const Tsl::CPtr<IPatternsCollection> collection = LoadPatternsCollectionUnlessTraining(FileName);
    // Enumerators and names are matched by place: index 3 is IsLeftJustified and loads
    // "LeftAlignment_IsJustify_2.". A new enumerator needs its name at the same place.
    for (int index = 0; index < ModelCount; ++index) {
        models[index].Load(*collection, ModelNames[index], CParagraphAlignmentFeatures());
    }
}

bool CParagraphAlignmentModels::Says(ModelIndex model, const CParagraphAlignmentFeatures& features,
                                     const CTextStreamParagraph& paragraph) const
{
    const CPatternsClassifier& classifier = models[model];
    // Without a model, a question is allowed only while an interceptor is current.
    TSL_ASSERT(classifier.HasModel() || CClassifierInterceptor::Current() != nullptr);
    return classifier.Classify(features, CStreamParagraphParts({&paragraph})).PreferredClass() == PositiveClass;
}

TextLayout::ParagraphAlignment CParagraphAlignmentModels::ClassifyAlignment(const CParagraphAlignmentFeatures& features,
                                                                            const CTextStreamParagraph& paragraph,
                                                                            bool isRightToLeft) const
{
    using enum TextLayout::ParagraphAlignment;
    const bool isOneLine = paragraph.GetLineCount() < 2;
    const ModelIndex left = isOneLine ? IsOneLineLeft : IsLeft;
    const ModelIndex centre = isOneLine ? IsOneLineCentre : IsCentre;
    const ModelIndex right = isOneLine ? IsOneLineRight : IsRight;
    // Direction swaps only the outer questions; the centre stays second. For a right-to-left
    // paragraph of three lines the order is IsRight, IsCentre, IsLeft, and three refusals give
    // Right.
    const ModelIndex start = isRightToLeft ? right : left;
    const ModelIndex end = isRightToLeft ? left : right;
    const TextLayout::ParagraphAlignment startSide = isRightToLeft ? Right : Left;
    const TextLayout::ParagraphAlignment endSide = isRightToLeft ? Left : Right;
    if (Says(start, features, paragraph)) {
        return startSide;
    }
    if (Says(centre, features, paragraph)) {
        return Center;
    }
    if (Says(end, features, paragraph)) {
        return endSide;
    }
    return startSide;
}

bool CParagraphAlignmentModels::IsJustified(const CParagraphAlignmentFeatures& features,
                                            const CTextStreamParagraph& paragraph,
                                            TextLayout::ParagraphAlignment alignment) const
{
    // Line count plays no part here: a single line is put to the same three models as a longer
    // paragraph.
    switch (alignment) {
    case TextLayout::ParagraphAlignment::Left:
        return Says(IsLeftJustified, features, paragraph);
    case TextLayout::ParagraphAlignment::Center:
        return Says(IsCentreJustified, features, paragraph);
    case TextLayout::ParagraphAlignment::Right:
        return Says(IsRightJustified, features, paragraph);
    }
    TSL_ASSERT(false);
    return false;
}

} // namespace Lumora
