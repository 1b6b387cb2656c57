#include "runningtitles/finder/RtHypothesesFiltrator.h"

#include "lists/markers/EnumerationParsers.h"
#include "pagemodel/BriefLineAllocator.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/BriefPageElement.h"
#include "pagemodel/BriefParagraph.h"
#include "pagemodel/BriefText.h"
#include "pagemodel/results/SeparatorClass.h"
#include "runningtitles/hypotheses/RtHypothesis.h"
#include "tessil/Errors.h"
#include "util/NumberTools.h"

#include <algorithm>
#include <vector>

namespace Lumora {

namespace {

// A rule confirms a header when it lies in the bottom fifth of the page, a footer when it lies in the top tenth;
// it must span half the page.
constexpr int HeaderRuleZonePercent = 20;
constexpr int FooterRuleZonePercent = 10;
// The headers or footers of a document have rules when there is one on half the pages and at most a tenth lacks it.
constexpr int QualifyingPagesPercent = 50;
constexpr int AllowedMissingPercent = 10;
// Footers are page numbers when seven pages in ten have a footer, and all but three in ten a number one.
constexpr int FooterPagesPercent = 70;
constexpr int NonNumberPagesPercent = 30;
// A page-number footer: its line with the line feed has at most this many characters.
constexpr int MaxPageNumberText = 4;
constexpr int Percent = 100;

int NearestPercent(int value, int percent)
{
    return RoundDiv(static_cast<std::int64_t>(value) * percent, Percent);
}

bool IsCandidateRule(const CBriefSeparator& rule, int pageWidth)
{
    return rule.orientation == SeparatorOrientation::Horizontal && !rule.isWhite &&
           (rule.separatorClass == SC_None || rule.separatorClass == SC_RunningTitle) &&
           2 * rule.rect.Width() >= pageWidth;
}

bool ReadsAsNumber(std::u16string_view text)
{
    return GetEnumerationParser(EP_Parser123).ParseMarker(text, MarkerBoundary::EndOfText).has_value();
}

bool IsSingleParagraphFooter(const CRtHypothesis& hypothesis)
{
    return !hypothesis.IsHeader() && hypothesis.GetUnits().Size() == 1 &&
           hypothesis.GetUnits()[0].GetParagraphCount() == 1;
}

// Equal when they take the same text element and either both are empty or they have the same range.
bool IsSameUnit(const CRtTextUnit& first, const CRtTextUnit& second)
{
    if (&first.GetElement() != &second.GetElement()) {
        return false;
    }
    const bool bothEmpty = first.GetParagraphCount() == 0 && second.GetParagraphCount() == 0;
    return bothEmpty || (first.GetFirst() == second.GetFirst() && first.GetEnd() == second.GetEnd());
}

// The last paragraph of the text, without the line feed that ends its last line.
Tsl::CUnicodeString LastParagraphText(const CBriefText& text)
{
    const CBriefParagraph& last = text.GetParagraph(text.GetParagraphCount() - 1);
    Tsl::CUnicodeString chars = text.GetChars().Mid(last.GetFirstChar(), last.GetCharCount());
    if (!chars.IsEmpty() && chars.Last() == u'\n') {
        chars.DeleteAt(chars.Length() - 1);
    }
    return chars;
}

} // namespace

bool CRtHypothesesFiltrator::HasConfirmingRule(const CBriefPage& page, bool isHeader)
{
    const Tsl::CRect& pageRect = page.GetPageRect();
    const int height = pageRect.Height();
    for (const CBriefSeparator* rule : page.GetSeparators().Span()) {
        if (!IsCandidateRule(*rule, pageRect.Width())) {
            continue;
        }
        const bool isNearEdge = isHeader ? height - rule->rect.bottom <= NearestPercent(height, HeaderRuleZonePercent)
                                         : rule->rect.top <= NearestPercent(height, FooterRuleZonePercent);
        if (isNearEdge) {
            return true;
        }
    }
    return false;
}

void CRtHypothesesFiltrator::FilterBySeparators()
{
    int headers = 0;
    int footers = 0;
    int confirmedHeaders = 0;
    int confirmedFooters = 0;
    for (const CRtHypothesis* hypothesis : hypotheses.Span()) {
        const bool isConfirmed = hypothesis->GetSeparatorIndex() != CRtHypothesis::NoSeparator &&
                                 HasConfirmingRule(hypothesis->GetPage(), hypothesis->IsHeader());
        (hypothesis->IsHeader() ? headers : footers) += 1;
        (hypothesis->IsHeader() ? confirmedHeaders : confirmedFooters) += isConfirmed ? 1 : 0;
    }
    TSL_ASSERT(confirmedHeaders <= headers && confirmedFooters <= footers);
    const int half = NearestPercent(batch.GetPageCount(), QualifyingPagesPercent);
    const auto qualifies = [half](int count, int confirmed) {
        return count >= half && count - confirmed <= NearestPercent(count, AllowedMissingPercent);
    };
    if (!qualifies(headers, confirmedHeaders) && !qualifies(footers, confirmedFooters)) {
        return;
    }
    for (CRtHypothesis* hypothesis : hypotheses.Span()) {
        if (hypothesis->GetSeparatorIndex() == CRtHypothesis::NoSeparator) {
            hypothesis->SetPositionScore(hypothesis->GetPositionScore() / RtWeakeningDivisor);
        }
    }
}

bool CRtHypothesesFiltrator::IsPageNumberFooter(const CRtHypothesis& hypothesis)
{
    if (hypothesis.IsHeader() || hypothesis.GetUnits().Size() != 1 || hypothesis.GetLineTexts().Size() != 1 ||
        hypothesis.GetText().Length() > MaxPageNumberText) {
        return false;
    }
    return ReadsAsNumber(hypothesis.GetLineTexts()[0]);
}

bool CRtHypothesesFiltrator::IsPageNumberDocument() const
{
    int footers = 0;
    int numbers = 0;
    for (const CRtHypothesis* hypothesis : hypotheses.Span()) {
        footers += hypothesis->IsHeader() ? 0 : 1;
        numbers += IsPageNumberFooter(*hypothesis) ? 1 : 0;
    }
    TSL_ASSERT(numbers <= footers);
    const int pages = batch.GetPageCount();
    return footers >= NearestPercent(pages, FooterPagesPercent) && numbers >= 1 &&
           pages - numbers <= NearestPercent(pages, NonNumberPagesPercent);
}

void CRtHypothesesFiltrator::Filter()
{
    if (!IsPageNumberDocument()) {
        return;
    }
    std::vector<CRtTextUnit> singles;
    for (const CRtHypothesis* hypothesis : hypotheses.Span()) {
        if (IsSingleParagraphFooter(*hypothesis)) {
            singles.push_back(hypothesis->GetUnits()[0]);
        }
    }
    for (int index = hypotheses.Size() - 1; index >= 0; --index) {
        const CRtHypothesis& old = *hypotheses[index];
        if (old.IsHeader() || old.GetUnits().Size() != 1 || old.GetUnits()[0].GetParagraphCount() <= 1) {
            continue;
        }
        CBriefPageElement& element = old.GetUnits()[0].GetElement();
        const CBriefText& text = *element.GetText();
        const int paragraphCount = text.GetParagraphCount();
        TSL_ASSERT(paragraphCount >= 2);
        if (!ReadsAsNumber(LastParagraphText(text))) {
            continue;
        }
        const CRtTextUnit unit(&element, paragraphCount - 1, paragraphCount);
        if (std::any_of(singles.begin(), singles.end(),
                        [&unit](const CRtTextUnit& other) { return IsSameUnit(unit, other); })) {
            continue;
        }
        hypotheses.Add(Tsl::MakeOwner<CRtHypothesis>(unit, false, old.GetSeparatorIndex(), old.HasWhiteGap(), false));
        hypotheses.DeleteAt(index);
    }
}

} // namespace Lumora
