#pragma once

#include "lumora/LumoraParams.h"
#include "tests/support/ParamsVariants.h"

#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>

namespace Fuzz {

/// A comment at the very start of an hOCR input, such as "<!-- 7 4711 -->", chooses the parameters: its numbers are
/// the variant and the switches of SetParamsVariant. Without it the parameters stay as they are.
inline void ReadParamsComment(std::string_view hocr, Lumora::ILumoraParams& params)
{
    std::istringstream comment(std::string(hocr.substr(0, hocr.find('>'))));
    std::string opening;
    std::uint16_t variant = 0;
    std::uint32_t switches = 0;
    if (comment >> opening >> variant >> switches) {
        Lumora::SetParamsVariant(params, variant, switches);
    }
}

} // namespace Fuzz
