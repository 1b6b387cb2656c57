/*
 * Turns the name of a list item into the label shown with it. GetLabel looks the name up in the
 * lists given to AttachLists, by an index or by a walk, and returns an empty label when no lists
 * were attached or the name is not found. RenderLabel then joins the list's prefixes, the item's
 * number path and the suffix. FormatNumber chooses the writer for each number, and numbers outside
 * a writer's range come out as decimal.
 */
#include "host/objects/document/SimpleListHelper.h"

#include "host/objects/document/Lists.h"
#include "tessil/Guid.h"

#include <array>
#include <span>

namespace Host {

using namespace TextLayout;

namespace {

constexpr char16_t LevelSeparator = u'.';

// The symbols by which the markers of each numbering are read, from the value 1 on.
constexpr std::array<char16_t, 9> ChineseNumerals = {0x4E00, 0x4E8C, 0x4E09, 0x56DB, 0x4E94,
                                                     0x516D, 0x4E03, 0x516B, 0x4E5D};
constexpr std::array<char16_t, 9> ChineseFinancialNumerals = {0x58F9, 0x8CB3, 0x53C3, 0x8086, 0x4F0D,
                                                              0x9678, 0x67D2, 0x634C, 0x7396};
constexpr std::array<char16_t, 9> JapaneseNumerals = {0x58F1, 0x5F10, 0x53C2, 0x56DB, 0x4F0D,
                                                      0x516D, 0x4E03, 0x516B, 0x4E5D};
constexpr std::array<char16_t, 9> HebrewLetters = {0x05D0, 0x05D1, 0x05D2, 0x05D3, 0x05D4,
                                                   0x05D5, 0x05D6, 0x05D7, 0x05D8};
// The codes are not consecutive, 0x0438 being followed by 0x043A, so adding an offset to the first
// letter would not do.
constexpr std::array<char16_t, 11> CyrillicLetters = {0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435,
                                                      0x0436, 0x0437, 0x0438, 0x043A, 0x043B};
constexpr char16_t CjkTen = 0x5341;
constexpr char16_t CjkFinancialTen = 0x62FE;
constexpr char16_t FirstCircledNumber = 0x2460;
constexpr int LastCircledNumber = 20;
constexpr char16_t BurmeseZero = 0x1040;
constexpr int LargestRomanNumber = 3999;
constexpr int LettersInAlphabet = 26;

Tsl::CUnicodeString Decimal(int number)
{
    return Tsl::IntToString(number);
}

// Symbols count from 1, so number 1 reads index 0. Zero, negatives and numbers past the table,
// such as 10 with nine Hebrew letters, come out decimal.
Tsl::CUnicodeString FromTable(int number, std::span<const char16_t> symbols)
{
    if (number < 1 || number > static_cast<int>(symbols.size())) {
        return Decimal(number);
    }
    return Tsl::CUnicodeString(std::u16string(1, symbols[number - 1]));
}

// Tens are written with the sign for ten, as in "二十三"; a hundred and above stays decimal.
Tsl::CUnicodeString CjkNumber(int number, std::span<const char16_t> digits, char16_t ten)
{
    // Up to 99 both tens and units are at most 9, which keeps the indexes below inside tables of
    // nine digits.
    if (number < 1 || number > 99) {
        return Decimal(number);
    }
    std::u16string text;
    const int tens = number / 10;
    const int units = number % 10;
    // A single ten is written without a digit before it: 13 gives ten, three, while 20 gives two,
    // ten.
    if (tens > 1) {
        text += digits[tens - 1];
    }
    if (tens > 0) {
        text += ten;
    }
    if (units > 0) {
        text += digits[units - 1];
    }
    return Tsl::CUnicodeString(std::move(text));
}

Tsl::CUnicodeString Roman(int number, bool isUpper)
{
    // The largest sign is 1000, so 4000 would need four of them in a row, which the usual notation
    // avoids.
    if (number < 1 || number > LargestRomanNumber) {
        return Decimal(number);
    }
    struct CRomanDigit {
        int value;
        const char16_t* text;
    };
    // The order from large to small matters, and the subtractive pairs are entries of their own.
    // Taking the largest value that fits then gives the usual form: 1994 takes 1000, 900, 90 and
    // 4, which is "mcmxciv".
    static constexpr std::array<CRomanDigit, 13> digits = {{{1000, u"m"},
                                                            {900, u"cm"},
                                                            {500, u"d"},
                                                            {400, u"cd"},
                                                            {100, u"c"},
                                                            {90, u"xc"},
                                                            {50, u"l"},
                                                            {40, u"xl"},
                                                            {10, u"x"},
                                                            {9, u"ix"},
                                                            {5, u"v"},
                                                            {4, u"iv"},
                                                            {1, u"i"}}};
    std::u16string text;
    for (const CRomanDigit& digit : digits) {
        for (; number >= digit.value; number -= digit.value) {
            text += digit.text;
        }
    }
    if (isUpper) {
        for (char16_t& letter : text) {
            // The table holds only letters from a to z, so a constant shift is enough.
            letter = static_cast<char16_t>(letter - u'a' + u'A');
        }
    }
    return Tsl::CUnicodeString(std::move(text));
}

// After "z" come "aa", "ab" and so on.
Tsl::CUnicodeString Letters(int number, bool isUpper)
{
    if (number < 1) {
        return Decimal(number);
    }
    std::u16string text;
    // There is no letter for zero, hence the number - 1 in both the remainder and the division.
    // For 28, 27 % 26 = 1 gives "b" and 27 / 26 = 1 leaves 1, which gives "a", so the result is
    // "ab". For 26, 25 gives "z" and 25 / 26 = 0 ends the loop.
    for (; number > 0; number = (number - 1) / LettersInAlphabet) {
        const int letter = (number - 1) % LettersInAlphabet;
        // The last letter is found first, so each further one goes to the front.
        text.insert(text.begin(), static_cast<char16_t>((isUpper ? u'A' : u'a') + letter));
    }
    return Tsl::CUnicodeString(std::move(text));
}

Tsl::CUnicodeString BurmeseDigits(int number)
{
    // The shift below works only for digits, and a minus sign would turn into some other
    // character. Zero is accepted here, unlike in the writers that count from 1.
    if (number < 0) {
        return Decimal(number);
    }
    // Kept in a variable because the view in the loop refers to its characters, and a temporary
    // could be gone before the loop reads them.
    const Tsl::CUnicodeString decimal = Decimal(number);
    std::u16string text;
    for (const char16_t digit : std::u16string_view(decimal)) {
        text += static_cast<char16_t>(BurmeseZero + (digit - u'0'));
    }
    return Tsl::CUnicodeString(std::move(text));
}

// Depth first, an item before its sub-list.
bool FindItemIn(const ISimpleList& list, std::u16string_view name, int level, CSimpleListHelper::CFoundItem& found)
{
    for (const auto& item : list.GetItems()) {
        if (item->GetName() == name) {
            // Written only on a match, with the level of the list that holds the item, not that of
            // its sub-list.
            found = {item.Get(), &list, level};
            return true;
        }
        if (const ISimpleList* subList = item->GetSubList();
            subList != nullptr && FindItemIn(*subList, name, level + 1, found)) {
            return true;
        }
    }
    return false;
}

} // namespace

CSimpleListHelper::CSimpleListHelper() = default;
CSimpleListHelper::~CSimpleListHelper() = default;

Tsl::CUnicodeString CSimpleListHelper::CreateItemName()
{
    return Tsl::CUnicodeString(ItemNamePrefix) + std::u16string_view(Tsl::CGuid::Create().ToString());
}

void CSimpleListHelper::AttachLists(const IListCollection& collection)
{
    lists = &collection;
    // The edit count of the new collection may happen to equal the old one's, and Find would then
    // go on using an index of the wrong lists.
    index.reset();
}

Tsl::CUnicodeString CSimpleListHelper::GetLabel(std::u16string_view itemName) const
{
    if (lists == nullptr) {
        return {};
    }
    const std::optional<CFoundItem> found = Find(itemName);
    return found ? RenderLabel(*found->list, *found->item) : Tsl::CUnicodeString();
}

// Lists of another host tell nothing of their edits, and are walked for every name.
std::optional<CSimpleListHelper::CFoundItem> CSimpleListHelper::Find(std::u16string_view itemName) const
{
    const auto* collection = dynamic_cast<const CListCollection*>(lists.Get());
    if (collection == nullptr) {
        return FindItem(*lists, itemName);
    }
    // The index holds views of the names and plain pointers to the items, so it must not be read
    // once the lists have changed. When the count goes from 4 to 5, the next lookup builds the
    // index anew, and later ones reuse it until the count changes again.
    if (index == nullptr || indexedEdits != collection->GetEditCount()) {
        index = std::make_unique<CListItemIndex>(*lists);
        indexedEdits = collection->GetEditCount();
    }
    return index->Find(itemName);
}

std::optional<CSimpleListHelper::CFoundItem> CSimpleListHelper::FindItem(const IListCollection& lists,
                                                                         std::u16string_view itemName)
{
    CFoundItem found;
    for (const auto& list : lists.GetLists()) {
        if (FindItemIn(*list, itemName, 0, found)) {
            return found;
        }
    }
    return std::nullopt;
}

CListItemIndex::CListItemIndex(const IListCollection& lists)
{
    for (const auto& list : lists.GetLists()) {
        Add(*list, 0);
    }
}

// In the order of FindItem's walk, so that of several items of one name the first found is kept.
void CListItemIndex::Add(const ISimpleList& list, int level)
{
    for (const auto& item : list.GetItems()) {
        // emplace leaves an entry that is already there alone, where an assignment would keep the
        // last item of a name. The key is a view, so the item must outlive the index.
        items.emplace(item->GetName(), CSimpleListHelper::CFoundItem{item.Get(), &list, level});
        if (const ISimpleList* subList = item->GetSubList(); subList != nullptr) {
            Add(*subList, level + 1);
        }
    }
}

std::optional<CSimpleListHelper::CFoundItem> CListItemIndex::Find(std::u16string_view itemName) const
{
    const auto found = items.find(itemName);
    return found != items.end() ? std::optional(found->second) : std::nullopt;
}

Tsl::CUnicodeString CSimpleListHelper::FormatNumber(int number, ListNumbering numbering)
{
    switch (numbering) {
    case ListNumbering::UpperRoman:
        return Roman(number, true);
    case ListNumbering::LowerRoman:
        return Roman(number, false);
    case ListNumbering::UpperLetter:
        return Letters(number, true);
    case ListNumbering::LowerLetter:
        return Letters(number, false);
    case ListNumbering::JapaneseNumerals:
        return CjkNumber(number, JapaneseNumerals, CjkTen);
    case ListNumbering::ChineseNumerals:
        return CjkNumber(number, ChineseNumerals, CjkTen);
    case ListNumbering::ChineseFinancialNumerals:
        return CjkNumber(number, ChineseFinancialNumerals, CjkFinancialTen);
    case ListNumbering::Circled:
        // The circled numbers from 1 to 20 are consecutive characters, so 20 is 0x2460 + 19 =
        // 0x2473.
        return number >= 1 && number <= LastCircledNumber
                   ? Tsl::CUnicodeString(std::u16string(1, static_cast<char16_t>(FirstCircledNumber + number - 1)))
                   : Decimal(number);
    case ListNumbering::HebrewLetters:
        return FromTable(number, HebrewLetters);
    case ListNumbering::CyrillicLetters:
        return FromTable(number, CyrillicLetters);
    case ListNumbering::BurmeseDigits:
        return BurmeseDigits(number);
    // Also takes Bullet, None and Undescribed when a caller passes them directly; RenderLabel
    // returns before it would.
    default:
        return Decimal(number);
    }
}

Tsl::CUnicodeString CSimpleListHelper::RenderLabel(const ISimpleList& list, const IListItem& item)
{
    const ListNumbering numbering = list.GetNumbering();
    if (numbering == ListNumbering::Bullet) {
        // A bullet label leaves out prefixes, suffix and number path, and a bullet character of 0
        // gives an empty label.
        return list.GetBullet() != 0 ? Tsl::CUnicodeString(std::u16string(1, list.GetBullet())) : Tsl::CUnicodeString();
    }
    // Decided before the prefixes are joined, so that an item without numbers does not show a bare
    // prefix and suffix.
    if (numbering == ListNumbering::None || numbering == ListNumbering::Undescribed || item.GetNumberPath().empty()) {
        return {};
    }
    Tsl::CUnicodeString label = Tsl::CUnicodeString(list.GetPrefix()) + list.GetNumeratorPrefix();
    bool isFirst = true;
    // Every number of the path is written in this list's numbering, whatever the lists above it
    // use. Path 2, 1 in lower letters with prefix "(" and numerator suffix ")" gives "(b.a)".
    for (const int number : item.GetNumberPath()) {
        if (!isFirst) {
            label += LevelSeparator;
        }
        label += std::u16string_view(FormatNumber(number, numbering));
        isFirst = false;
    }
    return label + list.GetNumeratorSuffix();
}

} // namespace Host
