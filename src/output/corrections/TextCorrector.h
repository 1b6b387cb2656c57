#pragma once

namespace Lumora {

class IPreOutText;

/// Two small passes over a text that is already cut into paragraphs. They change the model alone.
class CTextCorrector {
public:
    /// Where the recogniser wavered between a period and a comma at the end of a word, the next word decides. A space
    /// counts as a word and decides nothing, so this is mostly about the ends of lines.
    static void Correct(IPreOutText& text);
    /// Tells every paragraph whether it is in a script without spaces between words.
    static void MarkLineLanguages(IPreOutText& text);
};

} // namespace Lumora
