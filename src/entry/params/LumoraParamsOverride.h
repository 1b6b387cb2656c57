#pragma once

#include "entry/params/AttributesRegistryData.h"
#include "lumora/LumoraParams.h"

namespace Lumora {

/// The settings that replace fields of the host's parameters while "ReplaceLumoraParams" is on. A setting that is
/// missing, or "Default", leaves its field as the host set it.
class CLumoraParamsOverride {
public:
    static const CLumoraParamsOverride& Instance();

    /// The host's own object, or a changed copy of it.
    Tsl::CPtr<const ILumoraParams> Apply(Tsl::CPtr<const ILumoraParams> hostParams) const;

private:
    Tsl::CCacheSetup<bool> replaceParams;
    CAttributesRegistryData<ProcessingFlag> flags;
    CAttributesRegistryData<FontDetectionAttribute> fontAttributes;
    CAttributesRegistryData<bool CColorOptions::*> colorOptions;
    CAttributesRegistryData<PageSizeAttribute> pageSizeAttributes;
    Tsl::CCacheSetupEnum paragraphExtractionMode;
    Tsl::CCacheSetupEnum fontDetectionMode;
    Tsl::CCacheSetupEnum monospaceDetectionMode;
    Tsl::CCacheSetupEnum pageSizeDetectionMode;
    Tsl::CCacheSetupEnum pdfOutlineMode;
    Tsl::CCacheSetup<int> pagePoolSize;

    CLumoraParamsOverride();

    void OverrideFlagWords(ILumoraParams& params) const;
    void OverrideColorOptions(ILumoraParams& params) const;
    void OverrideModes(ILumoraParams& params) const;
};

} // namespace Lumora
