#pragma once

#include "tessil/Geometry.h"
#include "tools/typeset/text/TextStyle.h"

#include <optional>
#include <string>

namespace Typeset {

struct CGlyph;

constexpr int NoParagraph = -1;
/// What a letter is read as when the recogniser misses it.
constexpr char32_t Unread = 0;

/// A letter on the page. Coordinates are pixels of the page turned so that its text is upright.
struct CPrintedLetter {
    char32_t code = 0;
    /// What the recogniser makes of it.
    char32_t readAs = 0;
    CTextStyle style;
    /// It has ink, and belongs to the page's type case.
    const CGlyph* glyph = nullptr;
    /// The pen position.
    Tsl::CPoint origin;
    bool isDropCapital = false;

    /// Tight round the ink.
    Tsl::CRect Box() const;
};

struct CPrintedWord {
    /// In logical order; at least one.
    std::vector<CPrintedLetter> letters;
    int baseline = 0;
    /// The recogniser misses the space after it, and reads it and the next word of its line as one word.
    bool runsIntoNext = false;

    Tsl::CRect Box() const;
    void Move(int dx, int dy);
};

/// A dot of dirt that a scan left just before a line, about as thick as the line's strokes. A recogniser may take it
/// for the sign that it looks like.
struct CSpeck {
    /// In the same coordinates as the letters.
    Tsl::CRect box;
    /// ".", "-" or "_", by where it stands against the line.
    char32_t looksLike = U'.';
    char32_t readAs = Unread;
};

struct CPrintedLine {
    /// In logical order.
    std::vector<CPrintedWord> words;
    /// Not part of the line's text: the reading of the line begins with it only when it is read.
    std::optional<CSpeck> speckBefore;
    int xHeight = 1;
    /// In a generated document, the index of its paragraph and its own index among that paragraph's lines.
    int paragraph = NoParagraph;
    int indexInParagraph = 0;
    /// In a generated document, in pixels: the space that its page left between the row of the line and the row
    /// above it in its column, stretched as the page stretched its gaps; 0 at the top of a column.
    double spaceAbove = 0;

    Tsl::CRect Box() const;
    /// In UTF-8, with one space between words.
    std::string Text() const;
    void Move(int dx, int dy);
};

} // namespace Typeset
