#pragma once

#include "lumora/LumoraParams.h"
#include "tests/support/ParamsVariants.h"

#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>

namespace Fuzz {

/// The parameters of SetParamsVariant, but never leave to run the document operation again without the structure:
/// that would pass over the very failures that the fuzzers look for.
inline void SetParams(Lumora::ILumoraParams& params, std::uint16_t variant, std::uint32_t switches)
{
    Lumora::SetParamsVariant(params, variant, switches);
    params.SetFlag(Lumora::QF_AllowRetryWithoutLogicalStructure, false);
}

/// A comment at the very start of an hOCR input, such as "<!-- 7 4711 -->", chooses the parameters: its numbers are
/// the variant and the switches of SetParams. Without it the parameters stay as they are.
inline void ReadParamsComment(std::string_view hocr, Lumora::ILumoraParams& params)
{
    std::istringstream comment(std::string(hocr.substr(0, hocr.find('>'))));
    std::string opening;
    std::uint16_t variant = 0;
    std::uint32_t switches = 0;
    if (comment >> opening >> variant >> switches) {
        SetParams(params, variant, switches);
    }
}

} // namespace Fuzz
