/*
 * Makes recogniser output with known measures and builds its model. Word and EdgeLetter work in
 * upright coordinates; Line turns these into image coordinates with the block's present
 * orientation, and Build puts the lines into the block, makes new models and compares the first
 * with its host text. So the orientation comes first, then the lines, then Build.
 */
#include "tests/src/textmodel/builder/RecognizedBlock.h"

#include "glotta/Languages.h"
#include "host/objects/recognition/RecognizerOutput.h"
#include "host/ocr/LetterShape.h"

namespace Lumora {

using namespace DocumentProcessing;

namespace {

// One index runs through the letters of all lines, breaks included, so a character missing or
// added on either side shifts what follows. The final length check catches extra host characters
// at the end. A failed ASSERT leaves only this function, and Build still returns the text.
void ExpectSameAsHostText(const IPreOutText& text)
{
    const TextLayout::IRecognizedText& hostText = text.GetHostText();
    ASSERT_EQ(hostText.GetLineCount(), text.GetLineCount());
    int hostIndex = 0;
    for (int i = 0; i < text.GetLineCount(); i++) {
        const IPreOutLine& line = text.GetLine(i);
        EXPECT_EQ(hostText.GetLine(i).start, hostIndex);
        EXPECT_EQ(hostText.GetLine(i).rect, line.ImageRect()) << "line " << i;
        for (const IPreOutLetter& letter : line.Letters()) {
            ASSERT_EQ(letter.GetHostIndex(), hostIndex);
            EXPECT_EQ(letter.GetChar(), hostText.GetChar(hostIndex));
            EXPECT_EQ(letter.ImageRect(), hostText.GetParams(hostIndex).rect);
            hostIndex++;
        }
    }
    EXPECT_EQ(hostText.GetLength(), hostIndex);
}

} // namespace

CWordVariant CRecognizedBlockTest::Word(std::u16string_view characters, Tsl::CPoint start, WordVariantFlags flags)
{
    CWordVariant word{.flags = flags, .baseline = start.y, .languageName = u"English"};
    int left = start.x;
    for (const char16_t code : characters) {
        const Host::CLetterShape shape = Host::GetLetterShape(code);
        // Whatever does not stop at the x-height is made as tall as a capital. At baseline 100, x
        // spans 79 to 100 and p 79 to 108.
        const int height = shape.topKind == TopKind::XHeight ? XHeight : CapitalHeight;
        const int descent = shape.bottomKind == BottomKind::Descender ? Descent : 0;
        word.chars.Add({.code = code,
                        .language = Glotta::Languages::English,
                        .topKind = shape.topKind,
                        .bottomKind = shape.bottomKind,
                        .rect = {left, start.y - height, left + Pitch, start.y + descent}});
        left += Pitch;
    }
    return word;
}

CWordVariant CRecognizedBlockTest::EdgeLetter(char16_t character, const Tsl::CRect& rect)
{
    // The bottom of the rectangle serves as the word's baseline, so a tall edge letter has a lower
    // one than the words beside it.
    CWordVariant word = Word({&character, 1}, {rect.left, rect.bottom});
    word.chars[0].rect = rect;
    word.chars[0].flags = CharFlag::EdgeLetter;
    return word;
}

CRecognizedLine CRecognizedBlockTest::Line(std::vector<CWord> words) const
{
    CRecognizedLine line;
    // The words are copies, so a caller's word keeps its upright rectangles and can be changed and
    // used again.
    for (CWordVariant& word : words) {
        for (CRecognizedChar& character : word.chars) {
            character.rect = ToImage(character.rect);
        }
        line.words.Add(Host::MakeWord(std::move(word)));
    }
    return line;
}

CRecognizedLine CRecognizedBlockTest::Line(std::u16string_view characters, Tsl::CPoint start) const
{
    std::vector<CWord> words;
    // Spaces count towards the position but make no words, so text of spaces alone gives an empty
    // line. After the last word end is npos, and so is the next search, which ends the loop.
    for (auto first = characters.find_first_not_of(u' '); first != characters.npos;) {
        const auto end = characters.find(u' ', first);
        words.push_back(
            Word(characters.substr(first, end - first), {start.x + static_cast<int>(first) * Pitch, start.y}));
        first = characters.find_first_not_of(u' ', end);
    }
    return Line(std::move(words));
}

void CRecognizedBlockTest::AddInset(const Tsl::CRect& rect, Host::RecognizedLines lines)
{
    // Only the inset's rectangle is converted here; its lines come from Line and are already in
    // image coordinates.
    block.AddInset(ToImage(rect), std::move(lines));
}

Tsl::CRect CRecognizedBlockTest::ToImage(const Tsl::CRect& rect) const
{
    return CCoordsConverter::InitFromOrientation(block.GetProperties().orientation, Conversion::TextToImage,
                                                 page->GetImageSize())
        .ConvertRect(rect);
}

CPreOutText& CRecognizedBlockTest::Build(Host::RecognizedLines lines)
{
    block.GetRecognitionResult().lines = std::move(lines);
    // Replacing the models destroys the earlier ones, with the texts and lines that callers still
    // refer to.
    CPreOutText& text = models.emplace(page)[0];
    ExpectSameAsHostText(text);
    return text;
}

} // namespace Lumora
