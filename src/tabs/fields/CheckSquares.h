#pragma once

#include <span>

/// Forms print their check boxes as the character U+25A1. Only those in upright texts are looked at.
namespace Lumora {

class IPreOutText;

/// Whether a square stands as a word of its own anywhere but at the start of a line.
bool HasSquareInsideLine(std::span<IPreOutText* const> texts);

/// Makes a check-box object of every such word, first in its line or not, that is about as tall as a capital.
void ConvertSquaresToCheckBoxes(std::span<IPreOutText* const> texts);

} // namespace Lumora
