#pragma once

#include "hostapi/morphology/Engine.h"
#include "tessil/Map.h"
#include "tessil/Ptr.h"

#include <span>

namespace DocumentProcessing {
struct CRecognitionLanguage;
}
namespace TextLayout {
class IParagraph;
}

namespace Lumora {

class IPreOutLine;
class IPreOutText;

/// Tells the hyphen of a word that was broken at the end of a line from that of a compound: when the host's morphology
/// knows the two halves as one word, the hyphen becomes HyphenationMarkChar. Nothing is joined or removed.
///
/// It keeps the engine and the language models that it has used. Without them no word is known, which is no error.
class CHyphenationCorrector {
public:
    /// Both halves also get the first of the text's recognition languages that knows the word.
    void Correct(IPreOutText& text);
    /// For two written paragraphs of which the second is known to continue the first.
    void JoinParagraphs(TextLayout::IParagraph& first, const TextLayout::IParagraph& second);

private:
    using CLanguages = std::span<const DocumentProcessing::CRecognitionLanguage>;

    Tsl::CPtr<Morphology::IEngine> engine;
    /// Null for a language that was asked for in vain.
    Tsl::CMap<Glotta::LanguageId, Tsl::CPtr<Morphology::ILanguageModel>> models;

    void CorrectLineEnd(IPreOutLine& line, IPreOutLine& next, CLanguages languages);
    bool IsKnownWord(std::u16string_view word, Glotta::LanguageId language);
    const Morphology::ILanguageModel* GetLanguageModel(Glotta::LanguageId language);
    Tsl::CPtr<Morphology::ILanguageModel> LoadLanguageModel(Glotta::LanguageId language);
};

} // namespace Lumora
