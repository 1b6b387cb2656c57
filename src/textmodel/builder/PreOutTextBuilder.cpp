/*
 * Builds the text model of one text block or table cell from its recognition result, filling the
 * host text along the way. Build first makes the body lines in order, then places the insets among
 * them, and last computes the rectangles and the paragraph. Body lines and insets all pass through
 * BuildLine, which writes at the shared position and moves it past what was written. Whoever
 * starts a run of lines elsewhere in the text must therefore set the position first. Model lines
 * and host lines are expected to share their indexes.
 */
#include "textmodel/builder/PreOutTextBuilder.h"

#include "hostapi/Page.h"
#include "hostapi/blocks/TableBlock.h"
#include "hostapi/textlayout/ElementStore.h"
#include "hostapi/textlayout/RecognizedText.h"
#include "hostapi/textlayout/Text.h"
#include "hostapi/textlayout/TextTable.h"
#include "lumora/LumoraParams.h"
#include "textmodel/builder/InsetPosition.h"
#include "textmodel/builder/LineAssembler.h"
#include "textmodel/builder/LineFinishing.h"
#include "util/PageElements.h"

namespace Lumora {

using DocumentProcessing::CRecognitionResult;

namespace {

// Skips letters that have no character in the host text; none when that holds for all of them.
std::optional<int> FirstHostIndex(CElementRange<const IPreOutLetter> letters)
{
    for (const IPreOutLetter& letter : letters) {
        if (letter.GetHostIndex() != NoHostIndex) {
            return letter.GetHostIndex();
        }
    }
    return std::nullopt;
}

} // namespace

CPreOutTextBuilder::CPreOutTextBuilder(DocumentProcessing::IPage& page, const DocumentProcessing::ITextBlock& block,
                                       const DocumentProcessing::CTableCell* cell,
                                       TextLayout::IRecognizedText& hostText, const ILumoraParams& params)
    : page(page), block(block), cell(cell), hostText(hostText), params(params)
{
    TSL_ASSERT(page.IsValid());
    TextLayout::IText* element = page.GetElementStore().FindText(block.GetId());
    // The host text has to be the one that the page's element store keeps for this block.
    TSL_ASSERT(element != nullptr && &element->GetRecognizedText() == &hostText);
}

Tsl::CPtr<CPreOutText> CPreOutTextBuilder::Build()
{
    text = Tsl::MakeObject<CPreOutText>(hostText, page, DescribeOrigin());
    BuildLines();
    // Insets wait until the body is complete, since their places are found from the rectangles of
    // finished lines. Each one also sees those inserted before it.
    for (const DocumentProcessing::CInset& inset : block.GetInsets()) {
        InsertInset(inset);
    }

    text->RecalcRects();
    if (text->GetLineCount() > 0) {
        text->CreateSingleParagraph();
        TSL_ASSERT(!text->ImageRect().IsEmpty() && !text->TextRect().IsEmpty());
    }
    // The text is a member, so a plain return would copy the pointer and leave the builder holding
    // the text too.
    return std::move(text);
}

CPreOutTextOrigin CPreOutTextBuilder::DescribeOrigin() const
{
    const DocumentProcessing::CTextBlockProperties& properties = block.GetProperties();
    if (cell != nullptr) {
        // A cell goes by the identity and region of its table, and the host cell tells it from its
        // neighbours. The role keeps its default.
        return {.identity = cell->table->GetId(),
                .region = cell->table->GetRegion().Copy(),
                .recognitionParams = properties.recognitionParams,
                .backgroundColor = block.GetBackgroundColor(),
                .hostCell = cell,
                .hostTableCell = FindHostTableCell()};
    }
    const bool standsOnPaper = properties.background == DocumentProcessing::TextBackground::None;
    return {.identity = block.GetId(),
            .region = block.GetRegion().Copy(),
            .role = properties.role,
            .recognitionParams = properties.recognitionParams,
            .backgroundColor = standsOnPaper ? Image::NoColor : block.GetBackgroundColor()};
}

TextLayout::ITextTableCell* CPreOutTextBuilder::FindHostTableCell() const
{
    const auto& table = GetPageElement<TextLayout::ITextTable>(page.GetElementStore(), cell->table->GetId());
    // The host cell is looked up by the top left corner of the cell's grid rectangle, which also
    // serves cells that span several rows or columns.
    return table.FindCell(cell->gridRect.top, cell->gridRect.left);
}

CVariantsPolicy CPreOutTextBuilder::GetVariantsPolicy() const
{
    // Reads the recognition parameters from the text, so the text must have been created before.
    const DocumentProcessing::CRecognitionParams& recognition = text->GetRecognitionParams();
    const bool savesRects = params.HasFlag(QF_SaveWordRecognitionVariantRects);
    return {.keepsAllVariants = recognition.savesWordVariants && recognition.wordVariantCount >= 1,
            .rects = savesRects ? TextLayout::VariantRects::Save : TextLayout::VariantRects::Drop};
}

void CPreOutTextBuilder::BuildLines()
{
    // Points at a line that the text holds: the local pointer ends with each pass, so AddLine has
    // to come before this is used again.
    const CPreOutLine* previous = nullptr;
    for (CWordRecordReader reader(block.GetRecognitionResult()); !reader.IsAtEnd();) {
        const Tsl::CPtr<CPreOutLine> line = BuildLine(previous, reader.ReadLine(), LineRole::Body);
        text->AddLine(line);
        previous = line.Get();
    }
}

Tsl::CPtr<CPreOutLine> CPreOutTextBuilder::BuildLine(const CPreOutLine* previous, std::span<const CWordRecord> records,
                                                     LineRole role)
{
    Tsl::CPtr<CPreOutLine> line = CLineAssembler(*text, position, role, GetVariantsPolicy()).Assemble(records);
    // The position still names the line's first character here, as the assembler worked on its own
    // copy. Moved on any earlier, it could make FindLine return the following line.
    SetHostLineGeometry(records, *text, hostText.FindLine(position),
                        role == LineRole::InsetInLine ? HostLineUse::Shared : HostLineUse::Whole);
    // The count includes the line break if the role has one, so the position ends up right behind
    // everything that was written.
    position += line->GetLetterCount();

    const CCoordsConverter& imageToText = text->GetImageToTextConverter();
    CalcLineBaseline(*line, imageToText, block.GetProperties().orientation.direction);
    MarkSpecialEdgeLetters(previous, *line, imageToText);
    MarkSharedLetterRects(*line, hostText);
    return line;
}

void CPreOutTextBuilder::InsertInset(const DocumentProcessing::CInset& inset)
{
    // The region is in image coordinates, while lines and words are compared in the upright frame.
    const Tsl::CRect rect = text->GetImageToTextConverter().ConvertRect(inset.region->GetBoundingRect());
    const auto [lineIndex, wordIndex] = FindInsetPosition(*text, rect);
    if (!wordIndex.has_value()) {
        InsertInsetAsLines(inset.result, lineIndex);
        return;
    }

    CPreOutLine& line = text->LineAt(lineIndex);
    // The word count is a valid answer, meaning the end of the line, so the index is checked
    // before the word is fetched.
    const bool isInSpace = *wordIndex < line.GetWordCount() && line.GetWord(*wordIndex).IsSpaceOrTab();
    if (isInSpace) {
        line.SplitSpaceLetter(*wordIndex, rect);
    }
    // A split space keeps its first part in front of the inset: for a space at index 3 the inset's
    // words go in at 4. In a blank made of underscores, or at either end of the line, the index
    // stays as found.
    InsertInsetIntoLine(inset.result, lineIndex, isInSpace ? *wordIndex + 1 : *wordIndex);
}

void CPreOutTextBuilder::InsertInsetAsLines(const CRecognitionResult& inset, int lineIndex)
{
    // Past the last line there is no host line to ask for its start, so the end of the host text
    // is taken.
    position = lineIndex == hostText.GetLineCount() ? hostText.GetLength() : hostText.GetLine(lineIndex).start;
    for (CWordRecordReader reader(inset); !reader.IsAtEnd();) {
        const int start = position;
        Tsl::CPtr<CPreOutLine> line = BuildLine(nullptr, reader.ReadLine(), LineRole::Inset);
        // Later letters must make room before the new line joins the text, or its own indexes
        // would be shifted as well. A line of 5 letters written at 40 takes 40 to 44, and the
        // letter that was at 40 moves to 45.
        text->ShiftHostIndices(start, position - start);
        text->InsertLine(lineIndex++, std::move(line));
    }
}

void CPreOutTextBuilder::InsertInsetIntoLine(const CRecognitionResult& inset, int lineIndex, int wordIndex)
{
    CPreOutLine& line = text->LineAt(lineIndex);
    position = HostIndexOfWord(lineIndex, wordIndex);
    for (CWordRecordReader reader(inset); !reader.IsAtEnd();) {
        const Tsl::CPtr<CPreOutLine> words = BuildLine(nullptr, reader.ReadLine(), LineRole::InsetInLine);
        const CInsertedWords inserted = line.InsertWordsOfLine(*words, wordIndex);
        wordIndex = inserted.nextWordIndex;
        // BuildLine has only passed the words' own letters, so spaces added in the merge are
        // counted here. From 50, with 6 letters and 1 added space, the next words are written at
        // 57.
        position += inserted.addedSpaceCount;
        line.CalcRects(text->GetImageToTextConverter());
    }
}

// Where a word starts in the host text; for the word count, where the line break stands.
int CPreOutTextBuilder::HostIndexOfWord(int lineIndex, int wordIndex) const
{
    const IPreOutLine& line = text->GetLine(lineIndex);
    const std::optional<int> index = FirstHostIndex(line.LettersOfWords().From(line.WordStart(wordIndex)));
    // Without any indexed letter from that word on, the place is the line break, which stands
    // right in front of the next line's first character. For the last line of a host text of 120
    // characters that is 119.
    return index.has_value() ? *index : FirstHostIndexAfter(lineIndex) - 1;
}

// Lines without any host index are passed over; if none follows that has one, the end of the host
// text is the answer.
int CPreOutTextBuilder::FirstHostIndexAfter(int lineIndex) const
{
    for (const IPreOutLine& line : text->Lines().From(lineIndex + 1)) {
        if (const std::optional<int> index = FirstHostIndex(line.Letters())) {
            return *index;
        }
    }
    return hostText.GetLength();
}

} // namespace Lumora
