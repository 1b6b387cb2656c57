#pragma once

#include "output/corrections/HyphenationCorrector.h"
#include "paragraphs/overflow/ContinuedParagraphs.h"
#include "tessil/Array.h"
#include "tessil/Ptr.h"

#include <span>

namespace TextLayout {
class IDocumentFlow;
class IDocumentSection;
class IParagraph;
class IText;
} // namespace TextLayout

namespace Lumora {

class CBriefLine;
class CBriefText;
class CParagraphLinesFeatures;
class IRNNFeaturesClassifier;

/// Splits the lines of whole runs of neighbouring paragraphs anew, across pages and columns: a recurrent network
/// tells of every line whether it begins a paragraph. Paragraphs of one text are cut and joined in the page model,
/// whose texts the host follows; paragraphs of different texts are joined in the host's flows. It is made for one
/// batch whose pages are loaded, reads the model file when it is made, and runs once. The lines of the earlier page
/// and those before it, which an earlier chunk or batch split, are only the context of those after them.
class CMultypageParagraphsReextractor {
public:
    static constexpr std::u16string_view FileName = u"Lumora.ParagraphsDoclevelRNN.pat";
    static constexpr std::u16string_view ModelName = u"ParagraphsDoclevel";

    explicit CMultypageParagraphsReextractor(const CBriefLineAllocator& batch, const CEarlierPage& earlier = {});
    CMultypageParagraphsReextractor(const CMultypageParagraphsReextractor&) = delete;
    CMultypageParagraphsReextractor& operator=(const CMultypageParagraphsReextractor&) = delete;
    ~CMultypageParagraphsReextractor();

    void Reextract();

private:
    /// Above this a line inside a paragraph begins a new one; below the second a line that begins one goes on from
    /// the line before. The network must be very sure of a continuation, since a wrong join loses a paragraph.
    static constexpr float SplitThreshold = 0.75F;
    static constexpr double JoinThreshold = 0.005;

    /// Two texts whose neighbouring paragraphs in a flow are to become one.
    struct CJoinPair {
        Tsl::CPtr<TextLayout::IText> first;
        Tsl::CPtr<TextLayout::IText> second;
    };
    using CChain = Tsl::CArray<TextLayout::IParagraph*>;

    CContinuedParagraphs paragraphs;
    CHyphenationCorrector corrector;
    /// Null when the file has no such network, or while the trainer answers and there is no file yet.
    Tsl::CPtr<IRNNFeaturesClassifier> model;

    void ProcessFlow(const TextLayout::IDocumentSection& section, const TextLayout::IDocumentFlow& flow);
    bool CanChain(const TextLayout::IDocumentSection& section, const TextLayout::IParagraph& last,
                  const TextLayout::IParagraph& next) const;
    void ProcessChain(const CChain& chain, Tsl::CArray<CJoinPair>& joinPairs);
    void CollectLines(const TextLayout::IParagraph& paragraph, Tsl::CArray<const CBriefLine*>& lines,
                      Tsl::CArray<const CBriefText*>& texts) const;
    Tsl::CArray<float> RunModel(const CParagraphLinesFeatures* features,
                                std::span<const CBriefLine* const> lines) const;
    void ApplyDecisions(std::span<const CBriefLine* const> lines, std::span<const float> values,
                        Tsl::CArray<CJoinPair>& joinPairs) const;
    void JoinHostParagraphs(const TextLayout::IDocumentFlow& flow, std::span<const CJoinPair> joinPairs);
};

} // namespace Lumora
