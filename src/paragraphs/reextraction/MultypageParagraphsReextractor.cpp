/*
 * Walks each flow, gathers neighbouring paragraphs into chains, and turns one model value per line
 * into cuts and joins. A chain passes through CollectLines, the feature calculator, RunModel and
 * ApplyDecisions. Cuts and joins within one text are made in the page model at once, while joins
 * between texts are only noted in joinPairs. JoinHostParagraphs carries those out when the walk of
 * the flow is over, because they change the items that the walk steps through.
 */
#include "paragraphs/reextraction/MultypageParagraphsReextractor.h"

#include "entry/patterns/ClassifiedParts.h"
#include "entry/patterns/ClassifierInterceptor.h"
#include "entry/patterns/PatternsFolder.h"
#include "hostapi/document/DocumentSection.h"
#include "hostapi/document/DocumentStructure.h"
#include "hostapi/textlayout/Paragraph.h"
#include "hostapi/textlayout/Text.h"
#include "kelpa/dnn/DnnBlob.h"
#include "lumora/LumoraParams.h"
#include "lumora/RNNFeaturesClassifier.h"
#include "pagemodel/BriefLine.h"
#include "pagemodel/BriefLineAllocator.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/BriefPageElement.h"
#include "pagemodel/BriefParagraph.h"
#include "pagemodel/BriefText.h"
#include "paragraphs/overflow/ParagraphEnds.h"
#include "paragraphs/reextraction/ParagraphLinesDocumentLevelFeaturesCalculator.h"
#include "tessil/Errors.h"

#include <algorithm>

namespace Lumora {

using TextLayout::IParagraph;

namespace {

// Gives null for an item whose element is something other than a paragraph; ProcessFlow ends its
// chain on that, and JoinHostParagraphs steps over it.
IParagraph* ParagraphOf(const TextLayout::IFlowItem& item)
{
    return dynamic_cast<IParagraph*>(item.GetElement());
}

// A host text is told by the object itself: the identities of blocks are unique only within their page. A character
// that no text holds gives null.
const TextLayout::IText* TextOf(const IParagraph& paragraph, int position)
{
    return paragraph.GetTextPiece(position).text;
}

Tsl::CPtr<TextLayout::IText> HostTextOf(const CBriefParagraph& paragraph)
{
    auto* text = dynamic_cast<TextLayout::IText*>(paragraph.GetText().GetElement().GetHostElement());
    TSL_ASSERT(text != nullptr);
    return Tsl::CPtr<TextLayout::IText>(text);
}

// The lines of a chain, for the trainer: part i is line i.
class CChainLineParts final : public IClassifiedParts {
public:
    // Keeps only a view of the lines, so the array behind it has to outlive this object; RunModel
    // makes one just for the length of a call.
    explicit CChainLineParts(std::span<const CBriefLine* const> lines) : lines(lines) {}

    int Count() const override { return static_cast<int>(lines.size()); }

    void ForEachBox(int part, const CBoxVisitor& visit) const override
    {
        // Each box goes with the page of its own line, since one chain may run over several pages.
        const CBriefLine& line = *lines[part];
        visit(line.GetText().GetPage().GetPageValue(), line.GetLetterRect());
    }

private:
    std::span<const CBriefLine* const> lines;
};

} // namespace

CMultypageParagraphsReextractor::CMultypageParagraphsReextractor(const CBriefLineAllocator& batch,
                                                                 const CEarlierPage& earlier)
    : paragraphs(batch, earlier)
{
    const Tsl::CPtr<IPatternsCollection> collection = LoadPatternsCollectionUnlessTraining(FileName);
    // A null model is accepted here and checked only in RunModel, at the point where the network
    // is really needed.
    model = collection->FindRNNClassifier(ModelName);
}

CMultypageParagraphsReextractor::~CMultypageParagraphsReextractor() = default;

void CMultypageParagraphsReextractor::Reextract()
{
    if (!paragraphs.Batch().GetParams().HasFlag(QF_DetectOverflowingParagraphs)) {
        return;
    }
    paragraphs.ForEachFlow([this](const TextLayout::IDocumentSection& section, const TextLayout::IDocumentFlow& flow) {
        ProcessFlow(section, flow);
    });
}

// A chain ends at whatever is no running text: an excluded item, an element that is no paragraph, an empty one.
void CMultypageParagraphsReextractor::ProcessFlow(const TextLayout::IDocumentSection& section,
                                                  const TextLayout::IDocumentFlow& flow)
{
    Tsl::CArray<CJoinPair> joinPairs;
    CChain chain;
    for (const TextLayout::IFlowItem* item = flow.GetFirstItem(); item != nullptr;) {
        // The next item is read before the chain is processed, as that may cut and join paragraphs
        // that the host shows in this flow.
        const TextLayout::IFlowItem* next = flow.GetNextItem(*item);
        TSL_ASSERT(next != item);
        IParagraph* paragraph = ParagraphOf(*item);
        if (!item->GetFlags().IsEmpty() || paragraph == nullptr || IsEmptyParagraph(*paragraph)) {
            ProcessChain(chain, joinPairs);
            chain.DeleteAll();
        } else if (!chain.IsEmpty() && !CanChain(section, *chain.Last(), *paragraph)) {
            // The paragraph that could not follow the chain is still running text, so it opens the
            // next chain, unlike the items of the branch above, which belong to none.
            ProcessChain(chain, joinPairs);
            chain.DeleteAll();
            chain.Add(paragraph);
        } else {
            chain.Add(paragraph);
        }
        item = next;
    }
    // The last chain has no item behind it to end it, so it is processed here. With an empty chain
    // this does nothing.
    ProcessChain(chain, joinPairs);
    if (!joinPairs.IsEmpty()) {
        JoinHostParagraphs(flow, joinPairs);
    }
}

// A page that the batch does not know cannot tell how far apart the two are, so it ends the chain.
bool CMultypageParagraphsReextractor::CanChain(const TextLayout::IDocumentSection& section, const IParagraph& last,
                                               const IParagraph& next) const
{
    // Both lengths must be at least 1, as the last character of one and the first of the other are
    // looked up below.
    if (last.GetLength() == 0 || next.GetLength() == 0) {
        return false;
    }
    const std::optional<int> lastPage = paragraphs.PageIndexOf(last, last.GetLength() - 1);
    const std::optional<int> nextPage = paragraphs.PageIndexOf(next, 0);
    // Neighbouring pages may chain, pages further apart may not: from page 3 to page 4 the
    // difference is 1 and the chain goes on, from page 3 to page 5 it is 2 and the chain ends.
    if (!lastPage || !nextPage || *nextPage - *lastPage >= 2) {
        return false;
    }
    // A drop cap opens a new piece of text, and a change of writing direction or a frame reference
    // break parts the two as well.
    return next.GetDropCapLength() < 1 && last.GetParams().isRightToLeft == next.GetParams().isRightToLeft &&
           !CContinuedParagraphs::HasFrameReferenceBreak(section, last, next);
}

void CMultypageParagraphsReextractor::ProcessChain(const CChain& chain, Tsl::CArray<CJoinPair>& joinPairs)
{
    Tsl::CArray<const CBriefLine*> lines;
    Tsl::CArray<const CBriefText*> texts;
    for (const IParagraph* paragraph : chain) {
        CollectLines(*paragraph, lines, texts);
    }
    // Decisions are made between a line and the one before it, so a single line has nothing to
    // decide. ApplyDecisions also relies on this when it reads lines[0].
    if (lines.Size() < 2) {
        return;
    }
    const Tsl::CPtr<CParagraphLinesFeatures> features =
        CParagraphLinesDocumentLevelFeaturesCalculator::Calculate(lines.Span());
    const Tsl::CArray<float> values = RunModel(features.Get(), lines.Span());
    ApplyDecisions(lines.Span(), values.Span(), joinPairs);
}

// The host paragraph may hold the paragraphs of several texts; each brief paragraph stands for the rest of its text's
// characters that the host paragraph holds, so the walk goes on behind them. It always moves on, also over a text
// without identity.
void CMultypageParagraphsReextractor::CollectLines(const IParagraph& paragraph, Tsl::CArray<const CBriefLine*>& lines,
                                                   Tsl::CArray<const CBriefText*>& texts) const
{
    int collected = 0;
    int skipped = 0;
    for (int position = 0; position < paragraph.GetLength() - 1;) {
        const TextLayout::CTextPiece piece = paragraph.GetTextPiece(position);
        // A character outside every text has no brief paragraph to look up, so the walk moves over
        // it one at a time.
        if (piece.text == nullptr) {
            ++position;
            continue;
        }
        const CBriefText* text = paragraphs.ElementOf(*piece.text).GetText();
        TSL_ASSERT(text != nullptr);
        const CBriefParagraph& source = text->GetParagraph(piece.paragraphIndex);
        if (!piece.text->GetBlockId().IsNull() && (texts.IsEmpty() || texts.Last() != text)) {
            texts.Add(text);
        }
        // In a text of 120 letters, a source that begins at letter 80 moves the position on by 40.
        // The lower bound of 1 keeps the loop from standing still when the difference is 0 or
        // less.
        position += std::max(1, text->GetLetterCount() - source.GetFirstChar());
        for (int line = 0; line < source.GetLineCount(); ++line) {
            const CBriefLine& briefLine = source.GetLine(line);
            // A line without a letter rectangle is kept out of the chain and so gets no value, but
            // it is counted, since the check at the end compares with all lines of the host
            // paragraph.
            if (briefLine.GetLetterRect().IsEmpty()) {
                ++skipped;
            } else {
                lines.Add(&briefLine);
                ++collected;
            }
        }
    }
    TSL_ASSERT(collected + skipped == paragraph.GetLineCount());
}

// The trainer may answer in the network's place.
Tsl::CArray<float> CMultypageParagraphsReextractor::RunModel(const CParagraphLinesFeatures* features,
                                                             std::span<const CBriefLine* const> lines) const
{
    TSL_ASSERT(features != nullptr && features->GetLineCount() == std::ssize(lines));
    Tsl::CArray<float> values;
    // The interceptor gets the features as one flat matrix, row after row: feature f of line n
    // stands at n * FeatureCount + f. An empty answer falls through to the network.
    if (CClassifierInterceptor* interceptor = CClassifierInterceptor::Current()) {
        std::vector<Tsl::CUnicodeString> names(CParagraphLinesFeatures::Names.begin(),
                                               CParagraphLinesFeatures::Names.end());
        std::vector<float> matrix;
        matrix.reserve(lines.size() * CParagraphLinesFeatures::FeatureCount);
        for (int line = 0; line < features->GetLineCount(); ++line) {
            const CParagraphLinesFeatures::CRecord& record = features->GetRecord(line);
            matrix.insert(matrix.end(), record.begin(), record.end());
        }
        if (const auto answer = interceptor->OnClassifySequence(ModelName, names, matrix, CChainLineParts(lines))) {
            TSL_ASSERT(answer->size() == lines.size());
            for (const float value : *answer) {
                values.Add(value);
            }
            return values;
        }
    }
    // This check stands behind the interceptor's branch because the model may rightly be null
    // while answers come from there.
    TSL_ASSERT(model != nullptr);
    Tsl::CArray<NamedFeatures> items;
    for (int line = 0; line < features->GetLineCount(); ++line) {
        NamedFeatures& item = items.AddNew();
        const CParagraphLinesFeatures::CRecord& record = features->GetRecord(line);
        for (int index = 0; index < CParagraphLinesFeatures::FeatureCount; ++index) {
            TSL_ASSERT(!CParagraphLinesFeatures::Names[index].empty());
            item.Set(Tsl::CUnicodeString(CParagraphLinesFeatures::Names[index]), record[index]);
        }
    }
    const Tsl::CPtr<Kelpa::CDnnBlob> result = model->Classify(items.Span());
    // The result may hold more values than there are lines; only the first GetLineCount() are
    // read, one for each line in order.
    TSL_ASSERT(result != nullptr && std::ssize(result->GetData()) >= features->GetLineCount());
    for (int line = 0; line < features->GetLineCount(); ++line) {
        values.Add(result->GetData()[line]);
    }
    return values;
}

// Cuts run from the last to the first, so that the lines before each cut keep their paragraph; a paragraph that a
// cut shortened hands its place in a merge to the part that now ends it.
void CMultypageParagraphsReextractor::ApplyDecisions(std::span<const CBriefLine* const> lines,
                                                     std::span<const float> values,
                                                     Tsl::CArray<CJoinPair>& joinPairs) const
{
    TSL_ASSERT(lines.size() == values.size());
    Tsl::CArray<const CBriefLine*> splitLines;
    Tsl::CArray<std::pair<CBriefParagraph*, CBriefParagraph*>> merges;
    // Decisions are first gathered against the paragraphs as they stand and applied afterwards,
    // since a cut made in this loop would change what GetParagraph returns for later lines. The
    // first line has no predecessor, so values[0] is not used.
    CBriefParagraph* previous = lines[0]->GetParagraph();
    for (std::size_t i = 1; i < lines.size(); ++i) {
        CBriefParagraph* current = lines[i]->GetParagraph();
        // Nothing is decided for a line on such a page, but previous still moves on, so the first
        // line after it is compared with the right paragraph.
        if (paragraphs.IsDecided(current->GetText().GetPage().GetPageIndex())) {
            previous = current;
            continue;
        }
        // A value of 0.8 within a paragraph marks a cut, 0.003 where a new one begins marks a
        // join, and 0.5 leaves either as it is.
        if (values[i] > SplitThreshold && current == previous) {
            splitLines.Add(lines[i]);
        } else if (static_cast<double>(values[i]) < JoinThreshold && current != previous) {
            if (&current->GetText() == &previous->GetText()) {
                merges.Add({previous, current});
            } else {
                // Texts are noted here instead of paragraphs, because the cuts and merges below
                // may still replace the paragraphs.
                joinPairs.Add({HostTextOf(*previous), HostTextOf(*current)});
            }
        }
        previous = current;
    }
    for (int i = splitLines.Size() - 1; i >= 0; --i) {
        CBriefParagraph& paragraph = *splitLines[i]->GetParagraph();
        const int offset = splitLines[i]->GetIndex() - paragraph.GetFirstLine();
        if (offset == 0) {
            continue;
        }
        CBriefParagraph* added = CBriefText::SplitParagraph(paragraph.GetText(), paragraph.GetIndex(), offset);
        for (auto& merge : merges) {
            if (merge.first == &paragraph) {
                merge.first = added;
            }
        }
    }
    for (int i = 0; i < merges.Size(); ++i) {
        auto [first, second] = merges[i];
        // With merges (A, B) and (B, C), B is taken into A first, so the second merge has to
        // become (A, C). If B was cut, the second merge already names its last part and stays as
        // it is.
        if (i + 1 < merges.Size() && merges[i + 1].first == second) {
            merges[i + 1].first = first;
        }
        CBriefText& text = first->GetText();
        TSL_ASSERT(first->GetIndex() + 1 < text.GetParagraphCount());
        // The index is asked for anew at each join, as earlier cuts and joins in the text shift
        // the paragraphs behind them.
        CBriefText::JoinParagraphWithNext(text, first->GetIndex());
    }
}

// After a join the first paragraph stays, so that it may take in the next one as well.
void CMultypageParagraphsReextractor::JoinHostParagraphs(const TextLayout::IDocumentFlow& flow,
                                                         std::span<const CJoinPair> joinPairs)
{
    const TextLayout::IFlowItem* previous = flow.GetFirstItem();
    for (const TextLayout::IFlowItem* current = previous != nullptr ? flow.GetNextItem(*previous) : nullptr;
         current != nullptr;) {
        IParagraph* first = ParagraphOf(*previous);
        IParagraph* second = ParagraphOf(*current);
        if (previous->GetFlags().IsEmpty() && first != nullptr && second != nullptr && !IsEmptyParagraph(*first) &&
            !IsEmptyParagraph(*second)) {
            // The text is taken at the last character because a joined paragraph holds several:
            // after T1 takes in T2, its end lies in T2, and so the pair (T2, T3) is found next.
            const TextLayout::IText* firstText = TextOf(*first, first->GetLength() - 1);
            const TextLayout::IText* secondText = TextOf(*second, second->GetLength() - 1);
            const auto pair =
                std::ranges::find_if(joinPairs, [&](const CJoinPair& each) { return each.first.Get() == firstText; });
            // Two paragraphs of one text are passed over, as ApplyDecisions has already settled
            // them in the page model.
            if (firstText != secondText && pair != joinPairs.end()) {
                TSL_ASSERT(pair->second.Get() == secondText);
                CContinuedParagraphs::Join(corrector, *first, *second);
                // The follower is asked for again from previous, since the join has used up the
                // item that current stood for.
                current = flow.GetNextItem(*previous);
                continue;
            }
        }
        previous = current;
        current = flow.GetNextItem(*current);
    }
}

} // namespace Lumora
