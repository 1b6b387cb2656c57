#include "fontstyles/formatting/FSAttributeCorrector.h"

#include "hostapi/textlayout/FontFormatting.h"
#include "hostapi/textlayout/Paragraph.h"
#include "hostapi/textlayout/Text.h"
#include "tessil/Registry.h"

namespace Lumora {

using TextLayout::FontField;
using TextLayout::FontSlot;

CFSAttributeCorrector::CFSAttributeCorrector(FontDetectionAttributes attributes)
    : attributes(attributes), neutral(Tsl::CreateObject<TextLayout::ICharParams>(TextLayout::ICharParams::ClassName))
{
    if (!attributes.Has(FDA_DetectSubscriptsSuperscripts)) {
        const TextLayout::CharFlags shifts{TextLayout::CharFlag::Subscript, TextLayout::CharFlag::Superscript};
        neutral->SetFlags(shifts, false);
        mask.flags |= shifts;
    }
    ClearFontFields();
}

void CFSAttributeCorrector::ClearFontFields()
{
    TextLayout::IFontFormatting& font = neutral->EditFontFormatting();
    if (!attributes.Has(FDA_DetectBold)) {
        font.SetBold(false, FontSlot::All);
        mask.fontFields |= FontField::Bold;
    }
    if (!attributes.Has(FDA_DetectItalic)) {
        font.SetItalic(false);
        mask.fontFields |= FontField::Italic;
    }
    if (!attributes.Has(FDA_DetectUnderlineStrikeout)) {
        font.SetUnderlined(false);
        font.SetStruckOut(false);
        mask.fontFields |= FontField::Underline | FontField::StrikeOut;
    }
    if (!attributes.Has(FDA_DetectSmallCaps)) {
        font.SetSmallCapitals(false);
        mask.fontFields |= FontField::SmallCapitals;
    }
    if (!attributes.Has(FDA_DetectScaling)) {
        font.SetScaling(TextLayout::IFontFormatting::NormalScaling, FontSlot::All);
        mask.fontFields |= FontField::Scaling;
    }
    if (!attributes.Has(FDA_DetectSpacing)) {
        font.SetSpacing(0, FontSlot::All);
        mask.fontFields |= FontField::Spacing;
    }
    if (!attributes.Has(FDA_DetectFontSize)) {
        font.SetSize(NeutralSize, FontSlot::All);
        mask.fontFields |= FontField::Size;
    }
    if (!attributes.Has(FDA_DetectFontFamily)) {
        font.SetFamily(u"Arial", TextLayout::FontClass::SansSerif, 0, FontSlot::All);
        mask.fontFields |= FontField::Family;
    }
}

void CFSAttributeCorrector::Correct(TextLayout::IText& text) const
{
    const bool correctsAttributes = !mask.flags.IsEmpty() || !mask.fontFields.IsEmpty();
    for (int index = 0; index < text.GetParagraphCount(); ++index) {
        TextLayout::IParagraph& paragraph = text.GetParagraph(index);
        if (correctsAttributes) {
            paragraph.ApplyCharParams({0, paragraph.GetLength()}, *neutral, mask);
        }
        if (!attributes.Has(FDA_DetectDropcaps)) {
            paragraph.SetDropCapLength(0);
        }
    }
}

} // namespace Lumora
