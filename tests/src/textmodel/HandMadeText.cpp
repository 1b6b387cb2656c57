/*
 * Builds text models and their host text side by side, so that each letter of a model knows its
 * index in the host's characters. MakeText is the usual way in: it gets an empty text, has
 * WriteWords fill one line after the other, and closes each with a line break. ReverseLine then
 * rearranges a finished line without touching the host text. The fixture owns everything it makes,
 * so the returned references hold until the test ends.
 */
#include "tests/src/textmodel/HandMadeText.h"

#include "host/objects/recognition/RecognizedText.h"
#include "host/objects/recognition/RecognizerOutput.h"
#include "util/ImageRegions.h"

#include <algorithm>

namespace Lumora {

CPreOutText& CHandMadeTextTest::MakeText(const std::vector<std::u16string>& lines, Tsl::CPoint topLeft)
{
    CPreOutText& text = MakeEmptyText();
    TextLayout::IRecognizedText& hostText = text.GetHostText();
    for (const std::u16string& characters : lines) {
        const auto line = WriteWords(text, characters, topLeft, hostText.GetLength());
        // The line break is a letter outside any word and has no rectangle. Its index is taken
        // before the host text grows, so "ab" followed by "c" gets 0 and 1, the break 2, and "c"
        // 3.
        CPreOutLetter& lineBreak = line->AddNewLetter();
        lineBreak.SetChar(LineFeedChar, LineFeedChar);
        lineBreak.SetHostIndex(hostText.GetLength());
        hostText.AppendLineBreak({});
        text.AddLine(line);
        topLeft.y += LinePitch;
    }
    // The region is made from the text's rectangle, so the rectangles have to be up to date first.
    text.RecalcRects();
    text.SetRegion(CreateImageRegion(text.ImageRect()));
    text.CreateSingleParagraph();
    return text;
}

CPreOutText& CHandMadeTextTest::MakeEmptyText(CPreOutTextOrigin origin,
                                              DocumentProcessing::CTextOrientation orientation)
{
    const auto& hostText = hostTexts.emplace_back(Tsl::MakeObject<Host::CRecognizedText>(origin.identity));
    hostText->SetProperties({.orientation = orientation});
    // A region given by the caller is replaced.
    origin.region = CreateImageRegion();
    // The model refers to its host text and the page. Both are declared before the models in the
    // fixture and so outlive them.
    return *texts.emplace_back(Tsl::MakeObject<CPreOutText>(*hostText, *page, origin));
}

Tsl::CPtr<CPreOutLine> CHandMadeTextTest::WriteWords(CPreOutText& text, std::u16string_view characters,
                                                     Tsl::CPoint topLeft, int hostIndex)
{
    const CCoordsConverter& imageToText = text.GetImageToTextConverter();
    const int baseline = topLeft.y + CellHeight;
    auto line = Tsl::MakeObject<CPreOutLine>();
    while (!characters.empty()) {
        // A word runs up to the next space or tab. At a separator the search gives 0, which is
        // raised to 1, so each separator is a word of its own: "ab  c" gives "ab", two single
        // spaces and "c". Without a separator the rest of the line is taken.
        const std::u16string_view word =
            characters.substr(0, std::max<std::size_t>(characters.find_first_of(u" \t"), 1));
        characters.remove_prefix(word.size());

        const auto hostWord = Host::MakeWord({.baseline = baseline});
        for (const char16_t code : word) {
            const Tsl::CRect rect = Tsl::CRect::FromSize({CellWidth, CellHeight}, topLeft);
            topLeft.x += CellWidth;
            // A tab is shaped as a dot in both the host text and the model, while its code stays a
            // tab.
            const char16_t shapedChar = code == TabChar ? u'.' : code;
            text.GetHostText().InsertChar(hostIndex, code, {.shapedChar = shapedChar, .rect = rect});

            CPreOutLetter& letter = line->AddNewLetter();
            letter.SetChar(code, shapedChar);
            letter.SetImageRect(rect, imageToText);
            letter.SetBaseline(baseline);
            letter.SetHostIndex(hostIndex++);
            // Spaces get no host character and no link to the host word, which stays empty for
            // them.
            if (code != SpaceChar) {
                auto& hostChars = hostWord->variants.First().chars;
                hostChars.Add({.code = code, .rect = rect});
                letter.SetHostWord(hostWord.Get(), hostChars.Size() - 1);
            }
        }
        // Takes in the letters just added, so it has to follow the loop over them.
        line->CreateWord(imageToText, static_cast<int>(word.size())).SetXHeight(XHeight);
    }

    // An empty string gives a line without words, which has no first or last word to mark.
    if (!line->HasNoWords()) {
        line->GetFirstWord().SetFlags(WordFlag::FirstInLine);
        line->GetLastWord().SetFlags(WordFlag::LastInLine);
    }
    line->CalcRects(imageToText);
    line->CalcXHeight();
    line->SetBaseline(baseline, 0);
    return line;
}

void CHandMadeTextTest::ReverseLine(CPreOutText& text, int lineIndex)
{
    const CCoordsConverter& imageToText = text.GetImageToTextConverter();
    const IPreOutLine& visual = text.GetLine(lineIndex);
    const auto logical = Tsl::MakeObject<CPreOutLine>();
    for (const IPreOutWord& word : visual.Words().Reversed()) {
        for (const IPreOutLetter& letter : word.Letters().Reversed()) {
            logical->AddLetter(letter.Clone(*logical));
        }
        // The letters have to be in the line before the word is created over them; CopyFrom then
        // takes over the old word's properties.
        logical->CreateWord(imageToText, word.GetLetterCount()).CopyFrom(word);
    }
    // The line break belongs to no word, so the loop misses it. It stays last: indexes 0, 1, 2
    // with a break at 3 become 2, 1, 0, 3. The line thus has to end with a break, as those of
    // MakeText do.
    logical->AddLetter(visual.GetLastLetter().Clone(*logical));
    logical->CalcRects(imageToText);

    IPreOutParagraph& paragraph = text.GetParagraph(text.FindParagraphOfLine(lineIndex));
    paragraph.ReplaceLine(lineIndex - paragraph.GetFirstLineIndex(), logical);
}

// Lists the letters in the order of the line, the line break included.
std::vector<int> HostIndicesOf(const IPreOutLine& line)
{
    std::vector<int> indices;
    for (const IPreOutLetter& letter : line.Letters()) {
        indices.push_back(letter.GetHostIndex());
    }
    return indices;
}

std::u16string HostCharsOf(const IPreOutText& text)
{
    return std::u16string(text.GetHostText().GetChars());
}

} // namespace Lumora
