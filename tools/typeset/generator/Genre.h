#pragma once

namespace Typeset {

/// A kind of document, with the habits of the programs and the people that make it.
enum class Genre {
    /// A reference manual from TeX: indented paragraphs with a small gap, listings and tables of terms.
    TexManual,
    /// A manual converted from markup: mostly spaced paragraphs, with many links and paths.
    WebManual,
    Paper,
    Textbook,
    Novel,
    /// From a word processor, as are the next three.
    Report,
    Contract,
    Letter,
    Form,
    Newspaper,
    /// Typewritten, or printed from plain text.
    Typescript
};

constexpr int GenreCount = static_cast<int>(Genre::Typescript) + 1;

} // namespace Typeset
