#pragma once

#include "lumora/LumoraFontFactories.h"
#include "lumora/LumoraParams.h"

#include <memory>
#include <string>

namespace DocumentProcessing {
class IProgressCallback;
}

namespace Host {

class CDocument;
class CPage;

/// Keeps liblumora.so loaded. Release everything that it has made, the analysed pages included, before this object.
class CLibrary {
public:
    /// A library that cannot be loaded, or refuses to start, raises a Tsl::CFileException.
    explicit CLibrary(const std::string& path = InstalledPath());

    /// Where the library lies when it is installed or built together with the running program.
    static std::string InstalledPath();

    /// The default parameters.
    Tsl::CPtr<Lumora::ILumoraParams> CreateParams() const;

    /// The page operation on all blocks of a page, with an empty context, which turns hyphenation on.
    /// Different pages may be processed at once.
    void ProcessPage(CPage& page, const Lumora::ILumoraParams& params) const;

    /// The host's installed fonts as the normal factory, and those of PDF text layers as the PDF factory.
    Tsl::CPtr<Lumora::ILumoraFontFactories> CreateFontFactories() const;

    /// The document operation on every page of the document, by default without fonts of the host's own; the
    /// callback may be null. Afterwards the pages that it wrote no longer count as changed.
    void ProcessDocument(CDocument& document, const Lumora::ILumoraParams& params,
                         DocumentProcessing::IProgressCallback* progress = nullptr,
                         const Lumora::ILumoraFontFactories* fontFactories = nullptr) const;

private:
    std::unique_ptr<void, int (*)(void*)> handle;
};

} // namespace Host
