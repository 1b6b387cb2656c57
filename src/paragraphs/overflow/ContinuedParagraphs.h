#pragma once

#include "tessil/Map.h"

#include <functional>
#include <optional>

namespace TextLayout {
class IDocumentFlow;
class IDocumentSection;
class IParagraph;
class IText;
} // namespace TextLayout

namespace Lumora {

class CBriefLineAllocator;
class CBriefPage;
class CBriefPageElement;
class CBriefParagraph;
class CHyphenationCorrector;

/// The page just before those whose breaks the cross-page step judges, which an earlier chunk or batch wrote.
struct CEarlierPage {
    /// The breaks before the paragraphs and lines of the pages before this one were judged with that chunk or batch.
    int firstNewPage = 0;
    /// Where the batch knows the page only from what was stored of it: its brief page, built anew from the host page
    /// for the step; null otherwise.
    const CBriefPage* rebuilt = nullptr;
};

/// What both ways of joining the paragraphs that a page or column break cut share: which page element of the batch
/// holds each host text, where the characters of a written paragraph stand in the brief pages, and the join itself.
/// It lives for one run of the cross-page step over a batch whose pages are loaded.
class CContinuedParagraphs {
public:
    /// Maps the host text of every element of the loaded pages, and of the earlier page built anew, to its element.
    CContinuedParagraphs(const CBriefLineAllocator& batch, const CEarlierPage& earlier);

    const CBriefLineAllocator& Batch() const { return batch; }
    /// The page was written out with an earlier chunk or batch, which judged the breaks before its paragraphs and
    /// lines.
    bool IsDecided(int pageIndex) const { return pageIndex < firstNewPage; }
    /// The element whose text is the host text; an unknown text, or an element that is no text, is an internal error.
    CBriefPageElement& ElementOf(const TextLayout::IText& text) const;
    /// The brief paragraph that holds character `position` of the host paragraph; null where the host tells no text
    /// for it, or where the element's text has fewer paragraphs.
    CBriefParagraph* FindBriefParagraph(const TextLayout::IParagraph& paragraph, int position) const;
    /// The index in the batch of the page of a character; nothing for a page that the batch does not know.
    std::optional<int> PageIndexOf(const TextLayout::IParagraph& paragraph, int position) const;
    /// Every flow of the host's sections in order, each section's main flow before its further ones, but for the
    /// sections that reach no loaded page.
    void ForEachFlow(
        const std::function<void(const TextLayout::IDocumentSection&, const TextLayout::IDocumentFlow&)>& action) const;

    /// The second paragraph holds the reference of a frame group that stands between them, so they are apart.
    static bool HasFrameReferenceBreak(const TextLayout::IDocumentSection& section, const TextLayout::IParagraph& first,
                                       const TextLayout::IParagraph& second);
    /// Takes the second paragraph, which follows the first in its flow, into the first.
    static void Join(CHyphenationCorrector& corrector, TextLayout::IParagraph& first, TextLayout::IParagraph& second);

private:
    const CBriefLineAllocator& batch;
    const int firstNewPage;
    Tsl::CMap<const TextLayout::IText*, CBriefPageElement*> elements;

    void MapElements(const CBriefPage& page);
    /// Some page that the section's flows reach is loaded in the host.
    bool ReachesLoadedPage(const TextLayout::IDocumentSection& section) const;
};

} // namespace Lumora
