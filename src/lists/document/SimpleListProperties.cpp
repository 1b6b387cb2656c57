#include "lists/document/FinderDataQueries.h"
#include "lists/document/SimpleListBuilder.h"

#include "tessil/Errors.h"
#include "textmodel/letters/CharacterPredicates.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <utility>
#include <vector>

// How each built list is numbered: its marker type, the host's numbering style and the texts around its numbers.

namespace Lumora {

namespace {

using TextLayout::IListMarkerEntry;
using TextLayout::ISimpleListFinderData;
using TextLayout::ListNumbering;

// A type must be read on more than about a third of the items, plus one, to number the list.
constexpr float MarkerTypeShare = 0.33333F;
// The decimal grammars whose markers the host numbers in a style of their own.
constexpr int SectionMarkGrammar = 1;
constexpr int BracketsGrammar = 5;
// A number may skip this many values beyond the items between it and the previous one and still count as following.
constexpr int AllowedNumberSkip = 3;
// Lists this short judge their numbering by the first items alone.
constexpr int ShortListItems = 3;
// Shorter lines cannot be a bullet, a space and some text.
constexpr int MinBulletLineLength = 4;
// A bullet must open at least this many items, and this share of all of them.
constexpr int MinBulletItems = 2;
constexpr int BulletSharePercent = 60;
// A date is a day of one or two digits, a separator, a month, a separator and a year of four digits.
constexpr int MinDateLength = 8;
constexpr int DateRuns = 5;
constexpr std::size_t MaxDayDigits = 2;
constexpr std::size_t YearDigits = 4;

// Letters and figures that recognition makes of a round or pointed bullet.
constexpr std::u16string_view BulletLookAlikes = u"0OoQVv\u043E\u041E";

const ISimpleListFinderData& DataOf(const CSimpleListItem& item)
{
    TSL_ASSERT(item.lineInfo->finderData != nullptr);
    return *item.lineInfo->finderData;
}

// Calls `visit` with every marker entry of every item that has a line.
template<class Visit>
void ForEachMarker(const CSimpleList& list, Visit visit)
{
    for (const CSimpleListItem* item : list.items.Span()) {
        if (item->lineInfo == nullptr) {
            continue;
        }
        const ISimpleListFinderData& data = DataOf(*item);
        for (int index = 0; index < data.GetMarkerCount(); ++index) {
            visit(data.GetMarker(index));
        }
    }
}

int LastComponent(const IListMarkerEntry& entry)
{
    const std::span<const int> components = entry.GetComponents();
    TSL_ASSERT(!components.empty());
    return components.back();
}

// The types that may be read as counting up from one where the markers have no texts around their numbers.
bool CanCountWithoutTexts(int type)
{
    return type == EP_Parser123 || type == EP_abc || type == EP_ABC_Capital || type == EP_abv;
}

bool IsBulletWhiteSpace(char16_t character)
{
    return character == u' ' || character == u'\t';
}

bool IsAllDigits(std::u16string_view text)
{
    return std::all_of(text.begin(), text.end(), IsDecimalDigit);
}

// Runs of characters that are all letters or digits, or all not.
std::vector<std::u16string_view> CutIntoRuns(std::u16string_view text, std::size_t maxRuns)
{
    std::vector<std::u16string_view> runs;
    std::size_t start = 0;
    while (start < text.size() && runs.size() < maxRuns) {
        const bool isWord = IsLetterOrDigit(text[start]);
        std::size_t end = start + 1;
        while (end < text.size() && IsLetterOrDigit(text[end]) == isWord) {
            ++end;
        }
        runs.push_back(text.substr(start, end - start));
        start = end;
    }
    return runs;
}

Tsl::CUnicodeString ItemLineText(const CSimpleListItem& item)
{
    if (item.lineInfo == nullptr || item.lineInfo->line == nullptr) {
        return {};
    }
    return CSimpleListLineInfo::LineText(*item.lineInfo->line);
}

} // namespace

void CSimpleListBuilder::ComputeListProperties(CSimpleList& list)
{
    if (list.items.IsEmpty()) {
        return;
    }
    const int type = VoteMarkerType(list);
    const Tsl::CUnicodeString bullet = VoteMarkerText(list, type, MarkerText::Bullet);
    const Tsl::CUnicodeString prefix = VoteMarkerText(list, type, MarkerText::Prefix);
    const Tsl::CUnicodeString numeratorPrefix = VoteMarkerText(list, type, MarkerText::NumeratorPrefix);
    const Tsl::CUnicodeString numeratorSuffix = VoteMarkerText(list, type, MarkerText::NumeratorSuffix);
    if (IsUnnumberedList(list, type, bullet, prefix, numeratorSuffix)) {
        list.numberingStyle = CSimpleList::NoNumberingStyle;
        const Tsl::CUnicodeString common = FindCommonBullet(list);
        if (!common.IsEmpty()) {
            list.bullet = common;
            SetMarkerType(list, EP_Bullet, -1);
        }
    } else {
        SetMarkerType(list, type, VoteGrammar(list, type));
        list.bullet = bullet;
        list.prefix = prefix;
        list.numeratorPrefix = numeratorPrefix;
        list.numeratorSuffix = numeratorSuffix;
    }
    for (CSimpleListItem* item : list.items.Span()) {
        ComputeListProperties(item->subList);
    }
}

// Each reading scores a point for an item, and one more where it follows the reading of the item before directly.
int CSimpleListBuilder::VoteMarkerType(const CSimpleList& list)
{
    TSL_ASSERT(!list.items.IsEmpty());
    std::map<int, int> scores;
    std::map<int, int> previous;
    for (const CSimpleListItem* item : list.items.Span()) {
        if (item->lineInfo == nullptr) {
            continue;
        }
        const ISimpleListFinderData& data = DataOf(*item);
        std::map<int, int> current;
        for (int index = 0; index < data.GetMarkerCount(); ++index) {
            const IListMarkerEntry& entry = data.GetMarker(index);
            const int type = GetMarkerParserType(&entry);
            const int value = LastComponent(entry);
            ++scores[type];
            if (const auto found = previous.find(type); found != previous.end() && found->second + 1 == value) {
                ++scores[type];
            }
            current[type] = value;
        }
        previous = std::move(current);
    }
    const float share = static_cast<float>(list.items.Size()) * MarkerTypeShare;
    int threshold = static_cast<int>(std::round(share)) + 1;
    int best = EP_Unknown;
    // Decimal numbering wins a tie at the top; other ties go to the smaller type, which the map meets first.
    for (const auto& [type, score] : scores) {
        if (score > threshold || (score == threshold && type == EP_Parser123)) {
            threshold = score;
            best = type;
        }
    }
    return best;
}

// Of equally frequent values the one met first wins.
Tsl::CUnicodeString CSimpleListBuilder::VoteMarkerText(const CSimpleList& list, int type, MarkerText which)
{
    std::vector<std::pair<Tsl::CUnicodeString, int>> counts;
    ForEachMarker(list, [&](const IListMarkerEntry& entry) {
        if (GetMarkerParserType(&entry) != type) {
            return;
        }
        const std::u16string_view text = MarkerTextOf(entry, which);
        const auto found = std::find_if(counts.begin(), counts.end(),
                                        [text](const auto& counted) { return counted.first.View() == text; });
        if (found != counts.end()) {
            ++found->second;
        } else {
            counts.emplace_back(Tsl::CUnicodeString(text), 1);
        }
    });
    const std::pair<Tsl::CUnicodeString, int>* best = nullptr;
    for (const auto& counted : counts) {
        if (best == nullptr || counted.second > best->second) {
            best = &counted;
        }
    }
    return best != nullptr ? best->first : Tsl::CUnicodeString();
}

bool CSimpleListBuilder::IsUnnumberedList(const CSimpleList& list, int type, std::u16string_view bullet,
                                          std::u16string_view prefix, std::u16string_view numeratorSuffix)
{
    const int itemCount = list.items.Size();
    if (type == EP_Unknown) {
        return true;
    }
    const bool hasNoTexts = bullet.empty() && prefix.empty() && numeratorSuffix.empty();
    if (type == EP_Parser123 && hasNoTexts) {
        const auto dates = std::count_if(list.items.begin(), list.items.end(),
                                         [](const CSimpleListItem* item) { return StartsWithDate(*item); });
        if (dates > itemCount / 2) {
            return true;
        }
    }
    if (!hasNoTexts || !CanCountWithoutTexts(type)) {
        return false;
    }
    const auto [found, good] = CountRunningNumbers(list, type);
    if (itemCount <= ShortListItems && (found == 2 || good >= 1)) {
        return false;
    }
    return found < itemCount / 2 || good <= itemCount / 3;
}

// How many items have a marker of the type, and how many of those begin at one or follow the one before.
std::pair<int, int> CSimpleListBuilder::CountRunningNumbers(const CSimpleList& list, int type)
{
    const std::u16string_view typeName = GetParserTypeName(static_cast<TEnumerationParserType>(type));
    int found = 0;
    int good = 0;
    std::optional<std::pair<int, int>> previous; // index and value
    for (int index = 0; index < list.items.Size(); ++index) {
        const CSimpleListItem& item = list.GetItem(index);
        if (item.lineInfo == nullptr || item.lineInfo->finderData == nullptr) {
            continue;
        }
        const ISimpleListFinderData& data = DataOf(item);
        const IListMarkerEntry* entry = nullptr;
        for (int marker = 0; marker < data.GetMarkerCount() && entry == nullptr; ++marker) {
            if (data.GetMarker(marker).GetParserName() == typeName) {
                entry = &data.GetMarker(marker);
            }
        }
        if (entry == nullptr) {
            continue;
        }
        ++found;
        const int value = LastComponent(*entry);
        if (!previous) {
            good += value == 1 ? 1 : 0;
        } else {
            const auto [previousIndex, previousValue] = *previous;
            good +=
                value > previousValue && value <= previousValue + (index - previousIndex) + AllowedNumberSkip ? 1 : 0;
        }
        previous = std::pair(index, value);
    }
    return {found, good};
}

bool CSimpleListBuilder::StartsWithDate(const CSimpleListItem& item)
{
    const Tsl::CUnicodeString text = ItemLineText(item);
    if (text.Length() < MinDateLength) {
        return false;
    }
    const std::vector<std::u16string_view> runs = CutIntoRuns(text.View(), DateRuns);
    if (std::ssize(runs) < DateRuns) {
        return false;
    }
    const std::u16string_view day = runs[0];
    const std::u16string_view year = runs[4];
    return day.size() <= MaxDayDigits && IsAllDigits(day) && runs[1].size() == 1 && !runs[2].empty() &&
           runs[3].size() == 1 && year.size() == YearDigits && IsAllDigits(year);
}

// Of equally frequent first characters the one met first wins.
Tsl::CUnicodeString CSimpleListBuilder::FindCommonBullet(const CSimpleList& list)
{
    TSL_ASSERT(list.numberingStyle == CSimpleList::NoNumberingStyle);
    std::vector<std::pair<char16_t, int>> counts;
    for (const CSimpleListItem* item : list.items.Span()) {
        const Tsl::CUnicodeString text = ItemLineText(*item);
        if (text.Length() < MinBulletLineLength || !IsBulletWhiteSpace(text[1])) {
            continue;
        }
        const auto found = std::find_if(counts.begin(), counts.end(),
                                        [first = text[0]](const auto& counted) { return counted.first == first; });
        if (found != counts.end()) {
            ++found->second;
        } else {
            counts.emplace_back(text[0], 1);
        }
    }
    const std::pair<char16_t, int>* best = nullptr;
    for (const auto& counted : counts) {
        if (best == nullptr || counted.second > best->second) {
            best = &counted;
        }
    }
    if (best == nullptr) {
        return {};
    }
    const auto [bullet, count] = *best;
    const bool looksLikeBullet = IsAmong(bullet, BulletLookAlikes) || !IsLetterOrDigit(bullet);
    if (count >= MinBulletItems && count >= list.items.Size() * BulletSharePercent / 100 && looksLikeBullet) {
        return Tsl::CUnicodeString(std::u16string_view(&bullet, 1));
    }
    return {};
}

// The grammar of most markers of the type, the smaller index on a tie.
int CSimpleListBuilder::VoteGrammar(const CSimpleList& list, int type)
{
    std::map<int, int> counts;
    ForEachMarker(list, [&](const IListMarkerEntry& entry) {
        if (GetMarkerParserType(&entry) == type) {
            ++counts[entry.GetGrammar()];
        }
    });
    int best = 0;
    int bestCount = 0;
    for (const auto& [grammar, count] : counts) {
        if (count > bestCount) {
            best = grammar;
            bestCount = count;
        }
    }
    return best;
}

void CSimpleListBuilder::SetMarkerType(CSimpleList& list, int type, int grammar)
{
    list.markerType = type;
    list.numberingStyle = static_cast<int>(NumberingOf(type, grammar));
}

TextLayout::ListNumbering CSimpleListBuilder::NumberingOf(int type, int grammar)
{
    switch (type) {
    case EP_Parser123:
    case EP_FullWidth_123:
        if (grammar == SectionMarkGrammar) {
            return ListNumbering::DecimalWithSectionMark;
        }
        return grammar == BracketsGrammar ? ListNumbering::DecimalInBrackets : ListNumbering::Decimal;
    case EP_Burmese123:
        return ListNumbering::BurmeseDigits;
    case EP_ChineseNormal123:
        return ListNumbering::ChineseNumerals;
    case EP_ChineseFinancialTraditional123:
        return ListNumbering::ChineseFinancialNumerals;
    case EP_Japanese123:
        return ListNumbering::JapaneseNumerals;
    case EP_Circle123:
        return ListNumbering::Circled;
    case EP_abc:
    case EP_FullWidth_abc:
        return ListNumbering::LowerLetter;
    case EP_ABC_Capital:
    case EP_ChapterABC_Capital:
    case EP_FullWidth_ABC_Capital:
        return ListNumbering::UpperLetter;
    case EP_abv:
        return ListNumbering::CyrillicLetters;
    case EP_Hebrew:
        return ListNumbering::HebrewLetters;
    case EP_Bullet:
        return ListNumbering::Bullet;
    case EP_ivx:
        return ListNumbering::LowerRoman;
    case EP_IVX_Capital:
    case EP_ChapterIVX_Capital:
        return ListNumbering::UpperRoman;
    case EP_Asterisk:
    case EP_AsteriskOnly:
    case EP_Chapter123:
    case EP_ChapterOne:
        return ListNumbering::Decimal;
    default:
        TSL_ASSERT(false);
        return ListNumbering::Undescribed;
    }
}

} // namespace Lumora
