#pragma once

#include <cstdint>
#include <string_view>

namespace Lumora {

/// Bits of the writing systems that a family covers, which the system compares with the scripts of languages and
/// characters. The other bits of a mask are kept as the table of families gives them.
namespace FontWritingSystem {
inline constexpr std::uint32_t Latin = 0x1;
inline constexpr std::uint32_t SimplifiedChinese = 0x100;
inline constexpr std::uint32_t TraditionalChinese = 0x200;
inline constexpr std::uint32_t Japanese = 0x800;
inline constexpr std::uint32_t Korean = 0x1000;
} // namespace FontWritingSystem

/// The writing systems of a family by its name, as the face reports it: those of a known family of that name, else
/// of a CJK region named in it ("Source Han Sans KR"), else of the longest known family that it extends
/// ("Arial Narrow"); 0 when nothing is known.
std::uint32_t GetFontWritingSystems(std::u16string_view name);

} // namespace Lumora
