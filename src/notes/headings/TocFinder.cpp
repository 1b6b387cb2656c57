#include "notes/headings/TocFinder.h"

#include "entry/document/PagePrivateStorage.h"
#include "lists/markers/RomeNumberHelper.h"
#include "pagemodel/BriefDaBlock.h"
#include "pagemodel/BriefLine.h"
#include "pagemodel/BriefLineAllocator.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/BriefPageElement.h"
#include "pagemodel/BriefParagraph.h"
#include "pagemodel/BriefText.h"
#include "pagemodel/results/DocumentResults.h"
#include "pagemodel/results/LumoraColumn.h"
#include "pagemodel/results/LumoraFrame.h"
#include "pagemodel/results/LumoraSection.h"
#include "pagemodel/results/PageElementPrimaryResults.h"
#include "pagemodel/results/PagePrimaryStructure.h"
#include "tessil/Errors.h"
#include "tessil/Guid.h"
#include "tessil/Map.h"
#include "util/TwoDimensionalArray.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdlib>
#include <optional>
#include <unordered_map>
#include <vector>

namespace Lumora {

namespace {

// An entry takes at most three lines, and its page number at most five characters.
constexpr int MaxEntryLines = 3;
constexpr int MaxPageNumberLength = 5;
constexpr int MaxTitleLength = 200;
// A tail of letters that page numbers are not made of, or with a per cent sign, is no page number.
constexpr int MaxTailScore = 1;
constexpr int ForeignLetterScore = 1;
constexpr int DisqualifyingScore = 2;
// Three entries make a table of contents; more than three lines of other text end it.
constexpr int MinRunEntries = 3;
constexpr int MaxRunGapLines = 3;
// A target further away than this from the last one, in pages, is a namesake.
constexpr int MaxLinkDistance = 11;
// Texts of lengths that differ by half the shorter, or sharing less than 4/5 of the shorter or 2/3 of the longer,
// are different titles.
constexpr int LengthDifferenceFactor = 2;
constexpr int ShorterShareNumerator = 4;
constexpr int ShorterShareDenominator = 5;
constexpr int LongerShareNumerator = 2;
constexpr int LongerShareDenominator = 3;

constexpr std::u16string_view PageNumberLetters = u"ivxlcdmIVXLCDMsoSO";
constexpr std::u16string_view DisqualifyingCharacters = u"%";
constexpr std::u16string_view BlankCharacters = u" \uFFFC\t\u2028\n";

bool IsIn(std::u16string_view set, char16_t character)
{
    return set.find(character) != std::u16string_view::npos;
}

// Characters are counted in so many classes by their low bits, which tell apart the capitals, digits and signs of
// the upper-cased texts that are compared.
constexpr int CharacterClassCount = 64;

// How many characters of each class a text holds.
using CClassCounts = std::array<int, CharacterClassCount>;

CClassCounts CountClasses(std::u16string_view text)
{
    CClassCounts counts{};
    for (const char16_t character : text) {
        ++counts[character % CharacterClassCount];
    }
    return counts;
}

// At least the length of the longest common subsequence of two texts: what they share of each class of characters.
// It costs a pass over the classes, where the subsequence costs the product of the lengths, and rules out most pairs
// of a long document's contents entries and headings.
int CommonSubsequenceBound(const CClassCounts& first, const CClassCounts& second)
{
    int shared = 0;
    for (int index = 0; index < CharacterClassCount; ++index) {
        shared += std::min(first[index], second[index]);
    }
    return shared;
}

// A text with the counts of its classes, made once for the many texts that it is compared with.
struct CCountedText {
    std::u16string_view text;
    CClassCounts counts;

    explicit CCountedText(std::u16string_view text) : text(text), counts(CountClasses(text)) {}
};

// Whether texts of these lengths differ little enough in length to be the same title.
bool AreLengthsClose(int first, int second)
{
    const int shorter = std::min(first, second);
    const int longer = std::max(first, second);
    return shorter > 0 && LengthDifferenceFactor * (longer - shorter) < shorter;
}

// The table is working space for the common subsequence.
bool IsTextMatch(const CCountedText& candidate, const CCountedText& text, CTwoDimensionalArray<int>& table)
{
    const int a = static_cast<int>(candidate.text.size());
    const int b = static_cast<int>(text.text.size());
    if (!AreLengthsClose(a, b)) {
        return false;
    }
    const int shorter = std::min(a, b);
    const int longer = std::max(a, b);
    const auto isEnough = [shorter, longer](int common) {
        return ShorterShareDenominator * common >= ShorterShareNumerator * shorter &&
               LongerShareDenominator * common >= LongerShareNumerator * longer;
    };
    // Equal texts share all of themselves; a long document repeats many titles.
    if (candidate.text == text.text) {
        return true;
    }
    return isEnough(CommonSubsequenceBound(candidate.counts, text.counts)) &&
           isEnough(table.MatchCost(candidate.text, text.text));
}

// The texts by which an entry may name its heading: its title, the title after each more of the unlabelled lines
// before it, and the titles that it holds up to a tab inside it. Made once for an entry, whatever the number of
// headings that it is compared with.
class CTitleForms {
public:
    CTitleForms(std::u16string_view title, std::span<const Tsl::CUnicodeString> prefixes,
                std::span<const Tsl::CUnicodeString> shorterTitles)
    {
        texts.Add(Tsl::CUnicodeString(title));
        Tsl::CUnicodeString extended(title);
        for (int p = static_cast<int>(prefixes.size()) - 1; p >= 0; --p) {
            extended = prefixes[p] + u" " + extended;
            texts.Add(extended);
        }
        texts.AddArray(shorterTitles);
        counted.reserve(texts.Size());
        for (const Tsl::CUnicodeString& text : texts) {
            counted.emplace_back(text);
        }
    }
    CTitleForms(const CTitleForms&) = delete;
    CTitleForms& operator=(const CTitleForms&) = delete;

    std::span<const Tsl::CUnicodeString> Texts() const { return texts.Span(); }

    bool Match(const CCountedText& text) const
    {
        return std::ranges::any_of(counted,
                                   [this, &text](const CCountedText& form) { return IsTextMatch(form, text, table); });
    }

private:
    Tsl::CArray<Tsl::CUnicodeString> texts;
    // Views of `texts`, whose buffers do not move once made.
    std::vector<CCountedText> counted;
    mutable CTwoDimensionalArray<int> table;
};

Tsl::CUnicodeString LabelWithNewId()
{
    return Tsl::CUnicodeString(TocLabelPrefix) + Tsl::CGuid::Create().ToString();
}

Tsl::CUnicodeString Trimmed(std::u16string_view text)
{
    Tsl::CUnicodeString trimmed(text);
    trimmed.Trim();
    return trimmed;
}

// The characters of the lines, each with the mark that ends it.
Tsl::CUnicodeString TextOfLines(std::span<const CBriefLine* const> lines)
{
    Tsl::CUnicodeString text;
    for (const CBriefLine* line : lines) {
        text += line->GetText().GetChars().View(line->GetFirstLetter(), line->GetSlotCount());
    }
    return text;
}

std::optional<int> ReadDecimal(std::u16string_view text)
{
    int value = 0;
    for (const char16_t character : text) {
        if (character < u'0' || character > u'9' || value > 99999) {
            return std::nullopt;
        }
        value = value * 10 + (character - u'0');
    }
    return value >= 1 ? std::optional(value) : std::nullopt;
}

struct CPageNumber {
    int value = CTocItem::NoPageNumber;
    TocPageNumberFormat format = TocPageNumberFormat::Decimal;
};

// What the text after the last tab says as a page number; nothing when it is no page number.
std::optional<CPageNumber> ReadPageNumber(std::u16string_view tail)
{
    if (tail.empty() || static_cast<int>(tail.size()) > MaxPageNumberLength) {
        return std::nullopt;
    }
    if (const std::optional<int> value = ReadDecimal(tail)) {
        return CPageNumber{*value, TocPageNumberFormat::Decimal};
    }
    if (const std::optional<CRomeNumber> roman = CRomeNumberHelper().ToNumber(tail)) {
        return CPageNumber{roman->value,
                           roman->isCapital ? TocPageNumberFormat::UpperRoman : TocPageNumberFormat::LowerRoman};
    }
    int score = 0;
    for (const char16_t character : tail) {
        score += IsIn(DisqualifyingCharacters, character) ? DisqualifyingScore
                 : IsIn(PageNumberLetters, character)     ? 0
                                                          : ForeignLetterScore;
    }
    return score <= MaxTailScore ? std::optional(CPageNumber{}) : std::nullopt;
}

// Where the dots of a leader were read partly as letters, the title before the page number holds a tab at the
// leader's start and those letters after it; the heading names only what stands before such a tab.
void CollectShorterTitles(std::u16string_view title, Tsl::CArray<Tsl::CUnicodeString>& shorter)
{
    for (std::size_t tab = title.rfind(u'\t'); tab != std::u16string_view::npos && tab > 0;
         tab = title.rfind(u'\t', tab - 1)) {
        const Tsl::CUnicodeString before = Trimmed(title.substr(0, tab));
        if (!before.IsEmpty()) {
            shorter.Add(CTocFinder::NormalizeTocText(before));
        }
    }
}

} // namespace

// One paragraph of a list of text elements, as it reads as a contents entry.
struct CTocFinder::CHypothesis {
    const CBriefParagraph* paragraph = nullptr;
    CTocItem item;
    bool isStrong = false;
    bool isEntry = false;

    void Analyze();
};

void CTocFinder::CHypothesis::Analyze()
{
    const int lineCount = paragraph->GetLineCount();
    if (lineCount > MaxEntryLines) {
        return;
    }
    const CBriefLine& last = paragraph->GetLine(lineCount - 1);
    const int paragraphStart = paragraph->GetLine(0).GetFirstLetter();
    const int length = last.GetFirstLetter() + last.GetLetterCount() - paragraphStart;
    const std::u16string_view chars = paragraph->GetText().GetChars().View(paragraphStart, length);
    Tsl::CArray<CBriefTab> tabs;
    last.CollectTabs(tabs);
    if (tabs.IsEmpty()) {
        // An entry's title may begin in the short paragraph before it, which then lends it its text.
        item.title = isStrong ? Tsl::CUnicodeString() : NormalizeTocText(chars);
        return;
    }
    const int tab = last.GetFirstLetter() - paragraphStart + tabs.Last().offsetInLine;
    TSL_ASSERT(tab >= 0 && tab < length && chars[tab] == u'\t');
    const std::optional<CPageNumber> number = ReadPageNumber(Trimmed(chars.substr(tab + 1)));
    if (!number) {
        item.title = NormalizeTocText(chars);
        return;
    }
    item.pageNumber = number->value;
    item.pageNumberFormat = number->format;
    item.pageNumberStart = tab + 1;
    item.pageNumberEnd = length;
    const Tsl::CUnicodeString title = Trimmed(chars.substr(0, tab));
    if (title.Length() >= 1 && title.Length() <= MaxTitleLength) {
        item.title = NormalizeTocText(title);
        isEntry = true;
        CollectShorterTitles(chars.substr(0, tab), item.shorterTitles);
    }
}

// Which item is linked to which area, both ways, and the candidates that the first pass found for each item.
struct CTocFinder::CLinks {
    Tsl::CArray<int> areaOfItem;
    Tsl::CArray<int> itemOfArea;
    Tsl::CArray<Tsl::CArray<int>> candidates;

    void Link(int item, int area)
    {
        areaOfItem[item] = area;
        itemOfArea[area] = item;
    }
};

// The areas by their texts, and the texts by their lengths: an entry is compared only with the texts whose length
// one of its texts may match, which in a long document are few of them, and with each text once, however many
// headings read the same. An entry of an earlier batch may link only to an area of this one, so it looks only among
// those.
class CTocFinder::CAreasByLength {
public:
    explicit CAreasByLength(std::span<const CTocArea> areas)
    {
        std::unordered_map<std::u16string_view, int> textIndexes;
        for (int a = 0; a < std::ssize(areas); ++a) {
            const std::u16string_view text = areas[a].text.View();
            const auto [place, isNew] = textIndexes.try_emplace(text, static_cast<int>(texts.size()));
            if (isNew) {
                texts.emplace_back(text);
                areasOfText.emplace_back();
                currentAreasOfText.emplace_back();
                lengths.emplace_back(static_cast<int>(text.size()), place->second);
            }
            areasOfText[place->second].push_back(a);
            if (areas[a].IsCurrent()) {
                if (currentAreasOfText[place->second].empty()) {
                    currentLengths.emplace_back(static_cast<int>(text.size()), place->second);
                }
                currentAreasOfText[place->second].push_back(a);
            }
        }
        std::ranges::sort(lengths);
        std::ranges::sort(currentLengths);
    }

    /// The areas whose texts fit one of the texts by length and pass the test, in the order of the areas; of this
    /// batch's areas only, or of all.
    template<class Test>
    std::vector<int> FindFitting(std::span<const Tsl::CUnicodeString> forms, bool onlyCurrent, Test passes) const
    {
        const std::vector<std::pair<int, int>>& among = onlyCurrent ? currentLengths : lengths;
        std::vector<int> fitting;
        for (const Tsl::CUnicodeString& form : forms) {
            const auto [shortest, longest] = MatchingLengths(form.Length());
            for (auto entry = std::ranges::lower_bound(among, std::pair(shortest, 0));
                 entry != among.end() && entry->first <= longest; ++entry) {
                fitting.push_back(entry->second);
            }
        }
        std::ranges::sort(fitting);
        fitting.erase(std::unique(fitting.begin(), fitting.end()), fitting.end());
        std::vector<int> found;
        for (const int text : fitting) {
            if (passes(texts[text])) {
                const std::vector<int>& areas = onlyCurrent ? currentAreasOfText[text] : areasOfText[text];
                found.insert(found.end(), areas.begin(), areas.end());
            }
        }
        std::ranges::sort(found);
        return found;
    }

private:
    // The different texts of the areas, and the areas that read each of them, of all and of this batch's.
    std::vector<CCountedText> texts;
    std::vector<std::vector<int>> areasOfText;
    std::vector<std::vector<int>> currentAreasOfText;
    // The length of a text, and the text: of all texts, and of those that an area of this batch reads.
    std::vector<std::pair<int, int>> lengths;
    std::vector<std::pair<int, int>> currentLengths;
};

void CTocFinder::Find()
{
    CollectAreas();
    for (const CBriefPage* page : document.GetPages()) {
        if (page->IsBuiltFromLoadedPage()) {
            FindItemsOnPage(*page);
        } else {
            items.AddArray(document.GetPageStorage(page->GetPageIndex()).toc.GetItems().Span());
        }
    }
    LinkItems();
    StoreAndHandOver();
}

void CTocFinder::CollectAreas()
{
    for (const CHeadingResult* heading : document.GetDocumentResults().GetHeadingResults()) {
        if (heading->isNumerator || heading->lines.IsEmpty()) {
            continue;
        }
        CTocArea& area = areas.AddNew();
        area.lines.AddArray(std::span<const CBriefLine* const>(heading->lines.data(), heading->lines.size()));
        area.text = NormalizeTocText(TextOfLines(area.lines));
        area.level = heading->level;
        area.label = LabelWithNewId();
        area.pageId = heading->lines[0]->GetText().GetPage().GetPageValue();
    }
    for (const CBriefPage* page : document.GetPages()) {
        if (!page->IsBuiltFromLoadedPage()) {
            areas.AddArray(document.GetPageStorage(page->GetPageIndex()).toc.GetAreas().Span());
        }
    }
}

void CTocFinder::FindItemsOnPage(const CBriefPage& page)
{
    const CPagePrimaryStructure* structure = page.GetPrimaryStructure();
    TSL_ASSERT(structure != nullptr);
    for (const CLumoraSection* section : structure->GetSections()) {
        Tsl::CArray<const CBriefPageElement*> columnElements;
        for (const CLumoraColumn* column : section->GetColumns()) {
            for (const CBriefPageElement* element : column->GetElements()) {
                columnElements.Add(element);
            }
        }
        FindItemsInElements(columnElements);
        for (const CLumoraFrame* frame : section->GetFrames()) {
            for (const CPageElementPrimaryResult* binding : frame->GetBindings()) {
                const CBriefPageElement* element = &binding->GetElement();
                FindItemsInElements({&element, 1});
            }
        }
    }
}

void CTocFinder::FindItemsInElements(std::span<const CBriefPageElement* const> elements)
{
    Tsl::CArray<CHypothesis> hypotheses;
    for (const CBriefPageElement* element : elements) {
        // Pictures, tables and barcodes hold no entries of their own.
        if (element->GetType() != TextLayout::PageElementType::Text) {
            continue;
        }
        const CBriefText* text = element->GetText();
        TSL_ASSERT(text != nullptr);
        const DocumentProcessing::TextPurposes possible = element->GetBlock().GetPossiblePurposes();
        const bool isStrong =
            element->GetBlock().GetCertainPurposes().Has(DocumentProcessing::TextPurpose::ContentsEntry);
        if (!text->GetImageToText().IsIdentity() ||
            (!possible.Has(DocumentProcessing::TextPurpose::ContentsEntry) && !isStrong)) {
            continue;
        }
        for (const CBriefParagraph* paragraph : text->GetParagraphs()) {
            TSL_ASSERT(paragraph->GetLineCount() >= 1);
            const CBriefLine& last = paragraph->GetLine(paragraph->GetLineCount() - 1);
            if (paragraph->GetCharCount() - (last.Has(BriefLineFlag::EndsWithMark) ? 1 : 0) == 0) {
                continue;
            }
            CHypothesis& hypothesis = hypotheses.AddNew();
            hypothesis.paragraph = paragraph;
            hypothesis.item.pageId = text->GetPage().GetPageValue();
            hypothesis.item.firstLine = &paragraph->GetLine(0);
            hypothesis.item.lineCount = paragraph->GetLineCount();
            hypothesis.isStrong = isStrong;
            hypothesis.isEntry = isStrong;
            hypothesis.Analyze();
        }
    }
    AcceptItems(hypotheses);
}

// A run of entries, with at most three lines of other text between two of them, is a table of contents when it has
// three entries or stands in a block that the host marked as contents.
void CTocFinder::AcceptItems(Tsl::CArray<CHypothesis>& hypotheses)
{
    int start = 0;
    while (start < hypotheses.Size()) {
        while (start < hypotheses.Size() && !hypotheses[start].isEntry) {
            ++start;
        }
        if (start == hypotheses.Size()) {
            return;
        }
        int last = start;
        int entries = 0;
        int weight = 0;
        bool isStrong = false;
        int scan = start;
        for (; scan < hypotheses.Size(); ++scan) {
            const CHypothesis& hypothesis = hypotheses[scan];
            isStrong = isStrong || hypothesis.isStrong;
            if (hypothesis.isEntry) {
                weight = 0;
                last = scan;
                ++entries;
                continue;
            }
            weight += hypothesis.paragraph->GetLineCount();
            if (weight > MaxRunGapLines) {
                break;
            }
        }
        if (entries >= MinRunEntries || isStrong) {
            for (int i = start; i <= last; ++i) {
                items.Add(hypotheses[i].item);
                CTocItem& item = items.Last();
                if (hypotheses[i].isEntry) {
                    item.label = LabelWithNewId();
                }
            }
        }
        start = last + 1;
    }
}

void CTocFinder::LinkItems()
{
    CLinks links;
    links.areaOfItem = Tsl::CArray<int>(items.Size(), -1);
    links.itemOfArea = Tsl::CArray<int>(areas.Size(), -1);
    links.candidates.SetSize(items.Size());
    LinkByLabel(links);
    if (document.GetPageCount() > 0) {
        LinkByTitle(links);
    }
    ShareLabels(links);
}

void CTocFinder::LinkByLabel(CLinks& links) const
{
    // Every batch reads back the records of the whole document, so the labels are found through an index.
    Tsl::CMap<Tsl::CUnicodeString, int> restoredItems;
    for (int i = 0; i < items.Size(); ++i) {
        if (!items[i].IsCurrent() && !items[i].label.IsEmpty()) {
            TSL_ASSERT(restoredItems.Find(items[i].label) == nullptr);
            restoredItems.Add(items[i].label, i);
        }
    }
    Tsl::CMap<Tsl::CUnicodeString, int> restoredAreas;
    for (int a = 0; a < areas.Size(); ++a) {
        if (!areas[a].IsCurrent()) {
            TSL_ASSERT(!areas[a].label.IsEmpty());
            TSL_ASSERT(restoredAreas.Find(areas[a].label) == nullptr);
            restoredAreas.Add(areas[a].label, a);
        }
    }
    for (int i = 0; i < items.Size(); ++i) {
        if (items[i].IsCurrent() || items[i].label.IsEmpty()) {
            continue;
        }
        if (const int* area = restoredAreas.Find(items[i].label)) {
            links.Link(i, *area);
        }
    }
}

// The areas that the item may name, and of those the nearest to the last target, where any distance is known.
int CTocFinder::FindTitleTarget(int itemIndex, int previousPage, std::span<const Tsl::CUnicodeString> unlabelled,
                                const CAreasByLength& areasByLength, CLinks& links) const
{
    const CTocItem& item = items[itemIndex];
    const CTitleForms forms(item.title, unlabelled, item.shorterTitles.Span());
    int best = -1;
    int bestDistance = 0;
    const auto matches = [&forms](const CCountedText& text) { return forms.Match(text); };
    for (const int a : areasByLength.FindFitting(forms.Texts(), !item.IsCurrent(), matches)) {
        const CTocArea& area = areas[a];
        if (links.itemOfArea[a] >= 0) {
            continue;
        }
        links.candidates[itemIndex].Add(a);
        const std::optional<int> distance = DistanceTo(item, area, previousPage);
        if (distance && (best < 0 || *distance < bestDistance)) {
            best = a;
            bestDistance = *distance;
        }
    }
    if (best >= 0) {
        return bestDistance < MaxLinkDistance ? best : -1;
    }
    // Without any distance, only a single candidate is sure enough.
    return links.candidates[itemIndex].Size() == 1 ? links.candidates[itemIndex][0] : -1;
}

// In pages from the last target, or between the printed numbers where the page's running titles read its own in the
// entry's kind of numbering. A page whose number was not read has only its place, which says nothing of the number
// printed in the entry: the document may begin inside a book, or count its front matter apart.
std::optional<int> CTocFinder::DistanceTo(const CTocItem& item, const CTocArea& area, int previousPage) const
{
    const int page = FindPageIndex(area.pageId);
    std::optional<int> distance;
    if (page >= 0 && previousPage >= 0) {
        distance = std::abs(page - previousPage);
    }
    const CPagePrimaryStructure* structure = page >= 0 ? document.GetPage(page).GetPrimaryStructure() : nullptr;
    if (structure != nullptr && structure->IsPageNumberFound() && item.pageNumber != CTocItem::NoPageNumber &&
        structure->GetNumberingKind() == static_cast<int>(item.pageNumberFormat)) {
        const int byNumber = std::abs(structure->GetPageNumber() - item.pageNumber);
        distance = distance ? std::min(*distance, byNumber) : byNumber;
    }
    return distance;
}

void CTocFinder::LinkByTitle(CLinks& links) const
{
    const CAreasByLength areasByLength(areas.Span());
    int previousPage = 0;
    Tsl::CArray<Tsl::CUnicodeString> unlabelled;
    for (int i = 0; i < items.Size(); ++i) {
        if (items[i].label.IsEmpty()) {
            unlabelled.Add(items[i].title);
            continue;
        }
        if (links.areaOfItem[i] < 0) {
            const int area = FindTitleTarget(i, previousPage, unlabelled, areasByLength, links);
            if (area >= 0) {
                links.Link(i, area);
            }
        }
        if (links.areaOfItem[i] >= 0) {
            previousPage = FindPageIndex(areas[links.areaOfItem[i]].pageId);
        }
        unlabelled.DeleteAll();
    }
    LinkRemainingCandidates(links);
}

// Entries that lost their nearest target to another entry take the first of their other candidates still free.
void CTocFinder::LinkRemainingCandidates(CLinks& links) const
{
    for (int i = 0; i < items.Size(); ++i) {
        if (items[i].label.IsEmpty() || links.areaOfItem[i] >= 0) {
            continue;
        }
        for (const int a : links.candidates[i]) {
            if (links.itemOfArea[a] < 0 && (items[i].IsCurrent() || areas[a].IsCurrent())) {
                links.Link(i, a);
                break;
            }
        }
    }
}

void CTocFinder::ShareLabels(const CLinks& links)
{
    for (int i = 0; i < items.Size(); ++i) {
        const int a = links.areaOfItem[i];
        if (a < 0) {
            continue;
        }
        if (items[i].IsCurrent()) {
            items[i].label = areas[a].label;
        } else if (!areas[a].IsCurrent()) {
            TSL_ASSERT(items[i].label == areas[a].label);
        } else {
            areas[a].label = items[i].label;
        }
    }
}

void CTocFinder::StoreAndHandOver()
{
    // The records of each page of the batch, found by the page's id in one pass over those of the whole document.
    std::unordered_map<int, int> slotOfPage;
    for (const CBriefPage* page : document.GetPages()) {
        if (page->IsBuiltFromLoadedPage()) {
            slotOfPage.try_emplace(page->GetPageValue(), static_cast<int>(slotOfPage.size()));
        }
    }
    std::vector<Tsl::CArray<CTocItem>> pageItems(slotOfPage.size());
    for (const CTocItem& item : items) {
        if (const auto slot = slotOfPage.find(item.pageId); slot != slotOfPage.end()) {
            pageItems[slot->second].Add(item);
            pageItems[slot->second].Last().ClearTransient();
        }
    }
    std::vector<Tsl::CArray<CTocArea>> pageAreas(slotOfPage.size());
    for (const CTocArea& area : areas) {
        if (const auto slot = slotOfPage.find(area.pageId); slot != slotOfPage.end()) {
            pageAreas[slot->second].Add(area);
            pageAreas[slot->second].Last().lines.DeleteAll();
        }
    }
    for (const CBriefPage* page : document.GetPages()) {
        if (page->IsBuiltFromLoadedPage()) {
            const int slot = slotOfPage.at(page->GetPageValue());
            CStoredTocRecords& stored = document.GetPageStorage(page->GetPageIndex()).toc;
            stored.SetItems(pageItems[slot]);
            stored.SetAreas(pageAreas[slot]);
        }
    }
    // The write-out marks only the entries and targets of this batch's pages; those of other batches stay in their
    // pages' storage.
    CTocResults& results = document.GetDocumentResults().GetTocResults();
    for (const CTocItem& item : items) {
        if (item.IsCurrent()) {
            results.items.Add(item);
        }
    }
    for (const CTocArea& area : areas) {
        if (area.IsCurrent()) {
            results.areas.Add(area);
        }
    }
}

int CTocFinder::FindPageIndex(int pageId) const
{
    const CBriefPage* page = document.FindBriefPage(pageId);
    return page != nullptr ? page->GetPageIndex() : -1;
}

Tsl::CUnicodeString CTocFinder::NormalizeTocText(std::u16string_view text)
{
    Tsl::CUnicodeString normalized;
    bool isInBlank = false;
    for (const char16_t character : text) {
        if (IsIn(BlankCharacters, character)) {
            if (!isInBlank) {
                normalized += u' ';
            }
            isInBlank = true;
        } else {
            normalized += character;
            isInBlank = false;
        }
    }
    normalized.Trim();
    normalized.MakeUpper();
    return normalized;
}

std::pair<int, int> CTocFinder::MatchingLengths(int titleLength)
{
    // The bounds of AreLengthsClose: a shorter text keeps more than F / (F + 1) of the title's length, a longer one
    // stays below (F + 1) / F of it.
    const int shortest = LengthDifferenceFactor * titleLength / (LengthDifferenceFactor + 1) + 1;
    const int longest = ((LengthDifferenceFactor + 1) * titleLength - 1) / LengthDifferenceFactor;
    return {shortest, longest};
}

bool CTocFinder::IsTitleMatch(std::u16string_view title, std::u16string_view text,
                              std::span<const Tsl::CUnicodeString> prefixes)
{
    return CTitleForms(title, prefixes, {}).Match(CCountedText(text));
}

} // namespace Lumora
