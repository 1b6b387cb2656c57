/*
 * Keeps the lines, the paragraphs and the host text of one recognised text in step while it is
 * edited. Letters refer to host characters by index, so a change in the length of the host text is
 * followed by a shift of the indexes in the lines. Paragraphs refer to lines by index, so
 * inserting an empty line also adjusts the paragraphs. The low-level methods do one part of this,
 * and InsertEmptyLine and Append combine them in an order that matters. A free function at the end
 * groups texts by table.
 */
#include "textmodel/objects/PreOutText.h"

#include "hostapi/Page.h"
#include "hostapi/blocks/TableBlock.h"
#include "hostapi/textlayout/RecognizedText.h"
#include "textmodel/Traversal.h"
#include "util/ImageRegions.h"
#include "util/UniteRegions.h"

#include <algorithm>

namespace Lumora {

using TextLayout::CRecognizedCharParams;
using TextLayout::RecognizedCharFlag;

namespace {

// For a character that takes its parameters from another, of which nothing was recognised.
void ForgetRecognition(CRecognizedCharParams& params)
{
    // The list and the index into it are reset together, so that no index is left without its
    // list.
    params.charVariants = nullptr;
    params.charVariantIndex = -1;
    params.wordVariants = nullptr;
    // Assigning a fresh value resets the rest of the font to its defaults; the binding alone is
    // carried over.
    params.font = {.binding = params.font.binding};
}

// Scans the whole line, so the letters need not be in host order. Gives NoHostIndex if no letter
// has a host character.
int LowestHostIndex(const IPreOutLine& line)
{
    int lowest = NoHostIndex;
    for (const IPreOutLetter& letter : line.Letters()) {
        // The unset state is tested by itself, so the result does not depend on how NoHostIndex
        // compares with real indexes.
        if (const int index = letter.GetHostIndex();
            index != NoHostIndex && (lowest == NoHostIndex || index < lowest)) {
            lowest = index;
        }
    }
    return lowest;
}

} // namespace

// The members are initialised in the order of their declaration: the converters need the host
// text, for the orientation, and the image size, so both must stay declared before them. The
// converters are constant, whereas GetOrientation goes on reading the host text.
CPreOutText::CPreOutText(TextLayout::IRecognizedText& hostText, DocumentProcessing::IPage& page,
                         CPreOutTextOrigin textOrigin)
    : hostText(hostText),
      page(page),
      origin(std::move(textOrigin)),
      imageSize(page.GetImageSize()),
      imageToText(CCoordsConverter::InitFromOrientation(GetOrientation(), Conversion::ImageToText, imageSize)),
      textToImage(CCoordsConverter::InitFromOrientation(GetOrientation(), Conversion::TextToImage, imageSize))
{
    TSL_ASSERT((origin.hostCell == nullptr) == (origin.hostTableCell == nullptr));
}

void CPreOutText::InsertLine(int lineIndex, Tsl::CPtr<CPreOutLine> line)
{
    // Must come before the move, which gives the pointer away.
    Adopt(*line);
    lines.InsertAt(std::move(line), lineIndex);
}

void CPreOutText::ReplaceLine(int lineIndex, Tsl::CPtr<CPreOutLine> line)
{
    Adopt(*line);
    lines[lineIndex] = std::move(line);
}

void CPreOutText::InsertHostChar(char16_t code, const CRecognizedCharParams& params, int hostIndex)
{
    // A line feed would start a new host line, so breaks go through InsertLineBreak instead.
    TSL_ASSERT(code != 0 && code != LineFeedChar);
    hostText.InsertChar(hostIndex, code, params);
    ShiftHostIndices(hostIndex, 1);
}

// The lines keep their old host indexes during the loop, and one shift by the whole count corrects
// them at the end. Copying 3 characters to index 5 turns a letter's index 5 into 8.
void CPreOutText::CopyHostChars(const TextLayout::IRecognizedText& source, int sourceStart, int count, int hostIndex)
{
    for (int offset = 0; offset < count; ++offset) {
        const char16_t code = source.GetChar(sourceStart + offset);
        CRecognizedCharParams params = source.GetParams(sourceStart + offset);
        params.ForgetPlaceInResult();
        if (code == LineFeedChar) {
            hostText.InsertLineBreak(hostIndex + offset, params);
        } else {
            hostText.InsertChar(hostIndex + offset, code, params);
        }
    }
    ShiftHostIndices(hostIndex, count);
}

// The indexes behind the gap close up: when character 7 is deleted, a letter at 8 goes to 7.
void CPreOutText::DeleteHostChar(int hostIndex)
{
    hostText.DeleteChar(hostIndex);
    ShiftHostIndices(hostIndex, -1);
}

// The length does not change, so no index is shifted. Line feeds are refused on both sides because
// they would change the division into host lines. Parameters that ForgetRecognition does not reset
// stay those of the old character.
void CPreOutText::ReplaceHostChar(char16_t code, char16_t shapedChar, int hostIndex)
{
    TSL_ASSERT(code != 0 && code != LineFeedChar && hostText.GetChar(hostIndex) != LineFeedChar);
    CRecognizedCharParams params = hostText.GetParams(hostIndex);
    ForgetRecognition(params);
    params.flags.Set(RecognizedCharFlag::Inserted);
    params.shapedChar = shapedChar;
    hostText.ReplaceChar(hostIndex, code, params);
}

void CPreOutText::ShiftHostIndices(int from, int delta)
{
    for (int index = 0; index < lines.Size(); ++index) {
        LineAt(index).ShiftHostIndices(from, delta);
    }
}

int CPreOutText::FindParagraphOfLine(int lineIndex) const
{
    const auto all = Paragraphs();
    const auto found = std::ranges::partition_point(
        all, [&](const IPreOutParagraph& paragraph) { return paragraph.GetLastLineIndex() < lineIndex; });
    return lineIndex < 0 || found == all.end() ? Tsl::NotFound : static_cast<int>(found - all.begin());
}

// Inserting or replacing a line in this class does not call this, so a caller that needs the
// rectangles afterwards must do so. The text rectangle is converted from the image one and has to
// follow it.
void CPreOutText::RecalcRects()
{
    imageRect = UniteImageRects(Lines());
    textRect = imageToText.ConvertBox(imageRect);
}

const DocumentProcessing::CTextOrientation& CPreOutText::GetOrientation() const
{
    return hostText.GetProperties().orientation;
}

int CPreOutText::GetResolution() const
{
    return page.GetResolution();
}

const DocumentProcessing::CRecognitionParams& CPreOutText::GetRecognitionParams() const
{
    return *origin.recognitionParams;
}

// The recognition parameters are consulted only for handwritten text, as the first test cuts the
// second short.
bool CPreOutText::IsCursiveHandwriting() const
{
    return hostText.GetProperties().printType == DocumentProcessing::PrintType::Handwritten &&
           GetRecognitionParams().handwritingStyle == DocumentProcessing::HandwritingStyle::Cursive;
}

bool CPreOutText::IsInverted() const
{
    return hostText.GetProperties().isInverted;
}

// To be called once the lines are in, since the paragraph takes their number at this moment and
// AddLine does not extend it.
void CPreOutText::CreateSingleParagraph()
{
    TSL_ASSERT(paragraphs.IsEmpty() && !lines.IsEmpty());
    paragraphs.Add(Tsl::MakeObject<CPreOutParagraph>(*this, 0, lines.Size()));
    paragraphs.Last()->SetFlags(ParagraphFlag::StartOfText);
}

void CPreOutText::SplitParagraph(int paragraphIndex, int lineIndex, ParagraphFlags flags)
{
    CPreOutParagraph& head = ParagraphAt(paragraphIndex);
    TSL_ASSERT(head.GetFirstLineIndex() < lineIndex && lineIndex <= head.GetLastLineIndex());

    // The tail's length is taken from the head's last line, so the head may be shortened only
    // after this.
    auto tail = Tsl::MakeObject<CPreOutParagraph>(*this, head, lineIndex, head.GetLastLineIndex() + 1 - lineIndex);
    tail->SetDropCapRecord({});
    tail->ReplaceFlags(flags);
    paragraphs.InsertAt(std::move(tail), paragraphIndex + 1);
    head.SetLineCount(lineIndex - head.GetFirstLineIndex());
}

IPreOutLine& CPreOutText::InsertEmptyLine(int lineIndex, EmptyLinePlace place, int baseline)
{
    TSL_ASSERT(0 <= lineIndex && lineIndex <= lines.Size());
    const int hostIndex = ChooseHostPosition(lineIndex, place);
    hostText.InsertLineBreak(hostIndex, MakeLineBreakParams(hostIndex, baseline));
    // The shift runs before the new line joins the text. Otherwise the new letter, which belongs
    // exactly at hostIndex, would be moved on with the old ones.
    ShiftHostIndices(hostIndex, 1);

    auto line = Tsl::MakeObject<CPreOutLine>();
    line->SetBaseline(baseline, 0);
    CPreOutLetter& lineBreak = line->AddNewLetter();
    lineBreak.SetChar(LineFeedChar, LineFeedChar);
    lineBreak.SetHostIndex(hostIndex);
    if (lineIndex > 0) {
        lineBreak.CopyLanguageFrom(GetLine(lineIndex - 1).GetLastLetter());
    }

    InsertLine(lineIndex, std::move(line));
    AddLineToParagraphs(lineIndex);
    return GetLine(lineIndex);
}

// The number of lines stays the same, so the paragraphs need no change. The rectangles are
// recomputed last because they depend on the merged line.
void CPreOutText::MergeLine(int lineIndex, const IPreOutLine& other, LineSide side)
{
    LineAt(lineIndex).MergeLine(other, side);
    SetRegion(UniteHostRegions(GetRegion(), *CreateImageRegion(other.ImageRect())));
    RecalcRects();
}

// The source's lines are renumbered and given this text as owner in place, so the source cannot
// serve as a text of its own afterwards.
void CPreOutText::Append(IPreOutText& other)
{
    auto& source = Tsl::CheckCast<CPreOutText>(other);
    TSL_ASSERT(&source != this);
    for (const IPreOutLine& line : other.Lines()) {
        TSL_ASSERT(&line.GetText() == &other);
    }

    // Taken before the copy lengthens the host text. With 10 characters here, the source's letter
    // at 0 goes to 10. The source shifts its lines after CopyHostChars has done its own shift and
    // before they join this text, so they move once.
    const int hostOffset = hostText.GetLength();
    CopyHostChars(source.hostText, 0, source.hostText.GetLength(), hostOffset);
    source.ShiftHostIndices(0, hostOffset);

    const int lineOffset = lines.Size();
    for (int index = 0; index < source.GetLineCount(); ++index) {
        source.LineAt(index).SetText(*this);
    }
    lines.AddArray(source.lines);
    for (const IPreOutParagraph& paragraph : source.Paragraphs()) {
        paragraphs.Add(Tsl::MakeObject<CPreOutParagraph>(*this, paragraph, lineOffset + paragraph.GetFirstLineIndex(),
                                                         paragraph.GetLineCount()));
    }

    SetRegion(UniteHostRegions(GetRegion(), source.GetRegion()));
    RecalcRects();
}

// A line of another text is refused, since its host indexes count in that text's host.
void CPreOutText::Adopt(CPreOutLine& line)
{
    TSL_ASSERT(!line.HasText() || &line.GetText() == this);
    line.SetText(*this);
}

// The paragraphs do not know of the line at this index yet.
void CPreOutText::AddLineToParagraphs(int lineIndex)
{
    if (paragraphs.IsEmpty()) {
        paragraphs.Add(Tsl::MakeObject<CPreOutParagraph>(*this, 0, 1));
        return;
    }

    // NotFound means that the line comes after the last paragraph, which then grows by it.
    const int found = FindParagraphOfLine(lineIndex);
    const int paragraphIndex = found != Tsl::NotFound ? found : paragraphs.Size() - 1;
    CPreOutParagraph& paragraph = ParagraphAt(paragraphIndex);
    paragraph.SetLineCount(paragraph.GetLineCount() + 1);
    for (int index = paragraphIndex + 1; index < paragraphs.Size(); ++index) {
        ParagraphAt(index).MoveBy(1);
    }

    if (lineIndex == paragraph.GetFirstLineIndex()) {
        SplitParagraph(paragraphIndex, lineIndex + 1, {});
        paragraph.SetDropCapRecord({});
    }
}

// Always the start of a host line or the end of the host text, so that the new break cuts no line in two.
int CPreOutText::ChooseHostPosition(int lineIndex, EmptyLinePlace place) const
{
    // After the last line there is no next one, so the place is then found from the previous line.
    if (place == EmptyLinePlace::BeforeNextLine && lineIndex < lines.Size()) {
        return hostText.GetLine(hostText.FindLine(LowestHostIndex(GetLine(lineIndex)))).start;
    }
    if (lineIndex == 0) {
        return 0;
    }
    const int previousBreak = GetLine(lineIndex - 1).GetLastLetter().GetHostIndex();
    const TextLayout::CRecognizedTextLine& previous = hostText.GetLine(hostText.FindLine(previousBreak));
    return previous.start + previous.length;
}

// The break takes its parameters from the character before it, or from the first character when it
// goes in at 0; an empty host text leaves the defaults. It must be called before the insertion,
// while hostIndex still counts in the old text.
CRecognizedCharParams CPreOutText::MakeLineBreakParams(int hostIndex, int baseline) const
{
    CRecognizedCharParams params;
    if (hostText.GetLength() > 0) {
        params = hostText.GetParams(std::max(hostIndex - 1, 0));
    }
    ForgetRecognition(params);
    // Assigned rather than added, so the neighbour's own flags do not pass to the break.
    params.flags = RecognizedCharFlag::Inserted;
    params.shapedChar = LineFeedChar;
    params.rect = {};
    params.baseline = baseline;
    params.tab = {};
    return params;
}

// The last text that lies in a cell picks the table, and the texts of that table move to the
// group, last first, even if others stand between them. From A1, B1, a plain text and B2, the
// group gets B2 and B1, while A1 and the plain text remain. Calling this until it returns false
// yields one table at a time.
bool CollectTrailingSameTextItems(Tsl::CArray<IPreOutText*>& texts, Tsl::CArray<IPreOutText*>& group)
{
    group.DeleteAll();
    const DocumentProcessing::ITableBlock* table = nullptr;
    // Running backwards lets DeleteAt remove an entry without disturbing those still to be
    // visited.
    for (int index = texts.Size() - 1; index >= 0; --index) {
        const DocumentProcessing::CTableCell* cell = texts[index]->GetHostCell();
        if (cell == nullptr) {
            continue;
        }
        TSL_ASSERT(cell->table != nullptr);
        if (table == nullptr || cell->table == table) {
            table = cell->table;
            group.Add(texts[index]);
            texts.DeleteAt(index);
        }
    }
    return !group.IsEmpty();
}

} // namespace Lumora
