/*
 * Looks up languages in one constant table, by id, by name or by code. The rows are sorted by id,
 * so an id is found by binary search, while names and codes are searched row by row. A code is
 * first brought to the table's spelling and then shortened until a row has it. Nothing here
 * changes after compilation, so the lookups need no locking or setup.
 */
#include "glotta/Languages.h"

#include "tessil/Errors.h"

#include <algorithm>
#include <array>
#include <string>

namespace Glotta::Languages {

namespace {

enum class Direction { LeftToRight, RightToLeft };

// Norwegian uses all six places; a row with more codes than this doesn't compile.
constexpr int MaxCodesPerLanguage = 6;

struct CLanguage {
    LanguageId id;
    // Matched exactly, letter case included, and handed out by GetProperties as a view of the
    // literal.
    std::u16string_view name;
    // In small letters, with hyphens between their parts.
    std::array<std::string_view, MaxCodesPerLanguage> codes;
    // Only rows written from right to left need to state it.
    Direction direction = Direction::LeftToRight;
};

constexpr CLanguage KnownLanguages[] = {
    {Chinese, u"Chinese", {"zh", "zho", "chi"}},
    {Arabic, u"Arabic", {"ar", "ara"}, Direction::RightToLeft},
    {0x0402, u"Bulgarian", {"bg", "bul"}},
    {0x0403, u"Catalan", {"ca", "cat"}},
    {ChineseTaiwan, u"ChineseTaiwan", {"zh-tw", "zh-hant", "chi-tra"}},
    {0x0405, u"Czech", {"cs", "ces", "cze"}},
    {0x0406, u"Danish", {"da", "dan"}},
    {0x0407, u"German", {"de", "deu", "ger", "frk"}},
    {Greek, u"Greek", {"el", "ell", "gre", "grc"}},
    {English, u"English", {"en", "eng", "enm"}},
    {0x040B, u"Finnish", {"fi", "fin"}},
    {0x040C, u"French", {"fr", "fra", "fre", "frm"}},
    {Hebrew, u"Hebrew", {"he", "heb"}, Direction::RightToLeft},
    {0x040E, u"Hungarian", {"hu", "hun"}},
    {0x040F, u"Icelandic", {"is", "isl", "ice"}},
    {0x0410, u"Italian", {"it", "ita"}},
    {Japanese, u"Japanese", {"ja", "jpn"}},
    {Korean, u"Korean", {"ko", "kor"}},
    {0x0413, u"Dutch", {"nl", "nld", "dut"}},
    {0x0414, u"Norwegian", {"no", "nor", "nb", "nob", "nn", "nno"}},
    {0x0415, u"Polish", {"pl", "pol"}},
    {0x0416, u"PortugueseBrazil", {"pt-br"}},
    {0x0418, u"Romanian", {"ro", "ron", "rum"}},
    {0x0419, u"Russian", {"ru", "rus"}},
    {0x041A, u"Croatian", {"hr", "hrv"}},
    {0x041B, u"Slovak", {"sk", "slk", "slo"}},
    {0x041C, u"Albanian", {"sq", "sqi", "alb"}},
    {0x041D, u"Swedish", {"sv", "swe"}},
    {Thai, u"Thai", {"th", "tha"}},
    {Turkish, u"Turkish", {"tr", "tur"}},
    {0x0420, u"Urdu", {"ur", "urd"}, Direction::RightToLeft},
    {0x0421, u"Indonesian", {"id", "ind"}},
    {0x0422, u"Ukrainian", {"uk", "ukr"}},
    {0x0423, u"Belarusian", {"be", "bel"}},
    {0x0424, u"Slovenian", {"sl", "slv"}},
    {0x0425, u"Estonian", {"et", "est"}},
    {0x0426, u"Latvian", {"lv", "lav"}},
    {0x0427, u"Lithuanian", {"lt", "lit"}},
    {Farsi, u"Farsi", {"fa", "fas", "per"}, Direction::RightToLeft},
    {0x042A, u"Vietnamese", {"vi", "vie"}},
    {0x042B, u"Armenian", {"hy", "hye", "arm"}},
    {Azeri, u"Azeri", {"az", "aze"}},
    {0x042D, u"Basque", {"eu", "eus", "baq"}},
    {0x042F, u"Macedonian", {"mk", "mkd", "mac"}},
    {0x0436, u"Afrikaans", {"af", "afr"}},
    {0x0437, u"Georgian", {"ka", "kat", "geo"}},
    {0x0439, u"Hindi", {"hi", "hin"}},
    {0x043A, u"Maltese", {"mt", "mlt"}},
    {0x043D, u"Yiddish", {"yi", "yid"}, Direction::RightToLeft},
    {0x043E, u"Malay", {"ms", "msa", "may"}},
    {0x043F, u"Kazakh", {"kk", "kaz"}},
    {0x0440, u"Kirghiz", {"ky", "kir"}},
    {0x0441, u"Swahili", {"sw", "swa"}},
    {0x0443, u"Uzbek", {"uz", "uzb"}},
    {0x0444, u"Tatar", {"tt", "tat"}},
    {0x0445, u"Bengali", {"bn", "ben"}},
    {0x0446, u"Punjabi", {"pa", "pan"}},
    {0x0447, u"Gujarati", {"gu", "guj"}},
    {0x0449, u"Tamil", {"ta", "tam"}},
    {0x044A, u"Telugu", {"te", "tel"}},
    {0x044B, u"Kannada", {"kn", "kan"}},
    {0x044C, u"Malayalam", {"ml", "mal"}},
    {0x044E, u"Marathi", {"mr", "mar"}},
    {0x0450, u"Mongolian", {"mn", "mon"}},
    {0x0452, u"Welsh", {"cy", "cym", "wel"}},
    {0x0453, u"Khmer", {"km", "khm"}},
    {0x0454, u"Lao", {"lo", "lao"}},
    {0x0455, u"Burmese", {"my", "mya", "bur"}},
    {0x0456, u"Galician", {"gl", "glg"}},
    {0x045E, u"Amharic", {"am", "amh"}},
    {0x0461, u"Nepali", {"ne", "nep"}},
    {0x0463, u"Pashto", {"ps", "pus"}, Direction::RightToLeft},
    {0x0464, u"Filipino", {"tl", "fil", "tgl"}},
    {0x0476, u"Latin", {"la", "lat"}},
    {0x0480, u"Uighur", {"ug", "uig"}, Direction::RightToLeft},
    {ChinesePRC, u"ChinesePRC", {"zh-cn", "zh-hans", "chi-sim"}},
    {0x0816, u"Portuguese", {"pt", "por"}},
    {0x083C, u"Irish", {"ga", "gle"}},
    {ChineseHongKong, u"ChineseHongKong", {"zh-hk", "zh-hant-hk"}},
    {0x0C0A, u"Spanish", {"es", "spa"}},
    {0x0C1A, u"Serbian", {"sr", "srp"}},
    {ChineseSingapore, u"ChineseSingapore", {"zh-sg", "zh-hans-sg"}},
    {ChineseMacau, u"ChineseMacau", {"zh-mo", "zh-hant-mo"}},
};

// FindLanguage searches by halves and would miss rows that are out of order, so a row put in the
// wrong place stops the build.
static_assert(std::ranges::is_sorted(KnownLanguages, {}, &CLanguage::id));

const CLanguage* FindLanguage(LanguageId id)
{
    // This gives the first row whose id is not less than the one sought, which may be another
    // language or the end of the table. For 255 it is Arabic, 0x0401, so the comparison below
    // turns the answer into null; the end is checked first because it can't be dereferenced.
    const CLanguage* language = std::ranges::lower_bound(KnownLanguages, id, {}, &CLanguage::id);
    return language != std::end(KnownLanguages) && language->id == id ? language : nullptr;
}

// Brings a code to the form used in the table: "zh_Hant" becomes "zh-hant".
std::string NormalizeCode(std::string_view code)
{
    std::string result(code);
    for (char& symbol : result) {
        if (symbol == '_') {
            symbol = '-';
        } else if ('A' <= symbol && symbol <= 'Z') {
            // Plain arithmetic on ASCII letters keeps the result independent of the locale, unlike
            // tolower. Other bytes pass unchanged and simply match no row.
            symbol = static_cast<char>(symbol - 'A' + 'a');
        }
    }
    return result;
}

} // namespace

LanguageId GetId(std::u16string_view name)
{
    const std::optional<LanguageId> id = FindId(name);
    // The name must be in the table; the value is read just below.
    TSL_ASSERT(id.has_value());
    return *id;
}

std::optional<LanguageId> FindId(std::u16string_view name)
{
    // The table is ordered by id and not by name, so each row has to be tried.
    const CLanguage* language = std::ranges::find(KnownLanguages, name, &CLanguage::name);
    return language != std::end(KnownLanguages) ? std::optional(language->id) : std::nullopt;
}

std::optional<LanguageId> FindByCode(std::string_view code)
{
    // Each part of a code narrows the one before it, so parts are dropped from the end until the rest is known.
    std::string rest = NormalizeCode(code);
    // The text must not be empty when it is compared: unused places in codes are empty views, so
    // an empty text would match the first row and come out as Chinese.
    while (!rest.empty()) {
        for (const CLanguage& language : KnownLanguages) {
            // The whole remaining text has to equal a code, so "pt-br" finds Brazilian Portuguese
            // before it could be cut to "pt". If two rows shared a code, the one with the lower id
            // would win.
            if (std::ranges::find(language.codes, rest) != language.codes.end()) {
                return language.id;
            }
        }
        const size_t lastHyphen = rest.rfind('-');
        // Drops the last part with its hyphen, or everything when no hyphen is left, which ends
        // the loop. "deu_latf" is tried as "deu-latf" and then as "deu", which is German;
        // "zh-Hant-XX" stops at "zh-hant", which is ChineseTaiwan.
        rest.resize(lastHyphen == std::string::npos ? 0 : lastHyphen);
    }
    return std::nullopt;
}

bool IsValidId(LanguageId id)
{
    // Only ids with a row are valid. That excludes UnsetLanguage and NoLanguage, and also most
    // bare primary languages: German is 0x0407, and its primary part 0x0007 has no row.
    return FindLanguage(id) != nullptr;
}

CLanguageProperties GetProperties(LanguageId id)
{
    const CLanguage* language = FindLanguage(id);
    if (language == nullptr) {
        // No assertion here, so callers may pass an id without checking it first.
        return {};
    }
    return {.name = language->name, .isRightToLeft = language->direction == Direction::RightToLeft};
}

} // namespace Glotta::Languages
