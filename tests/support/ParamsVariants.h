#pragma once

#include "lumora/LumoraParams.h"

namespace Lumora {

constexpr int ParagraphModeCount = static_cast<int>(ParagraphExtractionMode::NlpNormal) + 1;
constexpr int FontModeCount = static_cast<int>(FontDetectionMode::ExactPdf) + 1;
constexpr int MonospaceModeCount = static_cast<int>(MonospaceDetectionMode::ForceMonospace) + 1;

/// Any twenty variants in a row pair every paragraph mode with every font mode. Each bit of `switches` sets a
/// processing flag, and some a font attribute or a colour option as well, so the complement turns all of them over.
inline void SetParamsVariant(ILumoraParams& params, int variant, std::uint32_t switches)
{
    params.SetParagraphExtractionMode(static_cast<ParagraphExtractionMode>(variant % ParagraphModeCount));
    params.SetFontDetectionMode(static_cast<FontDetectionMode>(variant % FontModeCount));
    params.SetMonospaceDetectionMode(static_cast<MonospaceDetectionMode>(variant % MonospaceModeCount));
    params.SetFlags(params.GetFlags(), ProcessingFlags::FromBits(switches));
    params.SetFontDetectionAttributes(FontDetectionAttributes::FromBits(switches >> 3));

    const auto isOn = [switches](int bit) { return (switches >> bit & 1) != 0; };
    for (const PageColorKind kind : {PageColorKind::Photo, PageColorKind::Scan, PageColorKind::Synthetic}) {
        params.SetColorOptions(kind, {isOn(14), isOn(15), isOn(16), isOn(18), isOn(19), isOn(20)});
    }
}

} // namespace Lumora
