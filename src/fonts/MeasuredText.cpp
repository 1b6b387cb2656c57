/*
 * Parts the texts of a page into table cells and the rest, and supplies the tests by which font
 * analyses pick letters and join hyphenated words.
 */
#include "fonts/MeasuredText.h"

#include "glotta/Unicode.h"

namespace Lumora {

CTextsByKind::CTextsByKind(std::span<IPreOutText* const> texts)
{
    for (IPreOutText* text : texts) {
        (text->IsTableCell() ? tableCells : ordinary).Add(text);
    }
}

bool IsTypicalOfFont(const IPreOutLetter& letter)
{
    // Built on the first call and then kept, since the test runs letter by letter.
    static const Tsl::CUnicodeSet symbols = Glotta::Unicode::CreateSetFromNames(
        R"(UNKNOWN . , : ; ~ @ # $ % ^ & * blt blt1 | / \ ! - _ -- = ' " << >> CARRY > < ( ))");
    return !letter.HasAnyFlag(SubOrSuperscript) && !symbols.Has(letter.GetShapedChar()) && letter.HasHostWord();
}

bool IsContinuedOnNextLine(const IPreOutWord& word)
{
    return word.Has(WordFlag::EndsWithHyphenMark) && word.GetLastLetter().Has(LetterFlag::ContinuesOnNextLine);
}

} // namespace Lumora
