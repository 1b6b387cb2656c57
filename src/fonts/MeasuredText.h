#pragma once

#include "textmodel/IPreOutText.h"

#include <span>

namespace Lumora {

/// The texts of a page in their order. Tables are often set in another font, so their cells are analysed apart.
struct CTextsByKind {
    Tsl::CArray<IPreOutText*> ordinary;
    Tsl::CArray<IPreOutText*> tableCells;

    explicit CTextsByKind(std::span<IPreOutText* const> texts);
};

/// Whether the letter's height and strokes say something about its font: it was read from the image, stands on the
/// baseline, and is neither punctuation nor a sign.
bool IsTypicalOfFont(const IPreOutLetter& letter);

/// The word ends its line with a hyphen and goes on in the next line.
bool IsContinuedOnNextLine(const IPreOutWord& word);

} // namespace Lumora
