#pragma once

#include "tessil/Object.h"

#include <span>
#include <string_view>

namespace DocumentProcessing {
class IBlock;
class IDocument;
class IPage;
class IPageContext;
class IProgressCallback;
} // namespace DocumentProcessing

namespace Lumora {

class ILumoraFontFactories;
class ILumoraParams;

/// The way into the library. Loading liblumora.so registers its classes, and the host creates them by name:
/// `Tsl::CreateObject<ITextLumorizer>(ITextLumorizer::ClassName)`. Before unloading the library, release them all, and
/// also the analysed pages, which come to hold objects of the library.
/// The object keeps nothing between calls, and different pages may be processed on different threads at once.
class ITextLumorizer : public virtual Tsl::IObject {
public:
    static constexpr std::u16string_view ClassName = u"Lumora.TextLumorizer";

    /// Analyses the given blocks of a recognised page and writes the results into the page's own objects.
    /// The page and the parameters are required; the context and the callback may be null. An exception reaches the
    /// caller unchanged, and leaves in the page whatever had been written by then.
    virtual void ProcessPage(DocumentProcessing::IPage* page, std::span<DocumentProcessing::IBlock* const> blocks,
                             const ILumoraParams* params, DocumentProcessing::IPageContext* context,
                             DocumentProcessing::IProgressCallback* progress) const = 0;

    /// Analyses the whole document once its pages have been through ProcessPage, and writes the results into the
    /// document's structure, its pages and its named objects, which keep what a later call needs. The document and the
    /// parameters are required; the font factories and the callback may be null. A callback that answers false stops
    /// the work after the current batch of pages; the call then returns normally.
    virtual void ProcessDocument(DocumentProcessing::IDocument* document, const ILumoraParams* params,
                                 const ILumoraFontFactories* fontFactories,
                                 DocumentProcessing::IProgressCallback* progress) const = 0;
};

} // namespace Lumora
