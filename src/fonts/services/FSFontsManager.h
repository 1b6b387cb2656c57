#pragma once

#include "fonts/services/FSFontList.h"
#include "lumora/LumoraFontFactories.h"
#include "lumora/LumoraParams.h"

#include <array>

namespace Lumora {

struct CFSFormatting;

/// The fonts that the host can set text in, for one batch of pages of the document operation: the families of its
/// normal factory, those of its PDF factory, and its one default face, which stands in for either list when that
/// list is empty. Built once, then only read; one thread uses it.
class CFSFontsManager {
public:
    /// The factories may be null, and so may either factory that they hold. Host calls run with `outerMemoryManager`
    /// current, the manager that was current when the batch began.
    CFSFontsManager(const ILumoraFontFactories* fontFactories, Tsl::IMemoryManager& outerMemoryManager);

    /// The fonts manager of a batch, which only the font detection modes "Full" and "ExactPdf" have.
    static Tsl::CPtrOwner<CFSFontsManager> CreateForBatch(const ILumoraParams& params,
                                                          const ILumoraFontFactories* fontFactories,
                                                          Tsl::IMemoryManager& outerMemoryManager);

    /// The PDF list or the normal one; the list of the default face when that one is empty.
    const CFSFontList& GetFontList(bool isPdf) const;
    /// The list of the default face alone, which is never empty.
    const CFSFontList& GetSpecialFontList() const { return lists[Special]; }
    /// The ascent and descent, in 1/100 pt, of the formatting's first family in its size and style, and whether that
    /// face has vertical metrics. False, with the formatting untouched, when the normal list lacks the face.
    bool GetFontMetrics(CFSFormatting& formatting) const;

private:
    enum ListKind { Normal, Pdf, Special, ListCount };

    std::array<CFSFontList, ListCount> lists;

    static void BuildList(CFSFontList& list, const CFSFontFactoryGuard& factory);
};

} // namespace Lumora
