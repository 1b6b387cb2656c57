#pragma once

#include "hostapi/recognition/RecognizedWord.h"
#include "tessil/Geometry.h"
#include "tessil/Object.h"

#include <span>
#include <string_view>

namespace TextLayout {

/// The readings of one character, kept with the text for those who proofread it.
class ITextCharacterVariants : public virtual Tsl::IObject {
public:
    static constexpr std::u16string_view ClassName = u"Text.TextCharacterVariants";

    virtual void Init(const DocumentProcessing::CCharVariantsSource& source) = 0;

    virtual std::span<const DocumentProcessing::CCharVariant> GetVariants() const = 0;
};

/// The object that was made for a source of character variants.
struct CCharacterVariantsLink {
    const DocumentProcessing::CCharVariantsSource* source = nullptr;
    Tsl::CPtr<const ITextCharacterVariants> variants;
};

enum class VariantRects { Drop, Save };

/// The readings of one word, kept with the text for those who proofread it.
class IWordRecognitionVariants : public virtual Tsl::IObject {
public:
    static constexpr std::u16string_view ClassName = u"Text.WordRecognitionVariants";

    /// Keeps the chosen reading alone.
    virtual void InitFromFirstVariant(const DocumentProcessing::CRecognizedWord& word) = 0;
    /// Keeps every reading, and for each character the variants that are linked to its source.
    virtual void InitFromAllVariants(const DocumentProcessing::CRecognizedWord& word,
                                     std::span<const CCharacterVariantsLink> links, VariantRects rects) = 0;

    virtual int GetVariantCount() const = 0;
    virtual std::u16string_view GetText(int variant) const = 0;
    /// Null when none were kept.
    virtual const ITextCharacterVariants* GetCharacterVariants(int variant, int charIndex) const = 0;
    /// In image pixels; empty unless rectangles were saved.
    virtual Tsl::CRect GetCharRect(int variant, int charIndex) const = 0;
};

} // namespace TextLayout
