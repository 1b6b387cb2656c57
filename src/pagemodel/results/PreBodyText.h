#pragma once

#include "pagemodel/results/PreFontRecord.h"
#include "tessil/Array.h"
#include "tessil/Errors.h"
#include "tessil/Geometry.h"
#include "tessil/PointerArray.h"

namespace Lumora {

class CBriefLine;

/// A paragraph named by its lines: the first of them and how many there are.
struct CPreBodyLineRange {
    const CBriefLine* firstLine = nullptr;
    int lineCount = 0;

    friend bool operator==(const CPreBodyLineRange&, const CPreBodyLineRange&) = default;
};

/// The body text of one page: the paragraphs of the document's main body-text cluster there, their rectangle in
/// 1/7200 inch (empty without any), and whether they form one column as wide as the body of the document.
struct CPreBodyPageInfo {
    Tsl::CArray<CPreBodyLineRange> paragraphs;
    Tsl::CRect rect;
    bool isSingleColumn = false;
};

/// The body text of a batch, as the body-text finder leaves it for the analyses after it: whether its main cluster
/// dominates the document, the paragraphs of the main cluster and of every cluster, the letters of the main cluster
/// and a record for each page. The line ranges are valid while their pages stay loaded. The document results own it.
struct CPreBodyText {
    bool isDominant = false;
    Tsl::CArray<CPreBodyLineRange> mainParagraphs;
    Tsl::CArray<CPreBodyLineRange> bodyParagraphs;
    CPreFontRecord mainFontSummary;
    /// One for each page of the batch, in page order.
    Tsl::CPointerArray<CPreBodyPageInfo> pages;

    const CPreBodyPageInfo& GetPageInfo(int pageIndex) const
    {
        TSL_ASSERT(pageIndex >= 0 && pageIndex < pages.Size());
        return *pages[pageIndex];
    }
};

} // namespace Lumora
