#pragma once

#include <span>

namespace Lumora {

class CFirstParagraphLineClassifier;
class IPreOutText;
enum class ParagraphExtractionMode;
struct CRawParagraphFeatures;

/// Decides where the paragraphs of a page's texts begin. It only splits: the starts that a text has already stay.
class CParagraphExtractor {
public:
    /// The first extractor that needs a model file loads it for the whole process, even in a mode that asks no model.
    explicit CParagraphExtractor(ParagraphExtractionMode mode);

    /// Null entries are skipped.
    void Extract(std::span<IPreOutText* const> texts) const;

private:
    using CLineFeatures = std::span<const CRawParagraphFeatures>;

    const ParagraphExtractionMode mode;
    const CFirstParagraphLineClassifier& classifier;

    void ExtractByModels(IPreOutText& text) const;
    CRawParagraphFeatures FindLargeParagraph(const IPreOutText& text, CLineFeatures lines) const;
    void SplitByModels(IPreOutText& text, CLineFeatures lines, const CRawParagraphFeatures& largeParagraph) const;
};

} // namespace Lumora
