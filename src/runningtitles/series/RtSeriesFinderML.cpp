#include "runningtitles/series/RtSeriesFinderML.h"

#include "pagemodel/BriefLineAllocator.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/BriefText.h"
#include "runningtitles/features/RtDocumentInfo.h"
#include "runningtitles/features/RtSeriesFeatures.h"
#include "runningtitles/hypotheses/RtHypothesis.h"
#include "runningtitles/series/LostRtFinder.h"
#include "runningtitles/series/RtHypothesesSeries.h"
#include "runningtitles/series/RtHypothesesSeriesFinder.h"
#include "runningtitles/series/RtPatternsManager.h"
#include "tessil/Errors.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace Lumora {

namespace {

// Two members claim the same place when their overlap exceeds this share of the smaller one.
constexpr int ConflictAreaDivisor = 10;
// Series whose sizes differ by more than this share of the larger one are judged by size alone.
constexpr int ConflictCountDivisor = 10;
// A page whose first text has more than this many times the lines of a member has a body beside the member.
constexpr int BodyLineFactor = 2;

int PageOf(const CRtHypothesis& hypothesis)
{
    return hypothesis.GetPage().GetPageIndex();
}

bool HasPictureWidth(const Tsl::CRect& rect)
{
    return rect.Width() > 0;
}

// The larger of the two horizontal gaps; rectangles without width are taken to touch.
int HorizontalGap(const Tsl::CRect& first, const Tsl::CRect& second)
{
    if (!HasPictureWidth(first) || !HasPictureWidth(second)) {
        return 0;
    }
    return std::max(second.left - first.right, first.left - second.right);
}

// A member stands beside a body when its page holds more than the member: more texts than it has units, or a first
// text much longer than the member.
bool HasBodyBeside(const CRtHypothesis& member)
{
    const std::span<CBriefText* const> texts = member.GetPage().GetTexts();
    if (texts.empty()) {
        return false;
    }
    return std::ssize(texts) > member.GetUnits().Size() ||
           texts[0]->GetLineCount() > BodyLineFactor * member.GetLineTexts().Size();
}

// Of two members of different sides, the one that lies in the other's half of the page gives way.
bool DropsSecondBySide(const CRtHypothesis& first, const Tsl::CRect& overlap)
{
    const int centre = (overlap.top + overlap.bottom) / 2;
    const int half = first.GetPage().GetPageRect().Height() / 2;
    return first.IsHeader() ? centre < half : centre > half;
}

// The series seeded from running titles of one host text hold equal patterns until they take a member, and so give
// one verdict on each text and letter size until then.
class CHostTextVerdicts {
public:
    explicit CHostTextVerdicts(std::span<CRtHypothesesSeries* const> series) : hostTextOf(series.size(), NoHostText)
    {
        std::map<std::u16string, int> hostTexts;
        for (std::size_t index = 0; index < series.size(); ++index) {
            const CRtPattern& pattern = series[index]->GetPattern();
            if (series[index]->GetMembers().IsEmpty() && pattern.IsFromHostText()) {
                const int next = static_cast<int>(hostTexts.size());
                hostTextOf[index] = hostTexts.try_emplace(pattern.HostTextKey(), next).first->second;
            }
        }
    }

    bool FitsText(CRtHypothesesSeries& series, int index, const CRtHypothesis& hypothesis,
                  const std::pair<std::u16string, int>& text)
    {
        if (hostTextOf[index] == NoHostText || !series.GetMembers().IsEmpty()) {
            return series.FitsText(hypothesis, RtSeriesMode::Strict);
        }
        const auto [verdict, isNew] = verdicts.try_emplace({hostTextOf[index], text.first, text.second}, false);
        if (isNew) {
            verdict->second = series.FitsText(hypothesis, RtSeriesMode::Strict);
        }
        return verdict->second;
    }

private:
    static constexpr int NoHostText = -1;
    // By series: the number of its host text among the distinct ones.
    std::vector<int> hostTextOf;
    std::map<std::tuple<int, std::u16string, int>, bool> verdicts;
};

} // namespace

CRtSeriesFinderML::CRtSeriesFinderML(CBriefLineAllocator& batch, CRtDocumentInfo& documentInfo,
                                     Tsl::CArray<CRtHypothesis*>& hypotheses,
                                     Tsl::CPointerArray<CRtHypothesesSeries>& series)
    : batch(batch), documentInfo(documentInfo), hypotheses(hypotheses), series(series)
{
}

void CRtSeriesFinderML::Find()
{
    CRtDocumentInfo::SortHypotheses(hypotheses.Span());
    AddHostSeries();
    TakeIntoHostSeries();
    documentInfo.SetHypotheses(hypotheses.Span());
    RunPass(false, static_cast<int>(RtContentType::Text));
    RunPass(false, static_cast<int>(RtContentType::Picture));
    // The second pass judges every seed again against the series of the first, whose members stand in the
    // document info for the features; only the host's series are kept.
    documentInfo.SetHypotheses(used);
    KeepHostSeriesOnly();
    RunPass(true, static_cast<int>(RtContentType::Text));
    RunPass(true, static_cast<int>(RtContentType::Picture));
    CLostRtFinder lost(batch, series, hypotheses.Span(), used);
    lost.FindGroups();
    lost.Find();
    DeleteSeriesWithoutBody();
    RemoveConflicts();
    CollectUsed();
    SortSeries(series);
}

void CRtSeriesFinderML::SortSeries(Tsl::CPointerArray<CRtHypothesesSeries>& series)
{
    std::sort(series.begin(), series.end(), [](const CRtHypothesesSeries* first, const CRtHypothesesSeries* second) {
        const int firstPage = first->GetPages().FindFirstElement();
        const int secondPage = second->GetPages().FindFirstElement();
        return std::tuple(firstPage, !first->IsHeader()) < std::tuple(secondPage, !second->IsHeader());
    });
}

void CRtSeriesFinderML::AddHostSeries()
{
    CRtHypothesesSeriesFinder(batch, series, {}).SeedFromHost();
}

// Every hypothesis of the batch meets the series of every running title that the earlier batches wrote, and most of
// those refuse it by its text. Running titles repeat their texts from page to page, and a series' pattern changes
// only when it takes a member, so a text that a series refused at one letter size it refuses again until then. The
// earlier batches also write many running titles of one text, and the series seeded from them judge a text alike
// until they take a member.
void CRtSeriesFinderML::TakeIntoHostSeries()
{
    std::vector<std::set<std::pair<std::u16string, int>>> refusedTexts(series.Size());
    CHostTextVerdicts hostVerdicts(series.Span());
    for (CRtHypothesis* hypothesis : hypotheses) {
        // The text and letter size of the hypothesis, made once for all the series that let its text decide.
        std::optional<std::pair<std::u16string, int>> text;
        for (int index = 0; index < series.Size(); ++index) {
            CRtHypothesesSeries& one = *series[index];
            const RtSeriesPlaceFit fit = one.FitsPlace(*hypothesis, RtSeriesMode::Strict);
            if (fit == RtSeriesPlaceFit::Refused) {
                continue;
            }
            if (fit == RtSeriesPlaceFit::TextDecides) {
                if (!text) {
                    text.emplace(hypothesis->GetText().View(), hypothesis->GetFontSummary().GetSummary().medianSize);
                }
                if (refusedTexts[index].contains(*text)) {
                    continue;
                }
                if (!hostVerdicts.FitsText(one, index, *hypothesis, *text)) {
                    refusedTexts[index].insert(*text);
                    continue;
                }
            }
            one.Add(*hypothesis);
            used.insert(hypothesis);
            refusedTexts[index].clear();
            break;
        }
    }
}

void CRtSeriesFinderML::RunPass(bool isFinalPass, int contentType)
{
    for (int index = 0; index < hypotheses.Size(); ++index) {
        CRtHypothesis& seed = *hypotheses[index];
        if (CheckSeed(seed, index, isFinalPass, contentType)) {
            CommitSeries(seed, index);
        }
    }
}

bool CRtSeriesFinderML::CheckSeed(CRtHypothesis& seed, int index, bool isFinalPass, int contentType)
{
    if (static_cast<int>(seed.GetContentType()) != contentType || used.contains(&seed)) {
        return false;
    }
    if (seed.IsPredefined()) {
        return true;
    }
    if (isFinalPass && seed.GetContentType() == RtContentType::Picture && !IsPictureNearSeriesText(seed)) {
        return false;
    }
    CRtHypothesesSeries probe(batch, false);
    TSL_ASSERT(probe.GetMemberCount() == 0);
    probe.Add(seed);
    GrowProbe(probe, seed, index);
    CRtSeriesFeatures features;
    CRtSeriesFeaturesCalculator(probe, isFinalPass, documentInfo, features).Calculate();
    return CRtPatternsManager::IsRunningTitle(features, seed);
}

void CRtSeriesFinderML::GrowProbe(CRtHypothesesSeries& probe, const CRtHypothesis& seed, int index)
{
    const auto [known, isNew] = probeMembers.try_emplace(index);
    std::vector<int>& taken = known->second;
    if (!isNew) {
        for (const int member : taken) {
            probe.Add(*hypotheses[member]);
        }
        return;
    }
    const int firstPage = std::max(PageOf(seed) - PageWindow, 0);
    const int endPage = std::min(PageOf(seed) + PageWindow, batch.GetPageCount());
    for (int later = index + 1; later < hypotheses.Size() && PageOf(*hypotheses[later]) < endPage; ++later) {
        if (probe.Accept(*hypotheses[later], RtSeriesMode::Loose)) {
            probe.Add(*hypotheses[later]);
            taken.push_back(later);
        }
    }
    for (int earlier = index - 1; earlier >= 0 && PageOf(*hypotheses[earlier]) >= firstPage; --earlier) {
        if (probe.Accept(*hypotheses[earlier], RtSeriesMode::Loose)) {
            probe.Add(*hypotheses[earlier]);
            taken.push_back(earlier);
        }
    }
}

void CRtSeriesFinderML::CommitSeries(CRtHypothesis& seed, int index)
{
    TSL_ASSERT(!used.contains(&seed));
    auto grown = Tsl::MakeOwner<CRtHypothesesSeries>(batch, false);
    grown->Add(seed);
    used.insert(&seed);
    GrowCommitted(*grown, seed, index, 1);
    GrowCommitted(*grown, seed, index, -1);
    series.Add(std::move(grown));
}

// Each new member may lie up to a window away from the member added before it in the same direction.
void CRtSeriesFinderML::GrowCommitted(CRtHypothesesSeries& grown, CRtHypothesis& seed, int index, int step)
{
    const CRtHypothesis* anchor = &seed;
    for (int next = index + step; next >= 0 && next < hypotheses.Size(); next += step) {
        CRtHypothesis& candidate = *hypotheses[next];
        if (used.contains(&candidate)) {
            continue;
        }
        if (std::abs(PageOf(candidate) - PageOf(*anchor)) > PageWindow) {
            break;
        }
        if (grown.Accept(candidate, RtSeriesMode::Strict)) {
            grown.Add(candidate);
            used.insert(&candidate);
            anchor = &candidate;
        }
    }
}

bool CRtSeriesFinderML::IsPictureNearSeriesText(const CRtHypothesis& seed) const
{
    TSL_ASSERT(seed.GetContentType() == RtContentType::Picture);
    const Tsl::CRect& place = seed.GetRect();
    for (const CRtHypothesesSeries* one : series.Span()) {
        if (one->IsHeader() != seed.IsHeader() || !one->GetPages().Has(PageOf(seed))) {
            continue;
        }
        for (const CRtHypothesis* member : one->GetMembers()) {
            if (member->GetContentType() != RtContentType::Text || &member->GetPage() != &seed.GetPage()) {
                continue;
            }
            const Tsl::CRect& text = member->GetRect();
            const bool isBeside = seed.IsHeader() ? place.top < text.bottom : place.bottom > text.top;
            if (isBeside && HorizontalGap(place, text) <= std::max(place.Width(), text.Width())) {
                return true;
            }
        }
    }
    return false;
}

void CRtSeriesFinderML::KeepHostSeriesOnly()
{
    for (int index = series.Size() - 1; index >= 0; --index) {
        if (!series[index]->IsSeeded()) {
            series.DeleteAt(index);
        }
    }
    CollectUsed();
}

void CRtSeriesFinderML::DeleteSeriesWithoutBody()
{
    for (int index = series.Size() - 1; index >= 0; --index) {
        const Tsl::CArray<CRtHypothesis*>& members = series[index]->GetMembers();
        if (std::none_of(members.begin(), members.end(),
                         [](const CRtHypothesis* member) { return HasBodyBeside(*member); })) {
            series.DeleteAt(index);
        }
    }
}

void CRtSeriesFinderML::RemoveConflicts()
{
    Tsl::CDynamicBitSet removed;
    for (int first = 0; first < series.Size(); ++first) {
        for (int second = first + 1; second < series.Size() && !removed.Has(first); ++second) {
            if (removed.Has(second)) {
                continue;
            }
            const RtSeriesConflict conflict = FindSeriesConflict(*series[first], *series[second]);
            if (conflict == RtSeriesConflict::DropSecond) {
                removed.Set(second);
            } else if (conflict == RtSeriesConflict::DropFirst) {
                removed.Set(first);
            }
        }
    }
    for (int index = series.Size() - 1; index >= 0; --index) {
        if (removed.Has(index)) {
            series.DeleteAt(index);
        }
    }
}

void CRtSeriesFinderML::CollectUsed()
{
    used.clear();
    CRtHypothesesSeries::CollectMembers(series.Span(), used);
}

RtSeriesConflict FindSeriesConflict(const CRtHypothesesSeries& first, const CRtHypothesesSeries& second)
{
    for (const CRtHypothesis* a : first.GetMembers()) {
        for (const CRtHypothesis* b : second.GetMembers()) {
            if (&a->GetPage() != &b->GetPage()) {
                continue;
            }
            const Tsl::CRect overlap = a->GetRect().Intersection(b->GetRect());
            const std::int64_t smaller = std::min(a->GetRect().Area(), b->GetRect().Area());
            if (overlap.Area() <= smaller / ConflictAreaDivisor) {
                continue;
            }
            bool dropsSecond = a->IsHeader() != b->IsHeader() ? DropsSecondBySide(*a, overlap)
                                                              : b->GetRect().Area() < a->GetRect().Area();
            const int firstCount = first.GetMemberCount();
            const int secondCount = second.GetMemberCount();
            if (std::abs(firstCount - secondCount) > std::max(firstCount, secondCount) / ConflictCountDivisor) {
                dropsSecond = secondCount < firstCount;
            }
            return dropsSecond ? RtSeriesConflict::DropSecond : RtSeriesConflict::DropFirst;
        }
    }
    return RtSeriesConflict::None;
}

} // namespace Lumora
