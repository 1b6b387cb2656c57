#pragma once

namespace Lumora {

class IPreOutWord;

/// What the recogniser reads an empty check box as.
constexpr char16_t WhiteSquareChar = u'\u25A1';

/// Makes a word of one letter the object of a check box as tall as that letter. Changes the model alone.
void TurnIntoCheckBox(IPreOutWord& word);

} // namespace Lumora
