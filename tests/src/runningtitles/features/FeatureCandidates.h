#pragma once

#include "pagemodel/BriefLineAllocator.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/BriefText.h"
#include "runningtitles/features/RtDocumentInfo.h"
#include "runningtitles/hypotheses/RtHypothesis.h"
#include "runningtitles/hypotheses/RtPageHypothesesFinder.h"
#include "tessil/Errors.h"
#include "tessil/PointerArray.h"
#include "tests/support/AnalyseThrough.h"

#include <string>
#include <vector>

namespace Lumora {

/// A drawn document analysed up to the search of its running titles, the header and footer candidates of each of
/// its pages as the page search finds them, and the running-title context over those candidates.
class CFeatureCandidates {
public:
    explicit CFeatureCandidates(const CDrawnDocument& drawn)
        : document(AnalyseThrough(DocumentStep::TrivialStructures, drawn)), info(document.Batch())
    {
        for (CBriefPage* page : document.Batch().GetPages()) {
            CRtPageHypothesesFinder finder(*page, false);
            finder.Find();
            while (!finder.GetHypotheses().IsEmpty()) {
                hypotheses.Add(finder.GetHypotheses().DetachAt(0));
            }
        }
        Tsl::CArray<const CRtHypothesis*> list;
        for (const CRtHypothesis* hypothesis : hypotheses.Span()) {
            list.Add(hypothesis);
        }
        info.SetHypotheses(list.Span());
    }

    CBriefLineAllocator& Batch() { return document.Batch(); }
    CBriefPage& Page(int index) const { return static_cast<const CBriefLineAllocator&>(document).GetPage(index); }
    /// The rectangle of the text of the page that begins with `start`.
    Tsl::CRect TextRect(int page, std::u16string_view start) const
    {
        for (const CBriefText* text : Page(page).GetTexts()) {
            if (text->GetChars().View().starts_with(start)) {
                return text->GetRect();
            }
        }
        TSL_FAIL();
    }
    CRtDocumentInfo& Info() { return info; }
    Tsl::CPointerArray<CRtHypothesis>& Hypotheses() { return hypotheses; }

    /// The candidate of the page whose first line is `text`.
    CRtHypothesis& Find(int page, const std::string& text) const
    {
        const Tsl::CUnicodeString wanted = Tsl::FromUtf8(text + "\n");
        for (CRtHypothesis* hypothesis : hypotheses.Span()) {
            if (hypothesis->GetPage().GetPageIndex() == page &&
                hypothesis->GetText().View().starts_with(wanted.View())) {
                return *hypothesis;
            }
        }
        TSL_FAIL();
    }

private:
    CAnalysedDocument document;
    Tsl::CPointerArray<CRtHypothesis> hypotheses;
    CRtDocumentInfo info;
};

/// Ten lines of body text for a drawn page, with the role of running text.
inline std::vector<std::string> BodyText()
{
    return {".|The harbour master keeps a record of every vessel", ".|that comes into the port or leaves it, with the",
            ".|name of its master, its cargo and the hour of its", ".|arrival. The record is kept in a bound book, and",
            ".|each page is signed at the end of the day by the",  ".|clerk on duty. Readings of the tide are taken at",
            ".|six in the morning and six in the evening, and",    ".|the weather is noted beside them. Once a month",
            ".|the book is carried to the town hall, where the",   ".|figures are copied into the ledger of the port."};
}

/// A page of body text under a header and over a footer; either may be left out with an empty text.
inline std::vector<std::string> PageWith(const std::string& header, const std::string& footer)
{
    std::vector<std::string> page;
    if (!header.empty()) {
        page = {"H|" + header, ""};
    }
    const std::vector<std::string> body = BodyText();
    page.insert(page.end(), body.begin(), body.end());
    if (!footer.empty()) {
        page.insert(page.end(), {"", "H|" + footer});
    }
    return page;
}

} // namespace Lumora
