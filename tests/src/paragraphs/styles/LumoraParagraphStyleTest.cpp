/*
 * Checks when two paragraph styles may merge and what a style writes to its host counterpart. The
 * fixture makes paragraphs in a single font with a host style of a chosen kind, then wraps them in
 * styles that share one set of font formattings. A style can also be built from a stored record
 * and a host style, without any paragraph. Parameters of a paragraph have to be set before its
 * style is built, since the style is written from them.
 */
#include "paragraphs/styles/LumoraParagraphStyle.h"

#include "host/objects/HostClasses.h"
#include "host/objects/text/ParagraphStyle.h"
#include "host/objects/text/Text.h"
#include "hostapi/textlayout/CharParams.h"
#include "hostapi/textlayout/Paragraph.h"
#include "paragraphs/styles/ParagraphStylePrivateInfo.h"
#include "tessil/Registry.h"

#include <gtest/gtest.h>

#include <string>

namespace Lumora {
namespace {

using TextLayout::FontSlot;
using TextLayout::ParagraphStyleKind;

class LumoraParagraphStyle : public testing::Test {
protected:
    // Paragraph() creates its character parameters by class name, which relies on the host classes
    // being registered by then.
    LumoraParagraphStyle() { Host::RegisterHostClasses(); }

    // One paragraph of the text, all in one font, of the given style kind.
    TextLayout::IParagraph& Paragraph(std::u16string_view family, int size,
                                      ParagraphStyleKind kind = ParagraphStyleKind::Body)
    {
        TextLayout::IParagraph& paragraph = text->AddParagraph();
        const auto params = Tsl::CreateObject<TextLayout::ICharParams>(TextLayout::ICharParams::ClassName);
        params->EditFontFormatting().SetFamily(family, TextLayout::FontClass::Unknown, 0, FontSlot::All);
        params->EditFontFormatting().SetSize(size, FontSlot::All);
        const std::u16string chars = u"The harbour master keeps a record.";
        // Characters go in one at a time, each at the index that is the current end of the text,
        // so their order is kept.
        for (int index = 0; index < static_cast<int>(chars.size()); ++index) {
            paragraph.InsertChar(index, chars[index], *params);
        }
        auto style = Tsl::MakeObject<Host::CParagraphStyle>(u"Found");
        style->SetKind(kind, TextLayout::IParagraphStyle::NoLevel);
        paragraph.SetStyle(style.Get());
        // The fixture keeps a counting pointer to the style, so the style outlives this function
        // whatever the paragraph does with the bare pointer it was given.
        hostStyles.Add(style);
        return paragraph;
    }

    // The same formatting set goes to every style, so that the fonts of two compared styles are
    // found in one place.
    CLumoraParagraphStyle Style(TextLayout::IParagraph& paragraph) { return {paragraph, formattings}; }

    Tsl::CPtr<Host::CText> text = Tsl::MakeObject<Host::CText>(DocumentProcessing::CBlockId{});
    Tsl::CArray<Tsl::CPtr<Host::CParagraphStyle>> hostStyles;
    CFontFormattingSet formattings;
};

// Body text merges only within a twentieth of the sum of sizes and in one family; other kinds merge on their keys.
TEST_F(LumoraParagraphStyle, MergesBodyTextOfNearSizesAndOneFamily)
{
    struct CCase {
        std::u16string_view family;
        int size;
        ParagraphStyleKind kind;
        bool merges;
        // Rows that leave this out compare against a size of 200.
        int existingSize = 200;
    };
    // For 200 and 208 the difference is 8 and a twentieth of the sum is 20.4, so they merge; for
    // 200 and 240 it is 40 against 22, so they do not. The heading row differs in both family and
    // size and still merges. In the last row the sum is 0 while the difference is nearly 2^32, so
    // both have to be computed in more than 32 bits.
    const CCase cases[] = {
        {u"Times New Roman", 208, ParagraphStyleKind::Body, true},
        {u"Times New Roman", 240, ParagraphStyleKind::Body, false},
        {u"Arial", 200, ParagraphStyleKind::Body, false},
        {u"Arial", 400, ParagraphStyleKind::Heading, true},
        // A host text may carry any size; the sum of two such is beyond an int.
        {u"Times New Roman", INT32_MAX - 1000, ParagraphStyleKind::Body, true, INT32_MAX},
        {u"Times New Roman", INT32_MAX, ParagraphStyleKind::Body, false, -INT32_MAX},
    };
    for (const CCase& test : cases) {
        // Both paragraphs get the same kind, so the outcome depends on family and size and on how
        // that kind treats them.
        const CLumoraParagraphStyle existing = Style(Paragraph(u"Times New Roman", test.existingSize, test.kind));
        const CLumoraParagraphStyle added = Style(Paragraph(test.family, test.size, test.kind));
        EXPECT_EQ(CLumoraParagraphStyle::CanMerge(existing, added), test.merges) << test.size;
    }
}

// A stored style whose pages were all dropped still has its font, so body text of another font stays apart.
TEST_F(LumoraParagraphStyle, StoredStyleWithoutTextKeepsItsFont)
{
    const auto hostStyle = Tsl::MakeObject<Host::CParagraphStyle>(u"Stored");
    hostStyle->GetFontFormatting().SetFamily(u"Times New Roman", TextLayout::FontClass::Unknown, 0, FontSlot::All);
    hostStyle->GetFontFormatting().SetSize(200, FontSlot::All);
    // The record is tied to the host style by its identifier; the empty page set and zero counts
    // stand for a style with no text left.
    const CParagraphStylePrivateInfo record{hostStyle->GetId(), {}, false, 0, 0};
    const CLumoraParagraphStyle stored(record, *hostStyle, formattings);
    // No paragraph has supplied a font here, so the main formatting can only come from the host
    // style's own font.
    EXPECT_NE(stored.GetMainFormatting(), CLumoraParagraphStyle::NoFormatting);
    EXPECT_FALSE(CLumoraParagraphStyle::CanMerge(stored, Style(Paragraph(u"Arial", 400))));
    EXPECT_TRUE(CLumoraParagraphStyle::CanMerge(stored, Style(Paragraph(u"Times New Roman", 200))));
}

// The default body style keeps to the look of plain text; a heading style is written as its paragraphs are.
TEST_F(LumoraParagraphStyle, WritesTheDefaultBodyStyleWithinPlainTextLimits)
{
    for (const ParagraphStyleKind kind : {ParagraphStyleKind::Body, ParagraphStyleKind::Heading}) {
        TextLayout::IParagraph& paragraph = Paragraph(u"Times New Roman", 200, kind);
        // This is a reference into the paragraph, so the assignments below change the paragraph
        // itself, and they come before the style is built from it.
        TextLayout::CParagraphParams& params = paragraph.GetParams();
        params.firstLineIndent = 2500;
        params.leftIndent = 300;
        params.spaceAfter = 4000;
        params.lineSpacing = {1000, Tsl::rational(9, 10), true};
        CLumoraParagraphStyle style = Style(paragraph);
        // Both kinds are made the default, which shows that the limits depend on the body kind and
        // not on being the default alone.
        style.SetDefault();
        Host::CStyleCollection collection;
        style.WriteToHost(collection, nullptr);
        const TextLayout::CParagraphParams& written = style.GetHostStyle()->GetParams();
        const bool isBody = kind == ParagraphStyleKind::Body;
        // For body text the first line indent is cut from 2500 to 2000 and the space after from
        // 4000 to 3000, while the left indent is dropped entirely.
        EXPECT_EQ(written.firstLineIndent, isBody ? 2000 : 2500);
        EXPECT_EQ(written.leftIndent, isBody ? 0 : 300);
        EXPECT_EQ(written.spaceAfter, isBody ? 3000 : 4000);
        // An exact spacing of nine tenths becomes single and inexact for body text; only the
        // distance of 1000 passes through unchanged.
        EXPECT_EQ(written.lineSpacing.ratio, isBody ? Tsl::rational(1) : Tsl::rational(9, 10));
        EXPECT_EQ(written.lineSpacing.isExact, !isBody);
        EXPECT_EQ(written.lineSpacing.distance, 1000);
    }
}

} // namespace
} // namespace Lumora
