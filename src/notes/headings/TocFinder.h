#pragma once

#include "pagemodel/results/TocResults.h"
#include "tessil/Array.h"

#include <optional>
#include <utility>

namespace Lumora {

class CBriefLineAllocator;
class CBriefPage;
class CBriefPageElement;
class CBriefParagraph;
class CLumoraSection;

/// Finds the entries of tables of contents (a title, a tab, a page number) on the analysed pages of a batch and
/// links each to the heading that it names, anywhere in the document. An entry and its target share a label, which
/// the pages' storages keep, so that entries and headings of different batches still meet.
class CTocFinder {
public:
    explicit CTocFinder(CBriefLineAllocator& document) : document(document) {}

    void Find();

    /// Titles and heading texts compare with their blanks joined, trimmed and in upper case.
    static Tsl::CUnicodeString NormalizeTocText(std::u16string_view text);
    /// The title matches the text, alone or after the titles of the given lines before it.
    static bool IsTitleMatch(std::u16string_view title, std::u16string_view text,
                             std::span<const Tsl::CUnicodeString> prefixes);
    /// The shortest and the longest text that a title of this length may match; none when the first is larger.
    static std::pair<int, int> MatchingLengths(int titleLength);

private:
    struct CHypothesis;
    struct CLinks;
    class CAreasByLength;

    CBriefLineAllocator& document;
    Tsl::CArray<CTocItem> items;
    Tsl::CArray<CTocArea> areas;

    void CollectAreas();
    void FindItemsOnPage(const CBriefPage& page);
    void FindItemsInElements(std::span<const CBriefPageElement* const> elements);
    void AcceptItems(Tsl::CArray<CHypothesis>& hypotheses);
    void LinkItems();
    void LinkByLabel(CLinks& links) const;
    void LinkByTitle(CLinks& links) const;
    int FindTitleTarget(int itemIndex, int previousPage, std::span<const Tsl::CUnicodeString> unlabelled,
                        const CAreasByLength& areasByLength, CLinks& links) const;
    std::optional<int> DistanceTo(const CTocItem& item, const CTocArea& area, int previousPage) const;
    void LinkRemainingCandidates(CLinks& links) const;
    void ShareLabels(const CLinks& links);
    void StoreAndHandOver();
    int FindPageIndex(int pageId) const;
};

} // namespace Lumora
