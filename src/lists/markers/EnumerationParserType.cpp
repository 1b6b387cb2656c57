/*
 * Maps each marker type to its name through one constant table, which callers can walk as a whole
 * or search by type. The names are views of string literals, so they stay valid for the life of
 * the program.
 */
#include "lists/markers/EnumerationParserType.h"

#include "tessil/Errors.h"

#include <algorithm>

namespace Lumora {

namespace {

// The rows do not follow the numbers: EP_Unknown (-1) comes first and EP_ParserOne (23) stands
// before EP_FullWidth_123 (19). A row therefore has to be searched for, not indexed.
constexpr CParserTypeName ParserTypeNames[] = {
    {EP_Unknown, u"EP_Unknown"},
    {EP_Parser123, u"EP_Parser123"},
    {EP_Burmese123, u"EP_Burmese123"},
    {EP_ChineseNormal123, u"EP_ChineseNormal123"},
    {EP_ChineseFinancialTraditional123, u"EP_ChineseFinancialTraditional123"},
    {EP_Japanese123, u"EP_Japanese123"},
    {EP_Circle123, u"EP_Circle123"},
    {EP_abc, u"EP_abc"},
    {EP_ABC_Capital, u"EP_ABC_Capital"},
    {EP_abv, u"EP_abv"},
    {EP_Hebrew, u"EP_Hebrew"},
    {EP_Bullet, u"EP_Bullet"},
    {EP_ivx, u"EP_ivx"},
    {EP_IVX_Capital, u"EP_IVX_Capital"},
    {EP_Asterisk, u"EP_Asterisk"},
    {EP_AsteriskOnly, u"EP_AsteriskOnly"},
    {EP_Chapter123, u"EP_Chapter123"},
    {EP_ChapterIVX_Capital, u"EP_ChapterIVX_Capital"},
    {EP_ChapterABC_Capital, u"EP_ChapterABC_Capital"},
    {EP_ChapterOne, u"EP_ChapterOne"},
    {EP_ParserOne, u"EP_ParserOne"},
    {EP_FullWidth_123, u"EP_FullWidth_123"},
    {EP_FullWidth_abc, u"EP_FullWidth_abc"},
    {EP_FullWidth_ABC_Capital, u"EP_FullWidth_ABC_Capital"},
};

} // namespace

std::span<const CParserTypeName> GetParserTypeNames()
{
    return ParserTypeNames;
}

std::u16string_view GetParserTypeName(TEnumerationParserType type)
{
    const CParserTypeName* entry = std::ranges::find(ParserTypeNames, type, &CParserTypeName::type);
    // A number without a row, such as 22, leaves the search at the end of the table, where there
    // is no entry to read.
    TSL_ASSERT(entry != std::end(ParserTypeNames));
    return entry->name;
}

} // namespace Lumora
