#include "host/objects/recognition/RecognitionVariants.h"

#include <algorithm>

namespace Host {

using DocumentProcessing::CRecognizedChar;
using DocumentProcessing::CRecognizedWord;
using DocumentProcessing::CWordVariant;
using TextLayout::CCharacterVariantsLink;

void CWordRecognitionVariants::InitFromFirstVariant(const CRecognizedWord& word)
{
    const CWordVariant& first = word.FirstVariant();
    readings.DeleteAll();
    AddReading(first);
}

void CWordRecognitionVariants::InitFromAllVariants(const CRecognizedWord& word,
                                                   std::span<const CCharacterVariantsLink> links,
                                                   TextLayout::VariantRects rects)
{
    readings.DeleteAll();
    for (const CWordVariant& variant : word.variants) {
        CReading& reading = AddReading(variant);
        for (const CRecognizedChar& character : variant.chars) {
            CCharDetails& details = reading.details.AddNew();
            const auto link = std::ranges::find(links, character.variantsSource.Get(), &CCharacterVariantsLink::source);
            if (link != links.end()) {
                details.variants = link->variants;
            }
            if (rects == TextLayout::VariantRects::Save) {
                details.rect = character.rect;
            }
        }
    }
}

const TextLayout::ITextCharacterVariants* CWordRecognitionVariants::GetCharacterVariants(int variant,
                                                                                         int charIndex) const
{
    const CCharDetails* details = FindDetails(variant, charIndex);
    return details != nullptr ? details->variants.Get() : nullptr;
}

Tsl::CRect CWordRecognitionVariants::GetCharRect(int variant, int charIndex) const
{
    const CCharDetails* details = FindDetails(variant, charIndex);
    return details != nullptr ? details->rect : Tsl::CRect{};
}

CWordRecognitionVariants::CReading& CWordRecognitionVariants::AddReading(const CWordVariant& variant)
{
    CReading& reading = readings.AddNew();
    reading.text.Grow(variant.chars.Size());
    for (const CRecognizedChar& character : variant.chars) {
        reading.text += character.code;
    }
    return reading;
}

const CWordRecognitionVariants::CCharDetails* CWordRecognitionVariants::FindDetails(int variant, int charIndex) const
{
    const CReading& reading = readings[variant];
    TSL_ASSERT(0 <= charIndex && charIndex < reading.text.Length());
    return reading.details.IsEmpty() ? nullptr : &reading.details[charIndex];
}

} // namespace Host
