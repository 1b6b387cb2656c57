#pragma once

namespace Lumora {

struct CFSStoredFontStyles;

class CBriefLineAllocator;
class CLumoraProgressRange;
class CPagesLoader;
class ILumoraFontFactories;

/// Builds the brief page of every page of the document, in order. Pending pages are loaded while the batch has room,
/// and each one is first made to agree with its blocks; the other pages get a brief page from what was stored of
/// them. A loaded page is detached again once its brief page is built. A stop ends the walk after the current page.
/// Each page also joins the font-style clustering, which starts from what the document stored and writes back there.
void BuildBatchBriefPages(const ILumoraFontFactories* fontFactories, CBriefLineAllocator& lineAllocator,
                          const CFSStoredFontStyles& storedFontStyles, CPagesLoader& loader,
                          CLumoraProgressRange& range);

} // namespace Lumora
