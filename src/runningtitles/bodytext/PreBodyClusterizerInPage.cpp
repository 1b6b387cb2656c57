/*
 * Builds the clusters of a single loaded page. Three passes of GroupClusters each work on the
 * merged result of the one before, and their order matters: the second and third tests accept only
 * regular clusters with gaps, so a one-line paragraph can join others in the first pass alone.
 */
#include "runningtitles/bodytext/PreBodyClusterizerInPage.h"

#include "pagemodel/BriefPage.h"
#include "pagemodel/BriefPageElement.h"
#include "pagemodel/BriefText.h"
#include "runningtitles/bodytext/PreBodyCompatibility.h"

namespace Lumora {

CPreBodyClusterizerInPage::CPreBodyClusterizerInPage(const CBriefPage& page) : page(page)
{
    TSL_ASSERT(page.IsBuiltFromLoadedPage());
}

void CPreBodyClusterizerInPage::Clusterize(CPreBodyClusterArray& pageClusters)
{
    TSL_ASSERT(pageClusters.IsEmpty());
    CreateParagraphClusters();
    GroupClusters(clusters, SortInPageOrder, CPreBodyCompatibility::HaveSameBounds);
    GroupClusters(clusters, SortInPageOrder, CPreBodyCompatibility::AreInsideColumn);
    GroupClusters(clusters, SortInPageOrder, CPreBodyCompatibility::AreColumns);
    pageClusters = std::move(clusters);
}

void CPreBodyClusterizerInPage::CreateParagraphClusters()
{
    for (const CBriefPageElement* element : page.GetElements()) {
        const CBriefText* text = element->GetText();
        // Paragraph bounds are given in the frame of their own text. Requiring the identity
        // transform puts them all in the image's frame, where edges of different texts can be
        // compared.
        if (element->GetType() != TextLayout::PageElementType::Text || text == nullptr ||
            element->GetLayout().role == ElementRole::RunningTitle || !text->GetImageToText().IsIdentity()) {
            continue;
        }
        for (const CBriefParagraph* paragraph : text->GetParagraphs()) {
            clusters.AddNew(page.GetOwner(), *paragraph);
        }
    }
}

} // namespace Lumora
