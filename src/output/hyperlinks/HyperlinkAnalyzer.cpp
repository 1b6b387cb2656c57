/*
 * Gathers the link sources and targets of the page's source file, then runs the linking steps over
 * the written paragraphs in a fixed order. Analyze drives it all: the collecting methods fill the
 * member arrays, and its later loops read them. The arrays are only added to, so a second call
 * would work on the first call's entries as well. Texts and paragraphs are held by borrowed
 * pointers, so the page and the writers must outlive the analyzer.
 */
#include "output/hyperlinks/HyperlinkAnalyzer.h"

#include "hostapi/Page.h"
#include "hostapi/blocks/BlockLayout.h"
#include "hostapi/textlayout/ElementStore.h"
#include "hostapi/textlayout/Hyperlink.h"
#include "hostapi/textlayout/Text.h"
#include "lumora/LumoraParams.h"
#include "output/hyperlinks/DocumentLinks.h"
#include "output/hyperlinks/WebLinks.h"
#include "output/writer/TextWriter.h"
#include "tessil/Registry.h"
#include "util/AbsorbFailure.h"

#include <algorithm>

namespace Lumora {

using namespace DocumentProcessing;
using TextLayout::IHyperlink;
using TextLayout::IParagraph;
using TextLayout::IText;

CHyperlinkAnalyzer::CHyperlinkAnalyzer(const IPage& page, std::span<CTextWriter* const> writers)
    : page(page), writers(writers)
{
}

void CHyperlinkAnalyzer::Analyze(const ILumoraParams& params, const IPageContext* context)
{
    // Without the flag or a context nothing is collected, so on a first call the loops over
    // sources and targets below do nothing.
    if (params.HasFlag(QF_DetectDocumentLinks) && context != nullptr) {
        CollectLinkSources(*context);
        CollectLinkTargets(*context);
        CollectOtherTexts();
    }
    const auto paragraphsToSearch =
        params.HasFlag(QF_DetectHyperlinks) ? ListWrittenParagraphs() : Tsl::CArray<IParagraph*>();

    // What the source file says holds: its links are not normalised, and no address is looked for under them.
    for (IParagraph* paragraph : paragraphsToSearch) {
        NormalizeExistingLinks(*paragraph);
    }
    // This has to come before DetectLinks, which may delete a space or line break when it joins an
    // address, while these links are placed by the lines as written.
    for (const CLinkSource& source : sources) {
        CreateLinkFromSource(source, writers);
    }
    const auto classifier = Tsl::CreateObject<IHyperlink>(IHyperlink::ClassName);
    for (IParagraph* paragraph : paragraphsToSearch) {
        DetectLinks(*paragraph, *classifier);
    }
    for (const CLinkTarget& target : targets) {
        if (!IsInOtherText(target)) {
            WriteLinkTarget(target, writers);
        }
    }
}

// A damaged source file costs the page some links, but does not fail it.
void CHyperlinkAnalyzer::CollectLinkSources(const IPageContext& context)
{
    // The count is read inside as well, so a failure there is absorbed too. Sources added before a
    // failure stay and are still linked.
    AbsorbFailure([&] {
        for (int index = 0; index < context.GetLinkSourceCount(); ++index) {
            sources.Add(context.GetLinkSource(index));
        }
    });
}

void CHyperlinkAnalyzer::CollectLinkTargets(const IPageContext& context)
{
    // Absorbed apart from the sources, so that unreadable targets do not cost the page its
    // sources.
    AbsorbFailure([&] {
        for (int index = 0; index < context.GetLinkTargetCount(); ++index) {
            targets.Add(context.GetLinkTarget(index));
        }
    });
}

void CHyperlinkAnalyzer::CollectOtherTexts()
{
    Tsl::CHashTable<const IText*> writtenTexts;
    for (const CTextWriter* writer : writers) {
        writtenTexts.Add(&writer->GetHostText());
    }
    CollectOtherTexts(page.GetLayout().GetRoot().GetChildren(), writtenTexts);
}

void CHyperlinkAnalyzer::CollectOtherTexts(BlockList blocks, const Tsl::CHashTable<const IText*>& writtenTexts)
{
    // Walks the whole block tree, children before their parent, because a text block may be nested
    // in another block.
    for (const Tsl::CPtr<IBlock>& block : blocks) {
        CollectOtherTexts(block->GetChildren(), writtenTexts);
        const IText* text =
            block->GetType() == BlockType::Text ? page.GetElementStore().FindText(block->GetId()) : nullptr;
        if (text != nullptr && !writtenTexts.Has(text)) {
            otherTexts.Add(text);
        }
    }
}

bool CHyperlinkAnalyzer::IsInOtherText(const CLinkTarget& target) const
{
    return std::ranges::any_of(otherTexts,
                               [&](const IText* text) { return text->FindBookmark(target.name) != Tsl::NotFound; });
}

Tsl::CArray<IParagraph*> CHyperlinkAnalyzer::ListWrittenParagraphs() const
{
    Tsl::CArray<IParagraph*> paragraphs;
    for (const CTextWriter* writer : writers) {
        const IText& text = writer->GetHostText();
        for (int index = 0; index < text.GetParagraphCount(); ++index) {
            paragraphs.Add(&text.GetParagraph(index));
        }
    }
    return paragraphs;
}

} // namespace Lumora
