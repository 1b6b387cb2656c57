/*
 * Checks that correcting a text removes the font attributes whose detection is switched off and
 * keeps the others. One paragraph is made bold, large and set with a drop capital, then corrected
 * three times with different attribute sets. The corrections act on the same text one after
 * another, so each starts from what the previous one left, and the run with everything switched on
 * has to come first.
 */
#include "fontstyles/formatting/FSAttributeCorrector.h"

#include "hostapi/textlayout/FontFormatting.h"
#include "hostapi/textlayout/Paragraph.h"
#include "hostapi/textlayout/Text.h"
#include "tessil/Registry.h"
#include "tests/support/BriefDocument.h"
#include "tests/support/WrittenText.h"
#include "tools/typeset/PageFromText.h"

#include <gtest/gtest.h>

namespace Lumora {
namespace {

using TextLayout::FontSlot;
using TextLayout::ICharParams;

// Every attribute of the parameters, up to the font family.
constexpr FontDetectionAttributes AllAttributes = FontDetectionAttributes::FromBits(0x7FF);

// A paragraph whose letters are bold, 14 points high and set as a drop capital.
TextLayout::IParagraph& BoldParagraph(TextLayout::IText& text)
{
    TextLayout::IParagraph& paragraph = text.GetParagraph(0);
    const auto params = Tsl::CreateObject<ICharParams>(ICharParams::ClassName);
    params->EditFontFormatting().SetBold(true, FontSlot::All);
    // Sizes are in twentieths of a point: 14 × 20 = 280.
    params->EditFontFormatting().SetSize(280, FontSlot::All);
    // The range covers the whole paragraph, and the field mask limits the change to the font
    // formatting, so the other character parameters stay as they were.
    paragraph.ApplyCharParams({0, paragraph.GetLength()}, *params, {.fields = TextLayout::CharField::FontFormatting});
    paragraph.SetDropCapLength(1);
    return paragraph;
}

// The reference points into the caller's params, which each call fills anew. A result is therefore
// good only until the next call with the same params.
const TextLayout::IFontFormatting& FontAt(const TextLayout::IParagraph& paragraph, int position, ICharParams& params)
{
    paragraph.GetCharParams(position, params);
    return *params.GetFontFormatting();
}

TEST(FSAttributeCorrector, TakesAwayOnlyTheAttributesThatAreSwitchedOff)
{
    const auto page = Analysed(Typeset::PageFromText({"The harbour master keeps a record."}));
    TextLayout::IText& text = TextOf(*page);
    TextLayout::IParagraph& paragraph = BoldParagraph(text);
    const auto params = Tsl::CreateObject<ICharParams>(ICharParams::ClassName);
    const auto lumoraParams = Tsl::CreateObject<ILumoraParams>(ILumoraParams::ClassName);
    // Builds a new corrector for every call, after the attributes are set, so that it works with
    // the current set.
    const auto correctWith = [&](FontDetectionAttributes attributes) {
        lumoraParams->SetFontDetectionAttributes(attributes);
        CFSAttributeCorrector(*lumoraParams).Correct(text);
    };

    correctWith(AllAttributes);
    EXPECT_TRUE(FontAt(paragraph, 3, *params).IsBold(FontSlot::Primary));
    EXPECT_EQ(paragraph.GetDropCapLength(), 1);

    correctWith(AllAttributes.Without(FDA_DetectBold).Without(FDA_DetectDropcaps));
    EXPECT_FALSE(FontAt(paragraph, 3, *params).IsBold(FontSlot::Primary));
    // The size was still switched on, so it survives the run that removes bold and the drop
    // capital.
    EXPECT_EQ(FontAt(paragraph, 3, *params).GetSize(FontSlot::Primary), 280);
    EXPECT_EQ(paragraph.GetDropCapLength(), 0);

    correctWith(AllAttributes.Without(FDA_DetectFontSize));
    // With size detection off, the 14 points give way to 10 points, 10 × 20 = 200.
    EXPECT_EQ(FontAt(paragraph, 3, *params).GetSize(FontSlot::Primary), 200);
}

} // namespace
} // namespace Lumora
