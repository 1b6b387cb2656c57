#include "runningtitles/series/PageNumberFinder.h"

#include "lists/markers/RomeNumberHelper.h"
#include "pagemodel/BriefLineAllocator.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/results/PagePrimaryStructure.h"
#include "runningtitles/hypotheses/RtHypothesis.h"
#include "runningtitles/hypotheses/RtKeywords.h"
#include "runningtitles/series/RtHypothesesSeries.h"
#include "tessil/Errors.h"
#include "textmodel/letters/CharacterPredicates.h"

#include <algorithm>
#include <set>

namespace Lumora {

namespace {

// One number alone may belong to anything that a series caught by chance; two in step with the pages make a numbering
// that may be carried on to the pages where no number was read. So does an Arabic number that a running title sets
// apart on a line or in a field of its own.
constexpr int MinRunToCarryOn = 2;

// Page numbers in Roman figures go no higher than X's, in one case throughout.
constexpr CRomeNumberHelper PageNumerals{RomeMode::Subtractive, RomeCase::Consistent, RomeLetter::X};

// A candidate's text ends each of its lines with a line feed and parts the fields of a line with tabs.
constexpr std::u16string_view FieldEnds = u"\t\n";

// Nothing but the number stands on its line of the running title, or between the tabs that part it from the title's
// other fields there, as a page number set apart at the title's side or stacked under it does.
bool IsBareNumber(std::u16string_view text, int start, int end)
{
    const auto partsFields = [](char16_t character) { return IsAmong(character, FieldEnds); };
    const auto before = std::find_if(std::make_reverse_iterator(text.begin() + start), text.rend(), partsFields);
    const auto after = std::find_if(text.begin() + end, text.end(), partsFields);
    const auto isWordy = [](char16_t character) { return IsLetterOrDigit(character); };
    return std::none_of(before.base(), text.begin() + start, isWordy) &&
           std::none_of(text.begin() + end, after, isWordy);
}

// The word just before the number, across spaces only, is a word for page: "Page 12", "page 3 of 30".
bool IsNamedByPageWord(std::u16string_view text, int start)
{
    auto wordEnd = static_cast<std::size_t>(start);
    while (wordEnd > 0 && text[wordEnd - 1] == u' ') {
        --wordEnd;
    }
    std::size_t wordStart = wordEnd;
    while (wordStart > 0 && IsLetter(text[wordStart - 1])) {
        --wordStart;
    }
    if (wordStart == wordEnd || wordEnd == static_cast<std::size_t>(start) ||
        (wordStart > 0 && IsLetterOrDigit(text[wordStart - 1]))) {
        return false;
    }
    Tsl::CUnicodeString word(text.substr(wordStart, wordEnd - wordStart));
    word.MakeLower();
    const auto pageWords = CRtKeywords::Get(RtKeywordList::Page);
    return std::find(pageWords.begin(), pageWords.end(), word.View()) != pageWords.end();
}

// The running title says of the number that it is the page's: by standing apart, or by the word before it.
bool IsSetApart(const CPageNumberRecord& record)
{
    return record.isBare || record.isNamed;
}

int PageOf(const CPageNumberRecord& record)
{
    return record.candidate->GetPage().GetPageIndex();
}

int OffsetOf(const CPageNumberRecord& record)
{
    return record.value - PageOf(record);
}

bool IsApart(std::u16string_view text, std::size_t start, std::size_t end)
{
    return (start == 0 || !IsLetterOrDigit(text[start - 1])) && (end == text.size() || !IsLetterOrDigit(text[end]));
}

// Neither a letter, a digit nor a point joined to a letter or digit touches the characters.
bool StandsAsWord(std::u16string_view text, int start, int end)
{
    const auto joins = [text](std::size_t at, std::size_t beyond) {
        return IsLetterOrDigit(text[at]) || (text[at] == u'.' && beyond < text.size() && IsLetterOrDigit(text[beyond]));
    };
    const auto first = static_cast<std::size_t>(start);
    const auto last = static_cast<std::size_t>(end);
    return (first == 0 || !joins(first - 1, first >= 2 ? first - 2 : text.size())) &&
           (last == text.size() || !joins(last, last + 1));
}

Tsl::CDynamicBitSet PagesOf(const CRtHypothesesSeries& owner, int last)
{
    Tsl::CDynamicBitSet pages;
    for (const int page : owner.GetPages()) {
        if (page <= last) {
            pages.Set(page);
        }
    }
    return pages;
}

} // namespace

CPageNumberRecord CPageNumberFinder::ReadNumber(const CRtHypothesesSeries& owner, int member, int part)
{
    const CRtPattern& pattern = owner.GetPattern();
    TSL_ASSERT(owner.GetMembers().IsValidIndex(member) && pattern.GetParts().IsValidIndex(part));
    const CRtPatternPart& found = pattern.GetParts()[part];
    TSL_ASSERT(found.ranges.Size() == owner.GetMemberCount());
    CPageNumberRecord record;
    record.candidate = owner.GetMembers()[member];
    record.start = found.ranges[member].start;
    record.end = found.ranges[member].end;
    const Tsl::CUnicodeString memberText = record.candidate->GetText();
    record.isBare = IsBareNumber(memberText, record.start, record.end);
    record.isNamed = IsNamedByPageWord(memberText, record.start);
    const Tsl::CUnicodeString text = pattern.GetPartText(member, part);
    if (const std::optional<int> decimal = Tsl::ParseInt(text)) {
        record.value = *decimal;
        record.kind = PageNumberKind::Arabic;
        return record;
    }
    TSL_ASSERT(!text.IsEmpty());
    if (const std::optional<CRomeNumber> roman = PageNumerals.ToNumber(text)) {
        record.value = roman->value;
        record.kind = roman->isCapital ? PageNumberKind::UpperRoman : PageNumberKind::LowerRoman;
        return record;
    }
    record.value = CPageNumberRecord::NoValue;
    record.kind = PageNumberKind::LowerRoman;
    return record;
}

Tsl::CUnicodeString CPageNumberFinder::ExpectedText(int value, PageNumberKind kind)
{
    switch (kind) {
    case PageNumberKind::Arabic:
        return Tsl::IntToString(value);
    case PageNumberKind::UpperRoman:
        return CRomeNumberHelper{RomeMode::Subtractive, RomeCase::Capital, RomeLetter::M}.ToRoman(value);
    case PageNumberKind::LowerRoman:
        return CRomeNumberHelper{RomeMode::Subtractive, RomeCase::Small, RomeLetter::M}.ToRoman(value);
    }
    TSL_ASSERT(false);
    return {};
}

void CPageNumberFinder::Find()
{
    CollectAllNumbers();
    BuildChains();
    SplitByChains();
    SelectPageNumbers();
    MarkPageNumbers();
    NumberUnreadPages();
    SplitAtNumberingChanges();
}

void CPageNumberFinder::CollectAllNumbers()
{
    pageNumbers.clear();
    allNumbers.clear();
    reaches.DeleteAll();
    for (const CRtHypothesesSeries* owner : series.Span()) {
        const auto& parts = owner->GetPattern().GetParts();
        for (int part = 0; part < parts.Size(); ++part) {
            if (parts[part].kind != RtPatternPartKind::PageNumber) {
                continue;
            }
            TSL_ASSERT(parts[part].ranges.Size() == owner->GetMemberCount());
            for (int member = 0; member < owner->GetMemberCount(); ++member) {
                if (!parts[part].ranges[member].IsEmpty()) {
                    const CPageNumberRecord record = ReadNumber(*owner, member, part);
                    allNumbers.insert({PageOf(record), record});
                }
            }
        }
    }
}

// A running title seen on one page gives its pattern no page-number part, since nothing varies; a number of it that
// stands as a word of its own may still be the page's. One joined to others by a point, as 10.6 is, numbers a
// section.
void CPageNumberFinder::CollectLoneNumbers(CPageNumberMap& lone) const
{
    for (const CRtHypothesesSeries* owner : series.Span()) {
        if (owner->GetMemberCount() != 1 || owner->GetPattern().CountParts(RtPatternPartKind::PageNumber) != 0) {
            continue;
        }
        const auto& parts = owner->GetPattern().GetParts();
        const Tsl::CUnicodeString text = owner->GetMembers()[0]->GetText();
        for (int part = 0; part < parts.Size(); ++part) {
            if (parts[part].kind != RtPatternPartKind::StaticNumber || parts[part].ranges[0].IsEmpty()) {
                continue;
            }
            CPageNumberRecord record = ReadNumber(*owner, 0, part);
            if (record.value != CPageNumberRecord::NoValue && StandsAsWord(text, record.start, record.end)) {
                record.isLone = true;
                lone.insert({PageOf(record), record});
            }
        }
        CollectLoneRomanNumbers(*owner->GetMembers()[0], text, lone);
        CollectNamedRomanNumbers(*owner->GetMembers()[0], text, lone);
    }
}

// Its pattern takes a Roman numeral for letters; one that fills a line or a field of the title, as the "iii" of
// "Contents", a tab and "iii" does, is the page's.
void CPageNumberFinder::CollectLoneRomanNumbers(CRtHypothesis& member, std::u16string_view text, CPageNumberMap& lone)
{
    std::size_t fieldStart = 0;
    while (fieldStart < text.size()) {
        const std::size_t fieldEnd = std::min(text.find_first_of(FieldEnds, fieldStart), text.size());
        const std::u16string_view field = text.substr(fieldStart, fieldEnd - fieldStart);
        const auto first = std::find_if(field.begin(), field.end(), IsLetterOrDigit);
        const auto last = std::find_if(field.rbegin(), field.rend(), IsLetterOrDigit).base();
        if (first < last) {
            const auto start = static_cast<std::size_t>(first - field.begin());
            const std::u16string_view word = field.substr(start, static_cast<std::size_t>(last - first));
            if (const std::optional<CRomeNumber> roman = PageNumerals.ToNumber(word)) {
                const int at = static_cast<int>(fieldStart + start);
                const PageNumberKind kind = roman->isCapital ? PageNumberKind::UpperRoman : PageNumberKind::LowerRoman;
                lone.insert({member.GetPage().GetPageIndex(),
                             {&member, at, at + static_cast<int>(word.size()), roman->value, kind, true, true}});
            }
        }
        fieldStart = fieldEnd + 1;
    }
}

// A Roman numeral that a word for page names, as the "iv" of "Page iv of 12", is the page's wherever it stands.
void CPageNumberFinder::CollectNamedRomanNumbers(CRtHypothesis& member, std::u16string_view text, CPageNumberMap& lone)
{
    std::size_t wordStart = 0;
    while (wordStart < text.size()) {
        wordStart = static_cast<std::size_t>(std::find_if(text.begin() + wordStart, text.end(), IsLetterOrDigit) -
                                             text.begin());
        const auto wordEnd = static_cast<std::size_t>(
            std::find_if_not(text.begin() + wordStart, text.end(), IsLetterOrDigit) - text.begin());
        const int start = static_cast<int>(wordStart);
        if (wordStart < wordEnd && IsNamedByPageWord(text, start)) {
            if (const std::optional<CRomeNumber> roman =
                    PageNumerals.ToNumber(text.substr(wordStart, wordEnd - wordStart))) {
                const PageNumberKind kind = roman->isCapital ? PageNumberKind::UpperRoman : PageNumberKind::LowerRoman;
                lone.insert({member.GetPage().GetPageIndex(),
                             {.candidate = &member,
                              .start = start,
                              .end = static_cast<int>(wordEnd),
                              .value = roman->value,
                              .kind = kind,
                              .isLone = true,
                              .isNamed = true}});
            }
        }
        wordStart = wordEnd;
    }
}

// Runs of numbers that keep their distance to the page position and their way of writing.
void CPageNumberFinder::BuildChains()
{
    chains.DeleteAll();
    CPageNumberMap numbers = allNumbers;
    CollectLoneNumbers(numbers);
    for (const auto& [page, record] : numbers) {
        if (record.value == CPageNumberRecord::NoValue) {
            continue;
        }
        int fitting = Tsl::NotFound;
        for (int index = chains.Size() - 1; index >= 0 && fitting == Tsl::NotFound; --index) {
            const CPageNumberRecord& last = chains[index].Last();
            if (last.kind == record.kind && OffsetOf(last) == OffsetOf(record)) {
                fitting = index;
            }
        }
        if (fitting == Tsl::NotFound) {
            chains.AddNew().Add(record);
        } else {
            chains[fitting].Add(record);
        }
    }
    DropLoneChains();
}

// A lone number alone, or with other lone numbers on too few pages, may be any number on a page, unless its running
// title sets it apart or calls it the page's.
void CPageNumberFinder::DropLoneChains()
{
    for (int index = chains.Size() - 1; index >= 0; --index) {
        const CChain& chain = chains[index];
        const bool isLone =
            std::all_of(chain.begin(), chain.end(), [](const CPageNumberRecord& record) { return record.isLone; });
        if (isLone && chain.Size() < MinRunToCarryOn && std::none_of(chain.begin(), chain.end(), IsSetApart)) {
            chains.DeleteAt(index);
        }
    }
}

void CPageNumberFinder::SplitByChains()
{
    for (const CChain& chain : chains) {
        // A lone number lies inside its own series, and a series of other pages is not cut up for its sake.
        Tsl::CDynamicBitSet covered;
        for (const CPageNumberRecord& record : chain) {
            if (!record.isLone) {
                covered.Set(PageOf(record));
            }
        }
        Tsl::CPointerArray<CRtHypothesesSeries> splitOff;
        for (CRtHypothesesSeries* owner : series.Span()) {
            if (!owner->GetPages().HasIntersection(covered) || owner->GetPages().IsSubsetOf(covered)) {
                continue;
            }
            Tsl::CDynamicBitSet taken = owner->GetPages();
            taken.IntersectWith(covered);
            owner->RecountMarked();
            splitOff.AddNew(*owner, taken);
        }
        while (!splitOff.IsEmpty()) {
            series.Add(splitOff.DetachAt(0));
        }
    }
}

void CPageNumberFinder::SelectPageNumbers()
{
    Tsl::CArray<int> order;
    for (int index = 0; index < chains.Size(); ++index) {
        order.Add(index);
    }
    std::stable_sort(order.begin(), order.end(),
                     [this](int first, int second) { return chains[first].Size() > chains[second].Size(); });
    IndexMembersByPage();
    Tsl::CDynamicBitSet claimed;
    for (const int index : order) {
        SelectFromChain(chains[index], claimed);
    }
    ClipReaches(claimed);
    membersByPage.DeleteAll();
}

void CPageNumberFinder::IndexMembersByPage()
{
    membersByPage.DeleteAll();
    membersByPage.SetSize(batch.GetPageCount());
    for (int owner = 0; owner < series.Size(); ++owner) {
        for (CRtHypothesis* member : series[owner]->GetMembers()) {
            const int page = member->GetPage().GetPageIndex();
            TSL_ASSERT(membersByPage.IsValidIndex(page));
            membersByPage[page].Add({owner, member});
        }
    }
}

void CPageNumberFinder::SelectFromChain(const CChain& chain, Tsl::CDynamicBitSet& claimed)
{
    int low = INT32_MAX;
    int high = INT32_MIN;
    std::set<int> replaced;
    for (const CPageNumberRecord& record : chain) {
        const int page = PageOf(record);
        if (claimed.Has(page)) {
            continue;
        }
        if (replaced.insert(page).second) {
            pageNumbers.erase(page);
        }
        pageNumbers.insert({page, record});
        low = std::min(low, page);
        high = std::max(high, page + 1);
    }
    if (low == INT32_MAX) {
        return;
    }
    const int offset = OffsetOf(chain.First());
    const PageNumberKind kind = chain.First().kind;
    int down = low;
    while (down > 0 && !claimed.Has(down - 1) && down - 1 + offset >= 1) {
        --down;
    }
    int up = high;
    while (up < batch.GetPageCount() && !claimed.Has(up)) {
        ++up;
    }
    for (int page = down; page < up; ++page) {
        if (!HasRecord(page) && FindExpectedText(page, page + offset, kind)) {
            low = std::min(low, page);
            high = std::max(high, page + 1);
        }
    }
    for (int page = low; page < high; ++page) {
        if (!HasRecord(page)) {
            AdoptOwnRecord(page, page + offset, kind);
        }
    }
    claimed.AddRange(low, high - low);
    // Front matter in Roman figures gives way to a body whose Arabic numbers start again from 1, so a Roman numeral
    // alone numbers only its own page.
    const bool isApartArabic = kind == PageNumberKind::Arabic && std::any_of(chain.begin(), chain.end(), IsSetApart);
    if (chain.Size() >= MinRunToCarryOn || isApartArabic) {
        reaches.Add({down, up, low, high, offset, kind});
    }
}

// A run's reach was measured before the shorter runs claimed their pages; it ends where the pages of another begin,
// so that a page lost inside a run takes that run's number and not a longer one's beyond it.
void CPageNumberFinder::ClipReaches(const Tsl::CDynamicBitSet& claimed)
{
    for (CRunReach& reach : reaches) {
        for (int page = reach.low - 1; page >= reach.first; --page) {
            if (claimed.Has(page)) {
                reach.first = page + 1;
                break;
            }
        }
        for (int page = reach.high; page < reach.end; ++page) {
            if (claimed.Has(page)) {
                reach.end = page;
                break;
            }
        }
    }
}

// The number as it would be written, standing apart in the text of a member on the page, in each series.
bool CPageNumberFinder::FindExpectedText(int page, int value, PageNumberKind kind)
{
    TSL_ASSERT(!HasRecord(page));
    const Tsl::CUnicodeString expected = ExpectedText(value, kind);
    if (expected.IsEmpty()) {
        return false;
    }
    // Each series gives the page its first member that shows the number.
    int foundOwner = -1;
    for (const auto& [owner, member] : membersByPage[page]) {
        if (owner == foundOwner) {
            continue;
        }
        const Tsl::CUnicodeString text = member->GetText();
        const std::u16string_view view = text;
        std::size_t at = view.find(expected.View());
        while (at != std::u16string_view::npos && !IsApart(view, at, at + expected.size())) {
            at = view.find(expected.View(), at + 1);
        }
        if (at != std::u16string_view::npos) {
            const int start = static_cast<int>(at);
            pageNumbers.insert({page, {member, start, start + expected.Length(), value, kind}});
            foundOwner = owner;
        }
    }
    return HasRecord(page);
}

// A misread number that ends as the expected one does is the expected one.
void CPageNumberFinder::AdoptOwnRecord(int page, int value, PageNumberKind kind)
{
    TSL_ASSERT(!HasRecord(page));
    if (allNumbers.count(page) != 1) {
        return;
    }
    CPageNumberRecord record = allNumbers.find(page)->second;
    if (record.value != CPageNumberRecord::NoValue) {
        const Tsl::CUnicodeString expected = ExpectedText(value, kind);
        const Tsl::CUnicodeString read = ExpectedText(record.value, kind);
        if (record.kind != kind || expected.IsEmpty() || read.IsEmpty() || expected.Last() != read.Last()) {
            return;
        }
    }
    record.value = value;
    record.kind = kind;
    pageNumbers.insert({page, record});
}

void CPageNumberFinder::MarkPageNumbers() const
{
    for (const auto& [page, record] : pageNumbers) {
        if (record.start != record.end) {
            TSL_ASSERT(record.end <= record.candidate->GetText().Length());
            record.candidate->MarkChars(record.start, record.end, CRtHypothesis::PageNumberMark);
        }
    }
}

// A recogniser often drops a number that stands alone at the foot of a page, and a chapter's first page may show
// none; such a page still has the number that the run around it expects, though no text holds it. Pages of earlier
// batches keep what was decided then.
void CPageNumberFinder::NumberUnreadPages() const
{
    for (int page = 0; page < batch.GetPageCount(); ++page) {
        const CBriefPage& unread = batch.GetPage(page);
        if (HasRecord(page) || !unread.IsBuiltFromLoadedPage() || unread.GetPrimaryStructure() == nullptr) {
            continue;
        }
        const auto reach = std::find_if(reaches.begin(), reaches.end(),
                                        [page](const CRunReach& run) { return run.first <= page && page < run.end; });
        if (reach != reaches.end()) {
            unread.GetPrimaryStructure()->SetPageNumber(page + reach->offset, static_cast<int>(reach->kind));
        }
    }
}

// Where one way of numbering gives way to another: as far back as the new numbering would start from one, but not
// before the last page of the old.
Tsl::CArray<int> CPageNumberFinder::FindBreakPoints() const
{
    Tsl::CArray<int> breaks;
    auto current = pageNumbers.begin();
    while (current != pageNumbers.end()) {
        const PageNumberKind kind = current->second.kind;
        auto next = current;
        int lastOfKind = current->first;
        while (next != pageNumbers.end() && next->second.kind == kind) {
            lastOfKind = next->first;
            ++next;
        }
        if (next == pageNumbers.end()) {
            break;
        }
        const int changed = next->first;
        const int start = changed - std::max(next->second.value, 1);
        breaks.Add(start >= lastOfKind ? start : lastOfKind);
        current = next;
    }
    return breaks;
}

void CPageNumberFinder::SplitAtNumberingChanges()
{
    const Tsl::CArray<int> breaks = FindBreakPoints();
    for (int index = 0; index < series.Size(); ++index) {
        CRtHypothesesSeries& owner = *series[index];
        int first = owner.GetPages().FindFirstElement();
        const int last = owner.GetPages().FindLastElement();
        const auto numbered = pageNumbers.lower_bound(first);
        if (first == Tsl::NotFound || numbered == pageNumbers.end() || numbered->first > last) {
            continue;
        }
        for (const int at : breaks) {
            if (at < first || at >= last) {
                continue;
            }
            owner.RecountMarked();
            series.AddNew(owner, PagesOf(owner, at));
            first = owner.GetPages().FindFirstElement();
        }
    }
}

} // namespace Lumora
