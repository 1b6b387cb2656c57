/*
 * Loads the shared library at run time and runs its page and document operations through objects
 * that the registry creates by class name. The constructor registers the host's classes, loads the
 * library and checks that it has registered its own, on which the other methods rely. Each
 * operation creates a new ITextLumorizer.
 */
#include "host/loader/Library.h"

#include "host/fonts/FontClasses.h"
#include "host/loader/HostFontFactories.h"
#include "host/objects/HostClasses.h"
#include "host/objects/Page.h"
#include "host/objects/document/Document.h"
#include "host/objects/services/PageContext.h"
#include "lumora/TextLumorizer.h"
#include "tessil/Registry.h"

#include <dlfcn.h>

#include <filesystem>

namespace Host {

using Lumora::ILumoraParams;
using Lumora::ITextLumorizer;

CLibrary::CLibrary(const std::string& path) : handle(nullptr, dlclose)
{
    // Comes before dlopen, which runs the library's initializers, so the host's classes are
    // already registered by then.
    RegisterHostClasses();
    RegisterFontClasses();
    // RTLD_NOW makes a missing symbol fail here instead of at a later call.
    handle.reset(dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL));
    if (handle == nullptr) {
        throw Tsl::CFileException(Tsl::FromUtf8(path), dlerror());
    }
    if (!Tsl::IsRegisteredClassName(ILumoraParams::ClassName)) {
        // The handle is already a complete member, so this exception also closes the library.
        throw Tsl::CFileException(Tsl::FromUtf8(path), "the library has not registered its classes");
    }
}

std::string CLibrary::InstalledPath()
{
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe");
    // A program at /opt/app/bin/tool gives /opt/app/lib/liblumora.so.
    return program.parent_path().parent_path() / "lib" / "liblumora.so";
}

Tsl::CPtr<ILumoraParams> CLibrary::CreateParams() const
{
    return Tsl::CreateObject<ILumoraParams>(ILumoraParams::ClassName);
}

void CLibrary::ProcessPage(CPage& page, const ILumoraParams& params) const
{
    const auto context = Tsl::MakeObject<CPageContext>();
    Tsl::CreateObject<ITextLumorizer>(ITextLumorizer::ClassName)
        ->ProcessPage(&page, page.ListBlocks(), &params, context.Get(), nullptr);
}

Tsl::CPtr<Lumora::ILumoraFontFactories> CLibrary::CreateFontFactories() const
{
    return CreateHostFontFactories();
}

void CLibrary::ProcessDocument(CDocument& document, const ILumoraParams& params,
                               DocumentProcessing::IProgressCallback* progress,
                               const Lumora::ILumoraFontFactories* fontFactories) const
{
    Tsl::CreateObject<ITextLumorizer>(ITextLumorizer::ClassName)
        ->ProcessDocument(&document, &params, fontFactories, progress);
    // Not reached when the operation throws; the pages then keep their changes marked.
    document.ForgetChangesOfWrittenPages();
}

} // namespace Host
