/*
 * Resets switched-off character attributes to their defaults, paragraph by paragraph, and removes
 * drop capitals if their detection is off; the two steps are independent.
 */
#include "fontstyles/formatting/FSAttributeCorrector.h"

#include "hostapi/textlayout/Paragraph.h"
#include "hostapi/textlayout/Text.h"

namespace Lumora {

CFSAttributeCorrector::CFSAttributeCorrector(const ILumoraParams& params) : defaults(CreateCharParams(params)) {}

void CFSAttributeCorrector::Correct(TextLayout::IText& text) const
{
    const TextLayout::CCharParamsMask mask{.flags = defaults.charFields, .fontFields = defaults.fontFields};
    // With both masks empty there is no field to reset, so the paragraphs' characters are left
    // untouched.
    const bool correctsAttributes = !mask.flags.IsEmpty() || !mask.fontFields.IsEmpty();
    const bool keepsDropCaps = defaults.params->GetFontDetectionAttributes().Has(FDA_DetectDropcaps);
    for (int index = 0; index < text.GetParagraphCount(); ++index) {
        TextLayout::IParagraph& paragraph = text.GetParagraph(index);
        if (correctsAttributes) {
            paragraph.ApplyCharParams({0, paragraph.GetLength()}, *defaults.charParams, mask);
        }
        // The drop capital is set on the paragraph and not through the character mask, so it needs
        // its own call.
        if (!keepsDropCaps) {
            paragraph.SetDropCapLength(0);
        }
    }
}

} // namespace Lumora
