#pragma once

#include "pagemodel/results/BoxedTextResults.h"
#include "pagemodel/results/ColumnBaseModifier.h"
#include "pagemodel/results/DocumentPrimarySection.h"
#include "pagemodel/results/FootNote.h"
#include "pagemodel/results/HeadingResult.h"
#include "pagemodel/results/PreBodyText.h"
#include "pagemodel/results/RunningTitle.h"
#include "pagemodel/results/SimpleList.h"
#include "pagemodel/results/TocResults.h"
#include "tessil/PointerArray.h"
#include "tessil/Ptr.h"

namespace Lumora {

class CBriefLineAllocator;

/// What the analyses of one batch of the document pass leave for each other and for the output, beside the pages.
/// The batch owns it, and each list owns its records.
class CDocumentResults {
public:
    explicit CDocumentResults(CBriefLineAllocator& owner) : owner(owner) {}
    CDocumentResults(const CDocumentResults&) = delete;
    CDocumentResults& operator=(const CDocumentResults&) = delete;

    CBriefLineAllocator& GetOwner() const { return owner; }

    CBoxedTextResults& GetBoxedTextResults() { return boxedTextResults; }
    const CBoxedTextResults& GetBoxedTextResults() const { return boxedTextResults; }

    /// One for each numbered list that runs over several pages of the batch, in the order of their first items.
    Tsl::CPointerArray<CColumnBaseModifier>& GetColumnBaseModifiers() { return columnBaseModifiers; }
    const Tsl::CPointerArray<CColumnBaseModifier>& GetColumnBaseModifiers() const { return columnBaseModifiers; }

    /// In document order; the document sections builder makes them once per batch.
    Tsl::CPointerArray<CDocumentPrimarySection>& GetPrimarySections() { return primarySections; }
    const Tsl::CPointerArray<CDocumentPrimarySection>& GetPrimarySections() const { return primarySections; }

    /// One for each anchor series that numbers footnotes; the footnote step makes them.
    Tsl::CPointerArray<CFootNoteGroup>& GetFootNoteGroups() { return footNoteGroups; }
    const Tsl::CPointerArray<CFootNoteGroup>& GetFootNoteGroups() const { return footNoteGroups; }

    /// The headings and their numbering lines that the heading finder decided, kind by kind.
    Tsl::CPointerArray<CHeadingResult>& GetHeadingResults() { return headingResults; }
    const Tsl::CPointerArray<CHeadingResult>& GetHeadingResults() const { return headingResults; }

    /// The contents entries and their targets that the contents finder linked.
    CTocResults& GetTocResults() { return tocResults; }
    const CTocResults& GetTocResults() const { return tocResults; }

    /// The lists that the list step found, which the output writes into the host document.
    Tsl::CPointerArray<CSimpleList>& GetSimpleLists() { return simpleLists; }
    const Tsl::CPointerArray<CSimpleList>& GetSimpleLists() const { return simpleLists; }

    /// The groups of running titles of the batch's pages, whose members the pages' structures refer to.
    Tsl::CPointerArray<CRunningTitleGroup>& GetRunningTitleGroups() { return runningTitleGroups; }
    const Tsl::CPointerArray<CRunningTitleGroup>& GetRunningTitleGroups() const { return runningTitleGroups; }

    /// The body-text finder sets it once per batch; reading it before is an internal error.
    const CPreBodyText& GetPreBodyText() const
    {
        TSL_ASSERT(preBodyText.Get() != nullptr);
        return *preBodyText;
    }
    void SetPreBodyText(Tsl::CPtrOwner<CPreBodyText> text) { preBodyText = std::move(text); }

private:
    CBriefLineAllocator& owner;
    CBoxedTextResults boxedTextResults;
    Tsl::CPointerArray<CColumnBaseModifier> columnBaseModifiers;
    Tsl::CPointerArray<CDocumentPrimarySection> primarySections;
    Tsl::CPointerArray<CFootNoteGroup> footNoteGroups;
    Tsl::CPointerArray<CHeadingResult> headingResults;
    CTocResults tocResults;
    Tsl::CPtrOwner<CPreBodyText> preBodyText;
    Tsl::CPointerArray<CSimpleList> simpleLists;
    Tsl::CPointerArray<CRunningTitleGroup> runningTitleGroups;
};

} // namespace Lumora
