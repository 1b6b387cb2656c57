#include "lists/markers/MarkerGrammars.h"

namespace Lumora::MarkerGrammars {

namespace {

constexpr std::string_view OpeningBrackets = "[ ( 0xFF08 0xFF3B";
constexpr std::string_view ClosingBrackets = ") ] 0xFF09 0xFF3D";
constexpr std::string_view SectionSign = "0x00A7";
constexpr std::string_view KoreanOrdinalPrefix = "0xC81C";

} // namespace

CEnumerationGrammars Decimal()
{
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
    static const CEnumerationGrammar grammars[] = {
        {"blt blt1 * # black_star diamonds black_diamond_minus_white_x 0x30FB 0xFF0A 0xFF65 0xFF4F", ""},
        {"- --", ""},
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
        CEnumerationGrammar::FromKeywords({u"Глава", u"глава", u"ГЛАВА"}),
        CEnumerationGrammar::FromKeywords({u"Часть", u"часть", u"ЧАСТЬ"}),
        CEnumerationGrammar::FromKeywords({u"Раздел", u"раздел", u"РАЗДЕЛ"}),
        CEnumerationGrammar::FromKeywords({u"Занятие", u"занятие", u"ЗАНЯТИЕ"}),
        CEnumerationGrammar::FromKeywords({u"Задание", u"задание", u"ЗАДАНИЕ"}),
        CEnumerationGrammar::FromKeywords({u"Задача", u"задача", u"ЗАДАЧА"}),
        CEnumerationGrammar::FromKeywords({u"Статья", u"статья", u"СТАТЬЯ", u"СТАТБЯ", u"СТА ТЬЯ"}),
        CEnumerationGrammar::FromKeywords({u"Параграф", u"параграф", u"ПАРАГРАФ"}),
        CEnumerationGrammar::FromKeywords({u"Пункт", u"пункт", u"ПУНКТ"}),
        CEnumerationGrammar::FromKeywords({u"Шаг", u"шаг", u"ШАГ"}),
        CEnumerationGrammar::FromKeywords({u"Рисунок", u"рисунок", u"РИСУНОК"}),
        CEnumerationGrammar::FromKeywords({u"Рис", u"рис", u"РИС", u"Рис.", u"рис.", u"РИС."}),
        CEnumerationGrammar::FromKeywords({u"Chapter", u"chapter", u"CHAPTER"}),
        CEnumerationGrammar::FromKeywords({u"Article", u"article", u"ARTICLE"}),
        CEnumerationGrammar::FromKeywords({u"Part", u"part", u"PART"}),
        CEnumerationGrammar::FromKeywords({u"Table", u"table", u"TABLE"}),
        CEnumerationGrammar::FromKeywords({u"Appendix", u"appendix", u"APPENDIX"}),
        CEnumerationGrammar::FromKeywords({u"Case", u"case", u"CASE"}),
        CEnumerationGrammar::FromKeywords({u"Condition", u"condition", u"CONDITION"}),
        CEnumerationGrammar::FromKeywords({u"Annex", u"annex", u"ANNEX"}),
        CEnumerationGrammar::FromKeywords({u"Example", u"example", u"EXAMPLE"}),
        CEnumerationGrammar::FromKeywords({u"Section", u"section", u"SECTION"}),
        CEnumerationGrammar::FromKeywords({u"Title", u"title", u"TITLE"}),
        CEnumerationGrammar::FromKeywords({u"Theorem", u"theorem", u"THEOREM"}),
        CEnumerationGrammar::FromKeywords({u"Figure", u"figure", u"FIGURE", u"Fig.", u"fig.", u"FIG."}),
        CEnumerationGrammar::FromKeywords({u"Clause", u"clause", u"CLAUSE"}),
        CEnumerationGrammar::FromKeywords({u"Attachment", u"attachment", u"ATTACHMENT"}),
        CEnumerationGrammar::FromKeywords({u"Abbildung", u"abbildung", u"ABBILDUNG"}),
        CEnumerationGrammar::FromKeywords({u"Anwendungsfall", u"anwendungsfall", u"ANWENDUNGSFALL"}),
        CEnumerationGrammar::FromKeywords({u"Bildtafel", u"bildtafel", u"BILDTAFEL"}),
        CEnumerationGrammar::FromKeywords({u"Fallgruppe", u"fallgruppe", u"FALLGRUPPE"}),
        CEnumerationGrammar::FromKeywords({u"Fall", u"fall", u"FALL"}),
        CEnumerationGrammar::FromKeywords({u"Regelfall", u"regelfall", u"REGELFALL"}),
        CEnumerationGrammar::FromKeywords({u"Chapitre", u"chapitre", u"CHAPITRE"}),
        CEnumerationGrammar::FromKeywords({u"Tableau", u"tableau", u"TABLEAU"}),
        CEnumerationGrammar::FromKeywords({u"Psalmul", u"psalmul", u"PSALMUL"}),
        CEnumerationGrammar::FromKeywords({u"Capitulo", u"capitulo", u"CAPITULO"}),
        CEnumerationGrammar::FromKeywords({u"Kapitel", u"kapitel", u"KAPITEL"}),
        CEnumerationGrammar::FromKeywords({u"Таблица", u"таблица", u"ТАБЛИЦА"}),
        CEnumerationGrammar::FromKeywords({u"Таблиця", u"таблиця", u"ТАБЛИЦЯ"}),
        CEnumerationGrammar::FromKeywords({u"Figura", u"figura", u"FIGURA"}),
        CEnumerationGrammar::FromKeywords({u"Bild", u"bild", u"BILD"}),
    };
    return grammars;
}

} // namespace Lumora::MarkerGrammars
