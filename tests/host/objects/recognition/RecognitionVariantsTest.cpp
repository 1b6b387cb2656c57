/*
 * Builds a word with the two readings m and rn and checks how much of it is kept: all readings
 * with or without rectangles, or the first reading alone.
 */
#include "host/objects/recognition/RecognitionVariants.h"

#include <gtest/gtest.h>

namespace Host {
namespace {

using namespace DocumentProcessing;
using TextLayout::VariantRects;

TEST(WordRecognitionVariants, KeepAsMuchOfAWordAsTheyAreAskedTo)
{
    const auto source = Tsl::MakeObject<CCharVariantsSource>();
    source->variants = {{u'm', 80}, {u'n', 40}};
    const auto charVariants = Tsl::MakeObject<CTextCharacterVariants>();
    charVariants->Init(*source);
    // Pairs the source that the character n refers to with the variants object built from it.
    const std::array links{TextLayout::CCharacterVariantsLink{source.Get(), charVariants}};

    const Tsl::CRect rect{10, 10, 30, 30};
    CRecognizedWord word;
    word.variants.AddNew().chars.AddNew().code = u'm';
    Tsl::CArray<CRecognizedChar>& second = word.variants.AddNew().chars;
    second.AddNew().code = u'r';
    second.AddNew().code = u'n';
    second[1].rect = rect;
    // Only n gets a source, so r at (1, 0) must yield null below.
    second[1].variantsSource = source;

    CWordRecognitionVariants kept;
    kept.InitFromAllVariants(word, links, VariantRects::Save);
    EXPECT_EQ(kept.GetText(1), u"rn");
    EXPECT_EQ(kept.GetCharRect(1, 1), rect);
    EXPECT_EQ(kept.GetCharacterVariants(1, 0), nullptr);
    EXPECT_EQ(kept.GetCharacterVariants(1, 1)->GetVariants()[1].quality, 40);

    kept.InitFromAllVariants(word, links, VariantRects::Drop);
    EXPECT_TRUE(kept.GetCharRect(1, 1).IsEmpty());

    // Initializing again replaces what was kept: two variants shrink to one.
    kept.InitFromFirstVariant(word);
    EXPECT_EQ(kept.GetVariantCount(), 1);
    EXPECT_EQ(kept.GetText(0), u"m");
    // The reading m has one character, so index 1 is past its end.
    EXPECT_THROW(kept.GetCharRect(0, 1), Tsl::CInternalError);
    EXPECT_THROW(kept.InitFromFirstVariant(CRecognizedWord()), Tsl::CInternalError);
}

} // namespace
} // namespace Host
