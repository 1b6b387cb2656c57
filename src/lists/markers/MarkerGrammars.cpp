/*
 * Supplies the table of prefixes and suffixes for each family of markers. Every function keeps its
 * table in a local static and returns a view of it, so the views stay valid and equal calls see
 * the same rows. The row number is the grammar index stored in a marker, and the parser's search
 * takes the first row that fits, so the order of rows is part of the result.
 */
#include "lists/markers/MarkerGrammars.h"

namespace Lumora::MarkerGrammars {

namespace {

// Opening and closing brackets are separate sets and are not paired: a row with both accepts "(1]"
// as readily as "(1)".
constexpr std::string_view OpeningBrackets = "[ ( 0xFF08 0xFF3B";
constexpr std::string_view ClosingBrackets = ") ] 0xFF09 0xFF3D";
constexpr std::string_view SectionSign = "0x00A7";
constexpr std::string_view KoreanOrdinalPrefix = "0xC81C";

} // namespace

CEnumerationGrammars Decimal()
{
    // The undecorated row comes after the decorated ones for a reason. Before a separator, "1."
    // fits row 0 and ends at 2; were the bare row tried first, the full stop would pass as the
    // separator and the marker would end at 1.
    static const CEnumerationGrammar grammars[] = {
        {"", ". , 0x3001 0x3002 0xFF0E"},
        {"", "bur_Section"},
        {"", "- -- 0xFF0D"},
        {"-", "-"},
        {"", ClosingBrackets},
        {OpeningBrackets, ClosingBrackets},
        {SectionSign, ""},
        {"", ":"},
        {KoreanOrdinalPrefix, ""},
        {"", ""},
    };
    return grammars;
}

CEnumerationGrammars Letter()
{
    // Row numbers differ from those of Decimal: the closing bracket is row 0 here and row 4 there.
    // Indexes from the two tables must not be compared.
    static const CEnumerationGrammar grammars[] = {
        {"", ClosingBrackets},
        {OpeningBrackets, ClosingBrackets},
        {"", ". , 0x3001 0x3002 0xFF3D"},
        {"\"", "\""},
        {"", ":"},
    };
    return grammars;
}

CEnumerationGrammars Bare()
{
    static const CEnumerationGrammar grammars[] = {{"", ""}};
    return grammars;
}

CEnumerationGrammars Bullet()
{
    // The row is what tells one kind of bullet from another, since bullets have no value to
    // compare. A round bullet misread as * stays in row 0, so its list still agrees in grammar,
    // while a dash gives row 1. The letters V and Y share a row with the check mark for the same
    // reason.
    static const CEnumerationGrammar grammars[] = {
        {"blt blt1 * # black_star diamonds black_diamond_minus_white_x 0x30FB 0xFF0A 0xFF65 0xFF4F", ""},
        // The en dash sets off items as often as the em dash, and recognition mistakes one for the other.
        {"- -- 0x2013", ""},
        {"< white_left-pointing_triangle black_left-pointing_triangle", ""},
        {"> white_right-pointing_triangle black_right-pointing_triangle", ""},
        {"check_mark V Y _У", ""},
        {"black_up-pointing_triangle white_up-pointing_triangle", ""},
        {"black_down-pointing_triangle white_down-pointing_triangle", ""},
        {"lozenge white_star", ""},
        {"white_bullet bullseye 0xFFEE", ""},
        {"white_square", ""},
        {"black_square 0xFFED", ""},
        {"0x0660", ""}, // The Arabic zero is a dot.
    };
    return grammars;
}

CEnumerationGrammars Asterisk()
{
    // In "(*)" no value stands at position 0, so the rows without a prefix fail and row 1 takes
    // it.
    static const CEnumerationGrammar grammars[] = {
        {"", ClosingBrackets},
        {OpeningBrackets, ClosingBrackets},
        {"", ""},
    };
    return grammars;
}

CEnumerationGrammars Keyword()
{
    // The odd spellings are common recognition errors.
    static const CEnumerationGrammar grammars[] = {
        CEnumerationGrammar::FromKeywords({u"Глава"}),
        CEnumerationGrammar::FromKeywords({u"Часть"}),
        CEnumerationGrammar::FromKeywords({u"Раздел"}),
        CEnumerationGrammar::FromKeywords({u"Занятие"}),
        CEnumerationGrammar::FromKeywords({u"Задание"}),
        CEnumerationGrammar::FromKeywords({u"Задача"}),
        CEnumerationGrammar::FromKeywords({u"Статья"}, {u"СТАТБЯ", u"СТА ТЬЯ"}),
        CEnumerationGrammar::FromKeywords({u"Параграф"}),
        CEnumerationGrammar::FromKeywords({u"Пункт"}),
        CEnumerationGrammar::FromKeywords({u"Шаг"}),
        CEnumerationGrammar::FromKeywords({u"Рисунок"}),
        CEnumerationGrammar::FromKeywords({u"Рис", u"Рис."}),
        CEnumerationGrammar::FromKeywords({u"Chapter"}),
        CEnumerationGrammar::FromKeywords({u"Article"}),
        CEnumerationGrammar::FromKeywords({u"Part"}),
        CEnumerationGrammar::FromKeywords({u"Table"}),
        CEnumerationGrammar::FromKeywords({u"Appendix"}),
        CEnumerationGrammar::FromKeywords({u"Case"}),
        CEnumerationGrammar::FromKeywords({u"Condition"}),
        CEnumerationGrammar::FromKeywords({u"Annex"}),
        CEnumerationGrammar::FromKeywords({u"Example"}),
        CEnumerationGrammar::FromKeywords({u"Section"}),
        CEnumerationGrammar::FromKeywords({u"Title"}),
        CEnumerationGrammar::FromKeywords({u"Theorem"}),
        CEnumerationGrammar::FromKeywords({u"Figure", u"Fig."}),
        CEnumerationGrammar::FromKeywords({u"Clause"}),
        CEnumerationGrammar::FromKeywords({u"Attachment"}),
        CEnumerationGrammar::FromKeywords({u"Abbildung"}),
        CEnumerationGrammar::FromKeywords({u"Anwendungsfall"}),
        CEnumerationGrammar::FromKeywords({u"Bildtafel"}),
        CEnumerationGrammar::FromKeywords({u"Fallgruppe"}),
        CEnumerationGrammar::FromKeywords({u"Fall"}),
        CEnumerationGrammar::FromKeywords({u"Regelfall"}),
        CEnumerationGrammar::FromKeywords({u"Chapitre"}),
        CEnumerationGrammar::FromKeywords({u"Tableau"}),
        CEnumerationGrammar::FromKeywords({u"Psalmul"}),
        CEnumerationGrammar::FromKeywords({u"Capitulo"}),
        CEnumerationGrammar::FromKeywords({u"Kapitel"}),
        CEnumerationGrammar::FromKeywords({u"Таблица"}),
        CEnumerationGrammar::FromKeywords({u"Таблиця"}),
        CEnumerationGrammar::FromKeywords({u"Figura"}),
        CEnumerationGrammar::FromKeywords({u"Bild"}),
    };
    return grammars;
}

} // namespace Lumora::MarkerGrammars
