/*
 * Supplies the symbol tables from which marker values are read: digits, numerals, letters and
 * words, each with its value. Scripts without look-alikes are listed in order and numbered by
 * NumberInOrder, while the others spell out each symbol with the characters it is mistaken for.
 * The tables are local statics returned as views, so parsers can hold on to them. The same
 * character may stand in several tables with different values, and the table chosen decides its
 * meaning.
 */
#include "lists/markers/MarkerSymbols.h"

#include "glotta/Unicode.h"

namespace Lumora::MarkerSymbols {

namespace {

// Symbols without look-alikes, whose values count up from the first.
Tsl::CArray<CEnumerationSymbol> NumberInOrder(int firstValue, std::string_view names)
{
    Tsl::CArray<CEnumerationSymbol> symbols;
    for (const char16_t character : Glotta::Unicode::CreateStringFromNames(names)) {
        // The size is taken before the symbol is added, so the first gets firstValue and the next
        // one more. Leaving out a name would shift every value after it. With no look-alikes,
        // ReplaceLookAlikeRun leaves such text unchanged.
        symbols.Add(CEnumerationSymbol::FromWords(firstValue + symbols.Size(), Tsl::CUnicodeString(character), {}));
    }
    return symbols;
}

} // namespace

CEnumerationSymbols DecimalDigits()
{
    // This is the one table with a level separator, in keeping with the parser, which accepts
    // composite values only for plain numbers and for chapters with such numbers. The full stop is
    // listed as its own look-alike so that a run of replacements passes through it: "l.l" becomes
    // "1.1", where it would otherwise stop after the first digit.
    static const CEnumerationSymbol symbols[] = {
        {0, "0", "O o _о _О"},
        {1, "1", "I l _I i _i _Е"},
        {2, "2"},
        {3, "3", "_З _з _э _Э"},
        {4, "4", "_ч _Ч"},
        {5, "5", "S s"},
        {6, "6", "_б &"},
        {7, "7"},
        {8, "8", "B _В"},
        {9, "9"},
        {CEnumerationSymbol::LevelSeparator, ".", ". ,"},
    };
    return symbols;
}

CEnumerationSymbols BurmeseDigits()
{
    // Counting starts at 0 here, as these are digits; the numeral and letter tables start at 1.
    static const auto symbols = NumberInOrder(0, "bur_0 bur_1 bur_2 bur_3 bur_4 bur_5 bur_6 bur_7 bur_8 bur_9");
    return symbols;
}

CEnumerationSymbols FullWidthDigits()
{
    static const auto symbols = NumberInOrder(0, "(0xFF10;0xFF19)");
    return symbols;
}

CEnumerationSymbols ChineseNumerals()
{
    // Covers 1 to 9, with no sign for zero or ten.
    static const auto symbols = NumberInOrder(1, "0x4E00 0x4E8C 0x4E09 0x56DB 0x4E94 0x516D 0x4E03 0x516B 0x4E5D");
    return symbols;
}

CEnumerationSymbols ChineseFinancialNumerals()
{
    static const auto symbols = NumberInOrder(1, "0x58F9 0x8CB3 0x53C3 0x8086 0x4F0D 0x9678 0x67D2 0x634C 0x7396");
    return symbols;
}

CEnumerationSymbols JapaneseNumerals()
{
    // The characters for 4 and for 6 to 9 are also in ChineseNumerals with the same values, so a
    // marker made of them can be read as either type.
    static const auto symbols = NumberInOrder(1, "0x58F1 0x5F10 0x53C2 0x56DB 0x4F0D 0x516D 0x4E03 0x516B 0x4E5D");
    return symbols;
}

CEnumerationSymbols CircledNumbers()
{
    // One character is a whole number here: the tenth stands for 10 by itself.
    static const auto symbols = NumberInOrder(1, "(0x2460;0x2469)");
    return symbols;
}

CEnumerationSymbols SmallLatinLetters()
{
    // Some digits count as misread letters. "5" matches s, value 19, as a look-alike here, but
    // matches 5 as a canonical form in DecimalDigits, so the look-alike flag separates the two
    // readings.
    static const CEnumerationSymbol symbols[] = {
        {1, "a", "_а"},    {2, "b", "6 _ь _Ь _ъ _Ъ"},
        {3, "c", "_с"},    {4, "d"},
        {5, "e", "_е"},    {6, "f"},
        {7, "g"},          {8, "h"},
        {9, "i", "_i"},    {10, "j"},
        {11, "k", "_к"},   {12, "l", "1 I"},
        {13, "m", "_т"},   {14, "n", "_п"},
        {15, "o", "0 _о"}, {16, "p", "_р"},
        {17, "q"},         {18, "r"},
        {19, "s", "5"},    {20, "t"},
        {21, "u"},         {22, "v"},
        {23, "w"},         {24, "x", "_х"},
        {25, "y", "_у"},   {26, "z"},
    };
    return symbols;
}

CEnumerationSymbols CapitalLatinLetters()
{
    static const CEnumerationSymbol symbols[] = {
        {1, "A", "_А"},  {2, "B", "_В"},  {3, "C", "_С"},    {4, "D"},        {5, "E", "_Е"},  {6, "F"},
        {7, "G"},        {8, "H", "_Н"},  {9, "I", "1 _I"},  {10, "J"},       {11, "K", "_К"}, {12, "L"},
        {13, "M", "_М"}, {14, "N"},       {15, "O", "_О 0"}, {16, "P", "_Р"}, {17, "Q"},       {18, "R"},
        {19, "S", "5"},  {20, "T", "_Т"}, {21, "U"},         {22, "V"},       {23, "W"},       {24, "X", "_Х"},
        {25, "Y"},       {26, "Z"},
    };
    return symbols;
}

CEnumerationSymbols SmallCyrillicLetters()
{
    // Values count the letters used in lists, not places in the alphabet: и is 9 and к is 10, with
    // й left out. The table ends at 11.
    static const CEnumerationSymbol symbols[] = {
        {1, "_а", "a"}, {2, "_б", "6 b"},  {3, "_в"},      {4, "_г"},       {5, "_д"},       {6, "_е", "e"},
        {7, "_ж"},      {8, "_з", "3 _э"}, {9, "_и", "u"}, {10, "_к", "k"}, {11, "_л", "n"},
    };
    return symbols;
}

CEnumerationSymbols HebrewLetters()
{
    // For these nine letters the place in the alphabet equals the traditional numeric value.
    static const auto symbols = NumberInOrder(1, "alef bet gimel dalet he vav zayin het tet");
    return symbols;
}

CEnumerationSymbols FullWidthSmallLetters()
{
    static const auto symbols = NumberInOrder(1, "(0xFF41;0xFF5A)");
    return symbols;
}

CEnumerationSymbols FullWidthCapitalLetters()
{
    static const auto symbols = NumberInOrder(1, "(0xFF21;0xFF3A)");
    return symbols;
}

CEnumerationSymbols EnglishNumberWords()
{
    // The small spelling is canonical, so "One" and "ONE" match as look-alikes, and other mixtures
    // of case do not match at all. No form is a single character, so ReplaceLookAlikeRun stops at
    // once and never asks for a canonical character, which would assert.
    static const CEnumerationSymbol symbols[] = {
        CEnumerationSymbol::FromWords(1, u"one", {u"One", u"ONE"}),
        CEnumerationSymbol::FromWords(2, u"two", {u"Two", u"TWO"}),
        CEnumerationSymbol::FromWords(3, u"three", {u"Three", u"THREE"}),
        CEnumerationSymbol::FromWords(4, u"four", {u"Four", u"FOUR"}),
        CEnumerationSymbol::FromWords(5, u"five", {u"Five", u"FIVE"}),
        CEnumerationSymbol::FromWords(6, u"six", {u"Six", u"SIX"}),
        CEnumerationSymbol::FromWords(7, u"seven", {u"Seven", u"SEVEN"}),
        CEnumerationSymbol::FromWords(8, u"eight", {u"Eight", u"EIGHT"}),
        CEnumerationSymbol::FromWords(9, u"nine", {u"Nine", u"NINE"}),
        CEnumerationSymbol::FromWords(10, u"ten", {u"Ten", u"TEN"}),
        CEnumerationSymbol::FromWords(11, u"eleven", {u"Eleven", u"ELEVEN"}),
        CEnumerationSymbol::FromWords(12, u"twelve", {u"Twelve", u"TWELVE"}),
        CEnumerationSymbol::FromWords(13, u"thirteen", {u"Thirteen", u"THIRTEEN"}),
        CEnumerationSymbol::FromWords(14, u"fourteen", {u"Fourteen", u"FOURTEEN"}),
        CEnumerationSymbol::FromWords(15, u"fifteen", {u"Fifteen", u"FIFTEEN"}),
        CEnumerationSymbol::FromWords(16, u"sixteen", {u"Sixteen", u"SIXTEEN"}),
        CEnumerationSymbol::FromWords(17, u"seventeen", {u"Seventeen", u"SEVENTEEN"}),
        CEnumerationSymbol::FromWords(18, u"eighteen", {u"Eighteen", u"EIGHTEEN"}),
        CEnumerationSymbol::FromWords(19, u"nineteen", {u"Nineteen", u"NINETEEN"}),
        CEnumerationSymbol::FromWords(20, u"twenty", {u"Twenty", u"TWENTY"}),
    };
    return symbols;
}

CEnumerationSymbols SmallRomanLetters()
{
    // There is no symbol above 10, so numerals that need l, c, d or m cannot be spelled.
    static const CEnumerationSymbol symbols[] = {
        {1, "i", "_i"},
        {5, "v"},
        {10, "x", "_х"},
    };
    return symbols;
}

CEnumerationSymbols CapitalRomanLetters()
{
    // L is taken for a misread I, not for fifty: "XL" yields the symbols 10 and 1, just as "XI"
    // does.
    static const CEnumerationSymbol symbols[] = {
        {1, "I", "1 l _I L i"},
        {5, "V", "_У"},
        {10, "X", "_Х"},
    };
    return symbols;
}

CEnumerationSymbols Asterisks()
{
    // The values tell the kinds of sign apart. Each sign is also its own look-alike, so a run goes
    // on over signs that are already canonical: a bullet followed by * becomes "**" and the run
    // ends at 2.
    static const CEnumerationSymbol symbols[] = {
        {1, "*", "blt blt1 * black_star"},
        {2, "dag", "dag"},
        {3, "ddag", "ddag"},
        {4, "pm", "pm"},
    };
    return symbols;
}

} // namespace Lumora::MarkerSymbols
