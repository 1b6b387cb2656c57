#pragma once

#include "layout/output/OutPageBackground.h"
#include "layout/output/OutPageSection.h"
#include "layout/output/OutPageStream.h"

namespace TextLayout {
class IPageStructure;
enum class PageContainerKind;
} // namespace TextLayout

namespace Lumora {

class CBriefPage;
class CPagePrimaryStructure;

/// The finished structure of one analysed page, as it is written into the host: its sections, its running titles,
/// and a stream for each garbage element and each text artefact. Rectangles handed to the host are in 1/7200 inch
/// from the top left corner of the page's content. The output step owns it.
class COutPageStructure {
public:
    /// The page must be loaded and have its primary structure.
    explicit COutPageStructure(CBriefPage& page);
    /// What an earlier batch wrote into the layout of a page that is not analysed now. Its garbage is not read
    /// back, and its background is not written again.
    COutPageStructure(CBriefPage& page, TextLayout::IPageStructure& layout);
    COutPageStructure(const COutPageStructure&) = delete;
    COutPageStructure& operator=(const COutPageStructure&) = delete;
    ~COutPageStructure();

    CBriefPage& GetPage() const { return page; }
    /// Null when read from the host.
    const CPagePrimaryStructure* GetPrimaryStructure() const { return primaryStructure; }
    /// In 1/7200 inch.
    const Tsl::CRect& GetContentRect() const { return contentRect; }
    std::span<COutPageSection* const> GetSections() const { return sections.Span(); }
    std::span<COutPageArtefact* const> GetArtefacts() const { return artefacts.Span(); }
    std::span<COutPageGarbage* const> GetGarbage() const { return garbage.Span(); }
    /// Null for a page without running titles.
    const COutPageRunningTitle* GetRunningTitle() const { return runningTitle.Get(); }

    /// Writes the page into its host layout, which is cleared first.
    void FillStreams(TextLayout::IPageStructure& pageInfo);

private:
    CBriefPage& page;
    const CPagePrimaryStructure* primaryStructure;
    Tsl::CRect contentRect;
    COutPageBackground background;
    Tsl::CPointerArray<COutPageSection> sections;
    Tsl::CPointerArray<COutPageArtefact> artefacts;
    Tsl::CPointerArray<COutPageGarbage> garbage;
    Tsl::CPtrOwner<COutPageRunningTitle> runningTitle;

    void WriteElementShapes() const;
    static void WriteLooseElements(std::span<COutPageLooseElement* const> streams, TextLayout::PageContainerKind kind,
                                   TextLayout::IPageStructure& pageInfo);
};

} // namespace Lumora
