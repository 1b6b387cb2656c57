#pragma once

#include "tessil/Array.h"
#include "tessil/DynamicBitSet.h"
#include "tessil/PointerArray.h"
#include "tessil/UnicodeString.h"

#include <map>

namespace Lumora {

class CBriefLineAllocator;
class CRtHypothesesSeries;
class CRtHypothesis;

/// How a page number is written.
enum class PageNumberKind { Arabic = 0, UpperRoman = 1, LowerRoman = 2 };

/// The printed number of a page, as a member of a running-title series holds it.
struct CPageNumberRecord {
    static constexpr int NoValue = -1;

    CRtHypothesis* candidate = nullptr;
    /// The characters of the number in the candidate's text.
    int start = 0;
    int end = 0;
    /// NoValue when the text is no number.
    int value = NoValue;
    PageNumberKind kind = PageNumberKind::Arabic;
    /// Read from a number of a series with a single member: it counts only in step with numbers of other pages, or
    /// where it is bare.
    bool isLone = false;
    /// No letter or digit stands beside the number on its line of the candidate's text, or in its field between tabs.
    bool isBare = false;
    /// A word for page stands just before the number, as in "Page 12 of 30".
    bool isNamed = false;
};

/// By page position in the batch; a page may have a record in each of several series.
using CPageNumberMap = std::multimap<int, CPageNumberRecord>;

/// Reads the page numbers of a batch from the page-number parts of its running-title series: keeps the numbers that
/// run in step with the pages, fills the gaps of such runs, decides each page's record and marks the number in the
/// candidate's text. A series of one page, as a chapter's first page often has, gives the numbers that stand as words
/// in its text too, but only those that run in step with numbers of other pages, that it sets apart on a line or in a
/// field of their own, or that a word for page names. It splits series that mix numberings.
/// A page within the reach of a run that keeps no number of its own, lost or misread beyond mending, is given the
/// number that the run expects there, in its page structure. It borrows the batch, the series, to which it appends the
/// series it splits off, and the map it fills.
class CPageNumberFinder {
public:
    CPageNumberFinder(const CBriefLineAllocator& batch, Tsl::CPointerArray<CRtHypothesesSeries>& series,
                      CPageNumberMap& pageNumbers)
        : batch(batch), series(series), pageNumbers(pageNumbers)
    {
    }

    void Find();

    /// The number of member `member` in part `part` of the series' pattern.
    static CPageNumberRecord ReadNumber(const CRtHypothesesSeries& owner, int member, int part);
    /// The text of a value written in a kind.
    static Tsl::CUnicodeString ExpectedText(int value, PageNumberKind kind);

private:
    using CChain = Tsl::CArray<CPageNumberRecord>;

    const CBriefLineAllocator& batch;
    Tsl::CPointerArray<CRtHypothesesSeries>& series;
    CPageNumberMap& pageNumbers;
    CPageNumberMap allNumbers;
    Tsl::CArray<CChain> chains;
    /// The pages that a run reaches, with what it expects on them; the longest run first. It claims the pages
    /// [low, high) and reaches over [first, end), which holds them.
    struct CRunReach {
        int first = 0;
        int end = 0;
        int low = 0;
        int high = 0;
        int offset = 0;
        PageNumberKind kind = PageNumberKind::Arabic;
    };
    Tsl::CArray<CRunReach> reaches;
    struct CPageMember {
        int owner = 0;
        CRtHypothesis* member = nullptr;
    };
    /// The members of the series on each page of the batch, series by series, while the numbers are selected: a run
    /// looks for its expected number on every page that it reaches.
    Tsl::CArray<Tsl::CArray<CPageMember>> membersByPage;

    void CollectAllNumbers();
    void CollectLoneNumbers(CPageNumberMap& lone) const;
    static void CollectLoneRomanNumbers(CRtHypothesis& member, std::u16string_view text, CPageNumberMap& lone);
    static void CollectNamedRomanNumbers(CRtHypothesis& member, std::u16string_view text, CPageNumberMap& lone);
    void DropLoneChains();
    void BuildChains();
    void SplitByChains();
    void SelectPageNumbers();
    void IndexMembersByPage();
    void SelectFromChain(const CChain& chain, Tsl::CDynamicBitSet& claimed);
    void ClipReaches(const Tsl::CDynamicBitSet& claimed);
    bool FindExpectedText(int page, int value, PageNumberKind kind);
    void AdoptOwnRecord(int page, int value, PageNumberKind kind);
    void MarkPageNumbers() const;
    void NumberUnreadPages() const;
    void SplitAtNumberingChanges();
    Tsl::CArray<int> FindBreakPoints() const;

    bool HasRecord(int page) const { return pageNumbers.contains(page); }
};

} // namespace Lumora
