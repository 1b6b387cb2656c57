/*
 * Classifies the marker entries of finder data by type and folds them into shares, agreements,
 * type sets and single finds. A question about types passes each entry it looks at through
 * GetMarkerParserType, which first tries a table indexed by name length and then a scan that
 * ignores case. Questions about texts and levels read the entry directly and turn it into a vote
 * for, against or neither, which AgreementOf combines. The only shared state is that table, built
 * on first use and then only read, so the functions can be called in any order.
 */
#include "lists/document/FinderDataQueries.h"

#include "tessil/Errors.h"
#include "tessil/UnicodeString.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace Lumora {

namespace {

using TextLayout::IListMarkerEntry;
using TextLayout::ISimpleListFinderData;

// The types whose names have one length, in the order listed, and two places in those names at which no two of them
// have the same pair of letters, so that a name is compared whole with one of them at most.
struct CNamesOfLength {
    std::vector<CParserTypeName> names;
    std::size_t first = 0;
    std::size_t second = 0;
    // Stays false for a length without such a pair of places, and the lookup then compares the
    // name with every one of that length.
    bool isTold = false;
};

// Both places must lie below the length of the names. With fewer than two names nothing can clash,
// so the first pair tried is accepted.
bool TellApart(const std::vector<CParserTypeName>& names, std::size_t first, std::size_t second)
{
    for (std::size_t one = 0; one < names.size(); ++one) {
        for (std::size_t other = one + 1; other < names.size(); ++other) {
            if (names[one].name[first] == names[other].name[first] &&
                names[one].name[second] == names[other].name[second]) {
                return false;
            }
        }
    }
    return true;
}

void FindPlacesThatTellApart(CNamesOfLength& bucket, std::size_t length)
{
    for (std::size_t first = 0; first < length && !bucket.isTold; ++first) {
        // Starting at `first` also tries one place alone. For the names abc and abd, places 0 and
        // 0, then 0 and 1, fail, and 0 and 2 succeed because c differs from d; `isTold` then ends
        // both loops.
        for (std::size_t second = first; second < length && !bucket.isTold; ++second) {
            if (TellApart(bucket.names, first, second)) {
                bucket.first = first;
                bucket.second = second;
                bucket.isTold = true;
            }
        }
    }
}

const std::vector<CNamesOfLength>& ParserTypesByLength()
{
    // A static local is initialised once, even when threads race for it, so the returned reference
    // stays valid and the search for places is not repeated.
    static const auto types = [] {
        std::vector<CNamesOfLength> byLength;
        for (const CParserTypeName& name : GetParserTypeNames()) {
            if (byLength.size() <= name.name.size()) {
                // The index is the length itself, hence the one extra: a first name of five
                // letters makes buckets 0 to 5.
                byLength.resize(name.name.size() + 1);
            }
            byLength[name.name.size()].names.push_back(name);
        }
        // Length 0 has no letter to look at, and FindExactName turns empty names away before they
        // reach its bucket.
        for (std::size_t length = 1; length < byLength.size(); ++length) {
            FindPlacesThatTellApart(byLength[length], length);
        }
        return byLength;
    }();
    return types;
}

// The type of exactly this name, or EP_Unknown.
TEnumerationParserType FindExactName(std::u16string_view parserName)
{
    const std::vector<CNamesOfLength>& byLength = ParserTypesByLength();
    if (parserName.empty() || parserName.size() >= byLength.size()) {
        return EP_Unknown;
    }
    // Every name in the bucket is as long as `parserName`, so the two places and the byte count
    // below stay within both strings.
    const CNamesOfLength& bucket = byLength[parserName.size()];
    for (const CParserTypeName& name : bucket.names) {
        if (bucket.isTold && (name.name[bucket.first] != parserName[bucket.first] ||
                              name.name[bucket.second] != parserName[bucket.second])) {
            continue;
        }
        // The bytes are compared at once; a comparison of the strings goes letter by letter.
        if (std::memcmp(name.name.data(), parserName.data(), parserName.size() * sizeof(char16_t)) == 0) {
            return name.type;
        }
        // No other name shares both letters, so once the one that does has failed the whole
        // comparison, the rest cannot match.
        if (bucket.isTold) {
            break;
        }
    }
    return EP_Unknown;
}

int MarkerCount(const ISimpleListFinderData* data)
{
    return data == nullptr ? 0 : data->GetMarkerCount();
}

const IListMarkerEntry& MarkerAt(const ISimpleListFinderData& data, int index)
{
    return data.GetMarker(index);
}

template<class Predicate>
float ShareOf(const ISimpleListFinderData* data, Predicate predicate)
{
    // Null and empty data both count 0 and leave here, before the division. Entries of unknown
    // type stay in the count: three matches among four entries give 0.75.
    const int count = MarkerCount(data);
    if (count == 0) {
        return 0;
    }
    int matching = 0;
    for (int index = 0; index < count; ++index) {
        matching += predicate(GetMarkerParserType(&MarkerAt(*data, index))) ? 1 : 0;
    }
    return static_cast<float>(matching) / static_cast<float>(count);
}

// `classify` answers 1 for an entry with the property, -1 for one with its opposite, and 0 for neither.
template<class Classify>
float AgreementOverEntries(const ISimpleListFinderData* data, Classify classify)
{
    const int count = MarkerCount(data);
    if (count == 0) {
        return 0;
    }
    int withProperty = 0;
    int withOpposite = 0;
    for (int index = 0; index < count; ++index) {
        const int answer = classify(MarkerAt(*data, index));
        withProperty += answer > 0 ? 1 : 0;
        withOpposite += answer < 0 ? 1 : 0;
    }
    // Entries that answered 0 still count in the denominator, so they weaken the result without
    // changing its sign: two for and one neither give 2/3.
    return AgreementOf(withProperty, withOpposite, count);
}

int FirstNumberClass(int component)
{
    // 1 is for and anything above it against; zero and negative numbers are neither.
    if (component == 1) {
        return 1;
    }
    return component > 1 ? -1 : 0;
}

} // namespace

std::u16string_view MarkerTextOf(const IListMarkerEntry& entry, MarkerText text)
{
    switch (text) {
    case MarkerText::Prefix:
        return entry.GetPrefix();
    case MarkerText::NumeratorPrefix:
        return entry.GetNumeratorPrefix();
    case MarkerText::NumeratorSuffix:
        return entry.GetNumeratorSuffix();
    case MarkerText::Bullet:
        return entry.GetBullet();
    }
    TSL_ASSERT(false);
    return {};
}

// Entries with the property count for it, entries with the opposite against it; a mixture says nothing.
float AgreementOf(int withProperty, int withOpposite, int denominator)
{
    // Three for and one against give 0, not a majority. One against and none for, out of four,
    // give -0.25. The denominator must not be zero, which AgreementOverEntries ensures by
    // returning early when there are no entries.
    if (withProperty != 0 && withOpposite != 0) {
        return 0;
    }
    if (withOpposite != 0) {
        return -static_cast<float>(withOpposite) / static_cast<float>(denominator);
    }
    return static_cast<float>(withProperty) / static_cast<float>(denominator);
}

TEnumerationParserType GetMarkerParserType(const IListMarkerEntry* entry)
{
    TSL_ASSERT(entry != nullptr);
    // The analyses ask this of the same entries again and again, and the names that they wrote are spelt as listed,
    // so the exact spelling is tried first. No two names differ only in case, so the answer is the same.
    const std::u16string_view parserName = entry->GetParserName();
    if (const TEnumerationParserType type = FindExactName(parserName); type != EP_Unknown) {
        return type;
    }
    // Reached by names in another case and by names of no type, which therefore cost both
    // searches.
    for (const CParserTypeName& name : GetParserTypeNames()) {
        if (Tsl::EqualsNoCase(name.name, parserName)) {
            return name.type;
        }
    }
    return EP_Unknown;
}

float ShareOfBulletMarkers(const ISimpleListFinderData* data)
{
    return ShareOf(data, [](TEnumerationParserType type) { return type == EP_Bullet; });
}

float ShareOfNumberMarkers(const ISimpleListFinderData* data)
{
    // Depends on the order of the enumeration: a type declared before EP_abc counts as a number,
    // so moving or inserting one there changes this share.
    return ShareOf(data, [](TEnumerationParserType type) { return type != EP_Unknown && type < EP_abc; });
}

float ShareOfChapterMarkers(const ISimpleListFinderData* data)
{
    return ShareOf(data, [](TEnumerationParserType type) { return IsChapterType(type); });
}

float MaxComponentCount(const ISimpleListFinderData* data)
{
    // Unlike the shares, this does not take null for empty; data that is present but has no
    // entries gives 0.
    TSL_ASSERT(data != nullptr);
    std::size_t most = 0;
    for (int index = 0; index < data->GetMarkerCount(); ++index) {
        most = std::max(most, MarkerAt(*data, index).GetComponents().size());
    }
    return static_cast<float>(most);
}

float MarkerTextAgreement(const ISimpleListFinderData* data, MarkerText text)
{
    // No entry answers neither here, so the result is exactly 1, -1 or 0.
    return AgreementOverEntries(
        data, [text](const IListMarkerEntry& entry) { return MarkerTextOf(entry, text).empty() ? -1 : 1; });
}

float LastComponentFirstNumber(const ISimpleListFinderData* data)
{
    return AgreementOverEntries(data, [](const IListMarkerEntry& entry) {
        const auto components = entry.GetComponents();
        return components.empty() ? 0 : FirstNumberClass(components.back());
    });
}

float PreLastComponentFirstNumber(const ISimpleListFinderData* data)
{
    return AgreementOverEntries(data, [](const IListMarkerEntry& entry) {
        const auto components = entry.GetComponents();
        // The size is unsigned, so it must be checked before 2 is taken from it. For the levels 2,
        // 1, 5 the 1 is judged.
        return components.size() < 2 ? 0 : FirstNumberClass(components[components.size() - 2]);
    });
}

float AllComponentsFirstNumber(const ISimpleListFinderData* data)
{
    return AgreementOverEntries(data, [](const IListMarkerEntry& entry) {
        const auto components = entry.GetComponents();
        // This test must come first, since one level above 1 outweighs any 1: the levels 1, 3
        // answer -1, while 1, 1 answer 1. Levels with neither, or no levels, answer 0.
        if (std::any_of(components.begin(), components.end(), [](int value) { return value > 1; })) {
            return -1;
        }
        return std::find(components.begin(), components.end(), 1) != components.end() ? 1 : 0;
    });
}

CParserTypeSet ParserTypesOf(const ISimpleListFinderData* data)
{
    CParserTypeSet types;
    for (int index = 0; index < MarkerCount(data); ++index) {
        const TEnumerationParserType type = GetMarkerParserType(&MarkerAt(*data, index));
        // Unknown names set no bit, so two lines whose markers are all unknown have no type in
        // common. Setting a bit beyond the set's size would throw, so types must not exceed
        // EP_ParserOne.
        if (type != EP_Unknown) {
            types.set(type);
        }
    }
    return types;
}

CParserTypeSet CommonParserTypes(const ISimpleListFinderData* first, const ISimpleListFinderData* second)
{
    TSL_ASSERT(first != nullptr && second != nullptr);
    return ParserTypesOf(first) & ParserTypesOf(second);
}

CParserTypeSet AllParserTypes(const ISimpleListFinderData* first, const ISimpleListFinderData* second)
{
    TSL_ASSERT(first != nullptr && second != nullptr);
    return ParserTypesOf(first) | ParserTypesOf(second);
}

const IListMarkerEntry* FindMarkerOfType(const ISimpleListFinderData* data, TEnumerationParserType type)
{
    TSL_ASSERT(data != nullptr);
    for (int index = 0; index < data->GetMarkerCount(); ++index) {
        const IListMarkerEntry& entry = MarkerAt(*data, index);
        // Asking for EP_Unknown finds the first entry whose name is not listed. The result points
        // at the data's own entry as GetMarker gave it, so the caller must not delete it.
        if (GetMarkerParserType(&entry) == type) {
            return &entry;
        }
    }
    return nullptr;
}

} // namespace Lumora
