/*
 * Builds one parser for each marker type by joining a grammar table, a symbol table and traits,
 * and keeps them in an array indexed by type number. The constructor fills the array through Add,
 * and afterwards Find and Get only read it. The order inside the constructor counts, because
 * chapter parsers are built from parsers that are already in the array.
 */
#include "lists/markers/EnumerationParsers.h"

#include "lists/markers/AsteriskParser.h"
#include "lists/markers/BulletParser.h"
#include "lists/markers/ChapterParser.h"
#include "lists/markers/MarkerGrammars.h"
#include "lists/markers/MarkerSymbols.h"
#include "lists/markers/NumberParser.h"
#include "lists/markers/RomeEnumerationParser.h"
#include "tessil/Errors.h"

#include <utility>

namespace Lumora {

// The slot comes from the parser's own Type(), so index and type cannot disagree. A second parser
// of the same type would replace the first.
template<class Parser, class... Args>
void CEnumerationParsers::Add(Args&&... args)
{
    auto parser = Tsl::MakeOwner<Parser>(std::forward<Args>(args)...);
    // Read before the move, which takes the parser out of the local owner.
    const TEnumerationParserType type = parser->Type();
    parsers[type] = std::move(parser);
}

CEnumerationParsers::CEnumerationParsers()
{
    using namespace MarkerGrammars;
    using namespace MarkerSymbols;
    using enum ParserTrait;

    Add<CNumberParser>(EP_Parser123, Decimal(), DecimalDigits(), CanContinue);
    Add<CNumberParser>(EP_FullWidth_123, Decimal(), FullWidthDigits(), CanContinue);
    Add<CNumberParser>(EP_Burmese123, Decimal(), BurmeseDigits(), CanContinue);
    Add<CNumberParser>(EP_ParserOne, Decimal(), EnglishNumberWords(), CanContinue);
    Add<CNumberParser>(EP_ChineseNormal123, Decimal(), ChineseNumerals());
    Add<CNumberParser>(EP_ChineseFinancialTraditional123, Decimal(), ChineseFinancialNumerals());
    Add<CNumberParser>(EP_Japanese123, Decimal(), JapaneseNumerals());
    // A circled number is distinct enough to need no boundary, hence FreeEnd and a grammar without
    // decoration.
    Add<CNumberParser>(EP_Circle123, Bare(), CircledNumbers(), FreeEnd);

    Add<CNumberParser>(EP_abc, Letter(), SmallLatinLetters());
    Add<CNumberParser>(EP_ABC_Capital, Letter(), CapitalLatinLetters());
    Add<CNumberParser>(EP_abv, Letter(), SmallCyrillicLetters());
    Add<CNumberParser>(EP_Hebrew, Letter(), HebrewLetters());
    Add<CNumberParser>(EP_FullWidth_abc, Letter(), FullWidthSmallLetters());
    Add<CNumberParser>(EP_FullWidth_ABC_Capital, Letter(), FullWidthCapitalLetters());

    Add<CRomeEnumerationParser>(EP_ivx, SmallRomanLetters());
    Add<CRomeEnumerationParser>(EP_IVX_Capital, CapitalRomanLetters());
    Add<CBulletParser>();
    Add<CAsteriskParser>(EP_Asterisk);
    Add<CAsteriskParser>(EP_AsteriskOnly);

    // Each chapter parser is given the parser for what follows its keyword, so these lines must
    // stay below the ones that add those; otherwise Get would meet an empty slot and assert. The
    // member Get is used because GetEnumerationParsers is still initialising its static object at
    // this point.
    Add<CChapterParser>(EP_Chapter123, Get(EP_Parser123));
    Add<CChapterParser>(EP_ChapterIVX_Capital, Get(EP_IVX_Capital));
    Add<CChapterParser>(EP_ChapterABC_Capital, Get(EP_ABC_Capital));
    Add<CChapterParser>(EP_ChapterOne, Get(EP_ParserOne));
}

const CEnumerationParser* CEnumerationParsers::Find(int type) const
{
    // The range is tested before the array is touched. Number 22 is in range, but its slot is
    // never filled, so it gives null as well.
    return 0 <= type && type < std::ssize(parsers) ? parsers[type].Get() : nullptr;
}

const CEnumerationParser& CEnumerationParsers::Get(int type) const
{
    const CEnumerationParser* parser = Find(type);
    TSL_ASSERT(parser != nullptr);
    return *parser;
}

const CEnumerationParsers& GetEnumerationParsers()
{
    // The language runs this initialisation once, even when several threads arrive together.
    static const CEnumerationParsers parsers;
    return parsers;
}

} // namespace Lumora
