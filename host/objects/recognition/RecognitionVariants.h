/*
 * Declares the stores for what the recogniser considered: the candidates for a single character,
 * and the readings of a whole word with links to such candidates. A word holds its character
 * candidates through shared pointers, so several words or readings can refer to the same ones.
 * Callers fill an object through an Init method and then read it through the interface.
 */
#pragma once

#include "hostapi/textlayout/RecognitionVariants.h"

namespace Host {

class CTextCharacterVariants final : public TextLayout::ITextCharacterVariants {
public:
    // A second call replaces the candidates, which ends the use of spans returned before it.
    void Init(const DocumentProcessing::CCharVariantsSource& source) override { variants = source.variants; }
    std::span<const DocumentProcessing::CCharVariant> GetVariants() const override { return variants; }

private:
    Tsl::CArray<DocumentProcessing::CCharVariant> variants;
};

/// Copies what it keeps, so that it outlives the recognition result.
class CWordRecognitionVariants final : public TextLayout::IWordRecognitionVariants {
public:
    void InitFromFirstVariant(const DocumentProcessing::CRecognizedWord& word) override;
    void InitFromAllVariants(const DocumentProcessing::CRecognizedWord& word,
                             std::span<const TextLayout::CCharacterVariantsLink> links,
                             TextLayout::VariantRects rects) override;

    // Before any Init the count is already 1, and that reading is the empty onlyText.
    int GetVariantCount() const override { return readings ? readings->Size() : 1; }
    std::u16string_view GetText(int variant) const override;
    const TextLayout::ITextCharacterVariants* GetCharacterVariants(int variant, int charIndex) const override;
    Tsl::CRect GetCharRect(int variant, int charIndex) const override;

private:
    friend struct CArchiveAccess;

    // Either field may be blank: the variants when the character had no link, the rectangle when
    // the caller did not ask to save it.
    struct CCharDetails {
        Tsl::CPtr<const TextLayout::ITextCharacterVariants> variants;
        Tsl::CRect rect;
    };
    struct CReading {
        Tsl::CUnicodeString text;
        /// One for each character.
        Tsl::CArray<CCharDetails> details;
    };

    const CCharDetails* FindDetails(int variant, int charIndex) const;

    /// Nearly every word keeps its chosen reading alone, and then has no list of readings.
    Tsl::CUnicodeString onlyText;
    Tsl::CPtrOwner<Tsl::CArray<CReading>> readings;
};

} // namespace Host
