#pragma once

#include "entry/TextLumorizer.h"
#include "host/fonts/FontClasses.h"
#include "host/loader/HostFontFactories.h"
#include "host/objects/document/Document.h"
#include "host/objects/services/PageContext.h"
#include "tessil/SettingsStore.h"

namespace Fuzz {

/// The fonts that the runner offers, made once.
inline const Lumora::ILumoraFontFactories* FontFactories()
{
    static const Tsl::CPtr<Lumora::ILumoraFontFactories> factories = [] {
        Host::RegisterFontClasses();
        return Host::CreateHostFontFactories();
    }();
    return factories.Get();
}

/// Batches of two pages, so that a short document still has batches that read the records of pages that they do not
/// load.
inline void UseBatchesOfTwoPages()
{
    Tsl::SetSettingText(u"Lumora\\DebugOptions_Final", u"BriefPagesCountLimit", u"2");
}

/// The page operation as a host calls it on a page that it has built.
inline void ProcessPage(Host::CPage& page, const Lumora::ILumoraParams& params)
{
    const auto context = Tsl::MakeObject<Host::CPageContext>();
    Lumora::CTextLumorizer().ProcessPage(&page, page.ListBlocks(), &params, context.Get(), nullptr);
}

/// The document operation as a host calls it, which then takes the written pages to be unchanged.
inline void ProcessDocument(Host::CDocument& document, const Lumora::ILumoraParams& params)
{
    Lumora::CTextLumorizer().ProcessDocument(&document, &params, FontFactories(), nullptr);
    document.ForgetChangesOfWrittenPages();
}

} // namespace Fuzz
