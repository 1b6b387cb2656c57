#pragma once

#include "hostapi/textlayout/RecognizedCharParams.h"
#include "tessil/Array.h"
#include "textmodel/builder/WordRecords.h"

namespace Lumora {

class IPreOutText;

/// Which readings of each word stay with the host text.
struct CVariantsPolicy {
    bool keepsAllVariants = false;
    TextLayout::VariantRects rects = TextLayout::VariantRects::Drop;
};

/// Makes the parameters that the host text keeps for the characters of one line. They are asked for in the order of
/// the line, as a space or a line break takes much from the character before it. Each result is valid until the next.
class CCharParamsMaker {
public:
    using CParams = TextLayout::CRecognizedCharParams;

    /// The common flags are given to every character of a word and to every space.
    CCharParamsMaker(const IPreOutText& text, CVariantsPolicy policy, TextLayout::RecognizedCharFlags commonFlags);

    /// Begins a word: sets what all of its characters share.
    void SetWordParams(const CWordRecord& record);
    const CParams& FillCharParams(const CWordRecord& record, int charIndex);
    /// For a word that is a tab, whose characters are the leader.
    const CParams& FillTabParams(const CWordRecord& record);
    /// For the space between the word that was begun last and the next one.
    const CParams& FillSpaceParams(const CWordRecord& record, const CWordRecord& next);
    const CParams& FillLineBreakParams();

private:
    const IPreOutText& text;
    CVariantsPolicy policy;
    TextLayout::RecognizedCharFlags commonFlags;
    CParams params;
    /// For the current word.
    Tsl::CArray<TextLayout::CCharacterVariantsLink> variantLinks;

    Tsl::CPtr<const TextLayout::IWordRecognitionVariants>
    MakeWordVariants(const DocumentProcessing::CRecognizedWord& word);
    void LinkCharacterVariants(const DocumentProcessing::CWordVariant& variant);
    const TextLayout::ITextCharacterVariants*
    FindCharacterVariants(const DocumentProcessing::CRecognizedChar& character) const;
    Tsl::CRect SpaceRect(const DocumentProcessing::CRecognizedChar& nextChar) const;
    void MarkAsInserted(char16_t character);
};

} // namespace Lumora
