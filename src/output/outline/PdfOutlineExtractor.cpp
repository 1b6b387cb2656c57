#include "output/outline/PdfOutlineExtractor.h"

#include "entry/document/PagePrivateStorage.h"
#include "hostapi/document/DocumentPage.h"
#include "hostapi/document/Outline.h"
#include "pagemodel/BriefLineAllocator.h"
#include "pagemodel/BriefPage.h"
#include "tessil/Errors.h"
#include "tessil/Rational.h"
#include "util/Units.h"

namespace Lumora {

namespace {

int RoundPoints(const Tsl::rational& points, int resolution)
{
    const Tsl::rational pixels = points * resolution / PointsPerInch;
    return static_cast<int>((pixels + Tsl::rational(1, 2)).Floor());
}

} // namespace

CPdfOutlineExtractor::CPdfOutlineExtractor(CBriefLineAllocator& document, PdfOutlineProcessingMode mode)
    : document(document), mode(mode)
{
}

CPdfOutlineItemLists CPdfOutlineExtractor::ExtractHeadingHypotheses()
{
    TSL_ASSERT(lists.IsEmpty());
    for (const CBriefPage* page : document.GetPages()) {
        lists.Add(Tsl::MakeOwner<CPdfOutlineItemList>(*page));
    }
    CollectOutlineSources();
    for (CPdfOutlineItemList* list : lists) {
        const CBriefPage& page = list->GetPage();
        if (page.IsBuiltFromLoadedPage()) {
            continue;
        }
        TSL_ASSERT(list->Items().IsEmpty());
        for (const CPdfOutlineItem& stored : document.GetPageStorage(page.GetPageIndex()).pdfOutline) {
            TSL_ASSERT(stored.lines.IsEmpty() && stored.order == CPdfOutlineItem::NoOrder);
            list->Items().Add(stored);
            list->Items().Last().owner = list;
        }
    }
    if (mode != PdfOutlineProcessingMode::Ignore) {
        for (const CSource& source : sources) {
            AddOutlineItems(source, source.outline->GetRoot());
        }
    }
    for (CPdfOutlineItemList* list : lists) {
        if (!list->GetPage().IsBuiltFromLoadedPage()) {
            continue;
        }
        for (CPdfOutlineItem& item : list->Items()) {
            MatchOutlineItem(item, list->GetPage());
        }
        Tsl::CArray<CPdfOutlineItem>& stored = document.GetPageStorage(list->GetPage().GetPageIndex()).pdfOutline;
        stored.DeleteAll();
        for (const CPdfOutlineItem& item : list->Items()) {
            stored.Add(item.StoredCopy());
        }
    }
    ApplyProcessingMode();
    return std::move(lists);
}

void CPdfOutlineExtractor::CollectOutlineSources()
{
    for (CPdfOutlineItemList* list : lists) {
        const TextLayout::IDocumentPage& hostPage = list->GetPage().GetHostPage();
        const TextLayout::IPdfOutline* outline = hostPage.GetPdfOutline();
        if (outline == nullptr) {
            continue;
        }
        const int sourcePage = hostPage.GetSourcePageIndex();
        if (sourcePage == TextLayout::IDocumentPage::NoSourcePage) {
            continue;
        }
        TSL_ASSERT(sourcePage >= 0);
        CSource* source = nullptr;
        for (CSource& candidate : sources) {
            source = candidate.outline == outline ? &candidate : source;
        }
        if (source == nullptr) {
            source = &sources.AddNew();
            source->outline = outline;
        }
        list->hasOutlineSource = true;
        source->lists.Add(list);
        source->listBySourcePage.Add({sourcePage, list});
    }
}

void CPdfOutlineExtractor::AddOutlineItems(const CSource& source, const TextLayout::IPdfOutlineItem& parent)
{
    for (const Tsl::CPtr<TextLayout::IPdfOutlineItem>& child : parent.GetChildren()) {
        TSL_ASSERT(child != nullptr);
        for (const auto& [sourcePage, list] : source.listBySourcePage) {
            const CBriefPage& page = list->GetPage();
            if (sourcePage != child->GetTargetPage() || !page.IsBuiltFromLoadedPage()) {
                continue;
            }
            CPdfOutlineItem& item = list->Items().AddNew();
            item.owner = list;
            item.title = Tsl::CUnicodeString(child->GetTitle());
            item.level = child->GetLevel();
            item.destination = ConvertDestination(*child, page.GetResolution(), page.GetImageSize().height);
            item.isBold = child->IsBold();
            item.isItalic = child->IsItalic();
            break;
        }
        AddOutlineItems(source, *child);
    }
}

Tsl::CPoint CPdfOutlineExtractor::ConvertDestination(const TextLayout::IPdfOutlineItem& item, int resolution,
                                                     int pageHeight)
{
    Tsl::CPoint destination{CPdfOutlineItem::NoCoordinate, CPdfOutlineItem::NoCoordinate};
    if (const std::optional<Tsl::rational> x = item.GetTargetX()) {
        destination.x = RoundPoints(*x, resolution);
    }
    if (const std::optional<Tsl::rational> y = item.GetTargetY()) {
        destination.y = pageHeight - RoundPoints(*y, resolution);
    }
    return destination;
}

// A source whose items mostly match is good; the mode says which sources are followed exactly and whose items are
// kept at all.
void CPdfOutlineExtractor::ApplyProcessingMode()
{
    for (const CSource& source : sources) {
        ApplyToSource(source);
    }
    for (CPdfOutlineItemList* list : lists) {
        if (!list->hasOutlineSource) {
            ApplyToSourceless(*list);
        }
    }
}

void CPdfOutlineExtractor::ApplyToSource(const CSource& source) const
{
    int total = 0;
    int matched = 0;
    for (const CPdfOutlineItemList* list : source.lists) {
        total += list->Items().Size();
        for (const CPdfOutlineItem& item : list->Items()) {
            matched += item.isMatched ? 1 : 0;
        }
    }
    const bool isGood = matched > total / 2;
    for (CPdfOutlineItemList* list : source.lists) {
        if (mode == PdfOutlineProcessingMode::ExactIfGood) {
            list->isExact = isGood;
        } else if (mode == PdfOutlineProcessingMode::ExactIfNotEmpty) {
            list->isExact = total > 0;
        } else if (mode == PdfOutlineProcessingMode::Exact) {
            list->isExact = true;
        }
        if (!isGood) {
            DropItems(*list);
        }
    }
}

// Below the modes that follow the outline whatever it is worth, the items go; otherwise they only lose their lines.
void CPdfOutlineExtractor::DropItems(CPdfOutlineItemList& list) const
{
    if (mode < PdfOutlineProcessingMode::ExactIfNotEmpty) {
        list.Items().DeleteAll();
        return;
    }
    for (CPdfOutlineItem& item : list.Items()) {
        item.lines.DeleteAll();
    }
}

void CPdfOutlineExtractor::ApplyToSourceless(CPdfOutlineItemList& list) const
{
    if (mode == PdfOutlineProcessingMode::ExactIfGood || mode == PdfOutlineProcessingMode::ExactIfNotEmpty) {
        list.isExact = false;
    } else if (mode == PdfOutlineProcessingMode::Exact) {
        list.isExact = true;
    }
    DropItems(list);
}

} // namespace Lumora
