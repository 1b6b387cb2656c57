#pragma once

#include "entry/patterns/PatternsClassifier.h"
#include "lumora/PatternsCollection.h"
#include "paragraphs/extraction/RawParagraphFeatures.h"

namespace Lumora {

/// A line that may start a paragraph, and what it is compared with.
struct CJudgedLine {
    /// All lines of the text.
    std::span<const CRawParagraphFeatures> lines;
    int index = 0;
    Tsl::CRect imageRect;
    /// The lines from the last start of a paragraph up to the one above.
    CRawParagraphFeatures paragraph;
    /// The longest paragraph of the text; null in the trial pass, which finds it.
    const CRawParagraphFeatures* largeParagraph = nullptr;
};

/// The four models that tell whether a line starts a paragraph: two for each pass. A paragraph of one line has no shape
/// of its own yet, so after one the line is compared with its neighbours instead. Any number of threads may share it.
class CFirstParagraphLineClassifier {
public:
    /// Loads a file of the patterns folder.
    explicit CFirstParagraphLineClassifier(std::u16string_view fileName);

    bool StartsParagraph(const CJudgedLine& line) const;

private:
    class CModel {
    public:
        using VectorWriter = void (*)(const CJudgedLine&, const CFeatureWriter&);

        CModel(IPatternsCollection& collection, std::u16string_view name, VectorWriter writeVector);

        bool StartsParagraph(const CJudgedLine& line) const;

    private:
        CPatternsClassifier classifier;
        VectorWriter writeVector;
    };

    const Tsl::CPtr<IPatternsCollection> collection;
    const CModel oneLineIdle;
    const CModel rawIdle;
    const CModel oneLine;
    const CModel raw;
};

} // namespace Lumora
