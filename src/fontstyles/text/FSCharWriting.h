#pragma once

namespace Lumora {

/// The writing systems that font-style clustering keeps apart: letters of two of them never share a cluster.
enum class FSWriting { Undefined, European, Armenian, Hebrew, Georgian, Thai, Arabic, Hieroglyph };

/// The writing system of a character; Undefined for one that is not drawn, and for European signs that are not
/// letters or digits, which any writing uses.
FSWriting GetCharWriting(char16_t code);

} // namespace Lumora
