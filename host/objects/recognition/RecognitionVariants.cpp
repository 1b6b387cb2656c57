/*
 * Builds and reads back the readings of a recognised word in one of two forms: the text of the
 * first variant alone, or a list with the text and character details of each variant. Whether the
 * list exists tells which form is in use, and the accessors choose by that. The two Init methods
 * may follow each other on one object, as the later one decides the form.
 */
#include "host/objects/recognition/RecognitionVariants.h"

#include <algorithm>

namespace Host {

using DocumentProcessing::CRecognizedChar;
using DocumentProcessing::CRecognizedWord;
using DocumentProcessing::CWordVariant;
using TextLayout::CCharacterVariantsLink;

namespace {

// Appends one code for each character, so a position in the text is also a position in the list of
// details. FindDetails relies on this when it checks an index against the text and then uses it on
// the details.
Tsl::CUnicodeString TextOf(const CWordVariant& variant)
{
    Tsl::CUnicodeString text;
    text.Grow(variant.chars.Size());
    for (const CRecognizedChar& character : variant.chars) {
        text += character.code;
    }
    return text;
}

} // namespace

void CWordRecognitionVariants::InitFromFirstVariant(const CRecognizedWord& word)
{
    onlyText = TextOf(word.FirstVariant());
    // An earlier list would take precedence over the text in GetText, so it has to go.
    readings.Reset();
}

void CWordRecognitionVariants::InitFromAllVariants(const CRecognizedWord& word,
                                                   std::span<const CCharacterVariantsLink> links,
                                                   TextLayout::VariantRects rects)
{
    // From here on the list decides, and onlyText is ignored whatever it holds. A word without
    // variants leaves an empty list and so a variant count of 0, not 1.
    readings = Tsl::MakeOwner<Tsl::CArray<CReading>>();
    for (const CWordVariant& variant : word.variants) {
        CReading& reading = readings->AddNew();
        reading.text = TextOf(variant);
        for (const CRecognizedChar& character : variant.chars) {
            CCharDetails& details = reading.details.AddNew();
            // Links are matched by the identity of the source object, not by its content. A
            // character whose source has no link keeps null variants.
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

std::u16string_view CWordRecognitionVariants::GetText(int variant) const
{
    // Without a list the count is 1, so 0 is the one valid variant.
    TSL_ASSERT(0 <= variant && variant < GetVariantCount());
    return readings ? (*readings)[variant].text : onlyText;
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

// Null means that the word keeps its text alone; the callers turn that into null variants or a
// blank rectangle. The call of GetText in the assertion checks the variant as well.
const CWordRecognitionVariants::CCharDetails* CWordRecognitionVariants::FindDetails(int variant, int charIndex) const
{
    TSL_ASSERT(0 <= charIndex && charIndex < std::ssize(GetText(variant)));
    return readings ? &(*readings)[variant].details[charIndex] : nullptr;
}

} // namespace Host
