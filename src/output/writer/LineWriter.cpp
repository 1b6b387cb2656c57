#include "output/writer/LineWriter.h"

#include "hostapi/Page.h"
#include "hostapi/textlayout/ElementStore.h"
#include "hostapi/textlayout/Paragraph.h"
#include "hostapi/textlayout/TextPicture.h"
#include "hostapi/textlayout/Units.h"
#include "output/writer/CharParamsFiller.h"
#include "tessil/Registry.h"
#include "textmodel/IPreOutText.h"
#include "textmodel/SpecialChars.h"
#include "util/PageElements.h"

#include <algorithm>

namespace Lumora {

using TextLayout::CharFlag;
using TextLayout::ICharParams;

namespace {

constexpr TextLayout::CharFlags FlagsOfLettersOnly{CharFlag::Subscript, CharFlag::Superscript, CharFlag::Rotated,
                                                   CharFlag::Uncertain, CharFlag::SharedRect,  CharFlag::EstimatedRect};

} // namespace

CLineWriter::CLineWriter(const IPreOutParagraph& paragraph, TextLayout::IParagraph& target,
                         const CCharParamsFiller& filler)
    : paragraph(paragraph),
      paragraphRect(paragraph.TextRect()),
      target(target),
      filler(filler),
      charParams(Tsl::CreateObject<ICharParams>(ICharParams::ClassName))
{
}

void CLineWriter::WriteLine(IPreOutLine& line)
{
    if (line.GetLetterCount() == 0) {
        return;
    }
    charParams->Reset();
    charParams->SetStyle(target.GetStyle());
    hasSeenRecognizedLetter = false;
    lastTabStop = NoTabStop;
    const int start = target.GetLengthWithoutMark();

    if (&line != &paragraph.Lines().Last() && line.GetLastLetter().GetChar() == LineFeedChar) {
        line.GetLastLetter().SetChar(LineSeparatorChar, LineSeparatorChar);
    }
    for (const IPreOutWord& word : line.Words()) {
        for (const IPreOutLetter& letter : word.Letters()) {
            TSL_ASSERT(letter.GetChar() != LineFeedChar);
            WriteLetter(letter, &word);
        }
    }
    WriteLetter(line.GetLastLetter(), nullptr);

    const Tsl::CUnicodeString name =
        Tsl::CUnicodeString(ListProbabilityBookmarkPrefix) + Tsl::DoubleToString(line.GetListItemProbability());
    target.AddBookmark(name, {start, 1});
}

void CLineWriter::WriteLetter(const IPreOutLetter& letter, const IPreOutWord* word)
{
    // An inserted letter has no font of its own, so it looks like the last recognised one.
    const bool inheritsParams = filler.WritesFonts() && hasSeenRecognizedLetter && !letter.HasHostWord();
    if (!inheritsParams) {
        filler.FillCharParams(letter, word, *charParams);
    }
    hasSeenRecognizedLetter |= letter.HasHostWord();

    TSL_ASSERT(!target.EndsWithMark());
    const int position = target.GetLength();
    switch (letter.GetChar()) {
    case LineFeedChar:
        WriteParagraphMark();
        break;
    case TabChar:
        TSL_ASSERT(word != nullptr && word->IsTab());
        WriteTab(*word);
        break;
    case ObjectReplacementChar:
        TSL_ASSERT(word != nullptr && word->IsObject());
        WriteObject(*word);
        break;
    default:
        target.InsertChar(position, letter.GetChar(), *charParams);
    }
    // An object word without a record leaves nothing to link.
    if (letter.GetHostIndex() != NoHostIndex && position < target.GetLength()) {
        target.SetRecognizedIndex(position, letter.GetHostIndex());
    }
}

void CLineWriter::WriteParagraphMark()
{
    charParams->SetFlags(FlagsOfLettersOnly, false);
    charParams->SetFlags(CharFlag::RecognizedLineEnd, true);
    const TextLayout::IParagraph* splitOff = target.InsertParagraphMark(target.GetLength(), *charParams);
    TSL_ASSERT(splitOff == nullptr);
}

void CLineWriter::WriteTab(const IPreOutWord& word)
{
    // The rectangle of a single line begins at its indent, while stops count from the paragraph's edge.
    const int indent = paragraph.GetLineCount() == 1 ? std::max(paragraph.GetFirstLineIndent(), 0) : 0;
    const int stop = ToUnits(GetDistanceFromStart(word.GetTabEnd()) + indent);
    TSL_ASSERT(stop > 0);
    // Stops only ascend, so a tab that would lead backwards is just a gap.
    if (stop < lastTabStop) {
        target.InsertChar(target.GetLength(), SpaceChar, *charParams);
        return;
    }
    const int start = std::max(ToUnits(GetDistanceFromStart(word.GetTabStart()) + indent), lastTabStop + 1);
    lastTabStop = std::max(stop, start + 1);
    target.AddTabStop({word.GetTabAlignment(), word.GetLeaderKind(), lastTabStop});
    target.InsertTab(target.GetLength(), start, *charParams);
}

void CLineWriter::WriteObject(const IPreOutWord& word)
{
    if (!word.HasObjectRecord()) {
        return;
    }
    const CWordObjectInfo& record = word.GetObjectRecord();
    TextLayout::CEmbeddedObject object;
    switch (record.kind) {
    case WordObjectKind::Picture:
        MarkPictureInline(record.blockId);
        object = TextLayout::CInlinePicture{record.blockId};
        break;
    case WordObjectKind::EntryField: {
        const Tsl::CRect& rect = word.TextRect();
        const int offset = GetDistanceFromStart(paragraph.IsRightToLeft() ? rect.right : rect.left);
        object = TextLayout::CEntryFieldObject{record.style, ToUnits(rect.Width()), ToUnits(offset)};
        break;
    }
    case WordObjectKind::CheckBox:
        object = TextLayout::CCheckBoxObject{ToUnits(record.height)};
        break;
    }
    target.InsertObject(target.GetLength(), object, *charParams);
}

void CLineWriter::MarkPictureInline(const DocumentProcessing::CBlockId& pictureId) const
{
    const TextLayout::IElementStore& store = paragraph.GetText().GetPage().GetElementStore();
    GetPageElement<TextLayout::ITextPicture>(store, pictureId).SetInline(true);
}

int CLineWriter::GetDistanceFromStart(int x) const
{
    return paragraph.IsRightToLeft() ? paragraphRect.right - x : x - paragraphRect.left;
}

int CLineWriter::ToUnits(int pixels) const
{
    return TextLayout::PixelsToUnits(pixels, paragraph.GetText().GetResolution());
}

} // namespace Lumora
