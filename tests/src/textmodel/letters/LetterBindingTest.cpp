/*
 * Checks how a letter's class, top and bottom are told from its code, its kinds and its flags, and
 * which characters stand for CJK scripts. The binding tests call CalcLetterBinding on single
 * characters, with no page or neighbours. The set tests feed CCjkUnicodeSets from a list of
 * languages made up here.
 */
#include "textmodel/letters/LetterBinding.h"

#include "glotta/Languages.h"
#include "host/objects/HostClasses.h"
#include "hostapi/recognition/RecognizedWord.h"
#include "hostapi/services/PredefinedLanguages.h"
#include "textmodel/letters/CjkUnicodeSets.h"

#include <gtest/gtest.h>

#include <vector>

namespace Lumora {
namespace {

using namespace DocumentProcessing;
namespace Languages = Glotta::Languages;

// The host classes are registered before each test. The alias below gives the CJK tests a suite
// name of their own with the same set-up.
class LetterBinding : public testing::Test {
protected:
    LetterBinding() { Host::RegisterHostClasses(); }
};
using CjkSets = LetterBinding;

class CLanguageList : public IPredefinedLanguages {
public:
    void Add(Glotta::LanguageId id, std::u16string_view letters)
    {
        languages.push_back({id, {Tsl::CUnicodeSet(letters)}});
    }
    // The span looks into the vector, so one taken before an Add may dangle after it.
    std::span<const CPredefinedLanguage> GetLanguages() const override { return languages; }

private:
    std::vector<CPredefinedLanguage> languages;
};

// A kind that contradicts the class gives no top: a lowercase x as tall as a capital, or a capital
// X of x-height. A tall 7 stays open between two tops, but one of x-height is taken for an
// old-style digit. The bottom is the same in each case, so it must come through whatever the class
// is.
TEST_F(LetterBinding, MeasuresATopAgainstTheLineOfItsClass)
{
    using enum CharacterClass;
    const struct {
        char16_t code;
        TopKind kind;
        CharacterClass characterClass;
        TopClass top;
    } cases[] = {{u'x', TopKind::XHeight, Lowercase, TopClass::OnLine},
                 {u'b', TopKind::Ascender, Lowercase, TopClass::AboveLine},
                 {u't', TopKind::AboveXHeight, Lowercase, TopClass::OnOrAboveLine},
                 {u'x', TopKind::Capital, Lowercase, TopClass::None},
                 {u'X', TopKind::Capital, Uppercase, TopClass::OnLine},
                 {u'X', TopKind::XHeight, Uppercase, TopClass::None},
                 {u'É', TopKind::AboveCapital, Uppercase, TopClass::AboveLine},
                 {u'7', TopKind::Capital, AnyDigit, TopClass::OnOrAboveLine},
                 {u'7', TopKind::XHeight, OldStyleDigit, TopClass::OnLine},
                 {u'ש', TopKind::XHeight, Uncased, TopClass::OnLine},
                 {u'७', TopKind::Capital, Uncased, TopClass::None},
                 {u'亮', TopKind::FullCell, Cjk, TopClass::OnLine},
                 {u'\uFE8D', TopKind::None, TallArabic, TopClass::OnLine},
                 {u'\uFE8F', TopKind::None, LowArabic, TopClass::OnLine},
                 {u'\uFE95', TopKind::None, Arabic, TopClass::OnLine},
                 {u',', TopKind::None, None, TopClass::None}};
    for (const auto& [code, kind, characterClass, top] : cases) {
        EXPECT_EQ(
            CalcLetterBinding({.code = code, .topKind = kind, .bottomKind = BottomKind::MarkBelow}, code, {}).Code(),
            CLetterBinding(characterClass, top, BottomClass::BelowBaseline).Code())
            << "U+" << std::hex << int{code};
    }
    // Arabic letters get their top from the character itself and expect no top kind, so giving one
    // is an internal error.
    EXPECT_THROW(CalcLetterBinding({.code = u'\uFE8D', .topKind = TopKind::XHeight}, u'\uFE8D', {}),
                 Tsl::CInternalError);
}

TEST_F(LetterBinding, FollowsWhatIsKnownOfSmallCapitalsAndOldStyleDigits)
{
    const CRecognizedChar smallCapital{
        .code = u'a', .topKind = TopKind::XHeight, .flags = RecognizedCharFlag::SmallCapital};
    EXPECT_EQ(CalcLetterBinding(smallCapital, u'a', {}),
              CLetterBinding(CharacterClass::SmallCapital, TopClass::OnLine, BottomClass::None));
    // The word's flag settles what the digit alone leaves open: without it, a 7 of capital height
    // is AnyDigit and OnOrAboveLine.
    EXPECT_EQ(CalcLetterBinding({.code = u'8', .topKind = TopKind::Capital}, u'8', WordVariantFlag::OldStyleDigits),
              CLetterBinding(CharacterClass::OldStyleDigit, TopClass::AboveLine, BottomClass::None));
}

// The Hangul syllable and the ideograph 丁 are replaced by their representatives. 一 is an ideograph
// too but does not fill its cell, so it stays, as do kana and Latin letters.
TEST_F(CjkSets, OnlyFullSizeIdeographsAndSyllablesHaveARepresentative)
{
    std::u16string text = u"가丁あ一A";
    for (char16_t& character : text) {
        character = GetCjkRepresentativeChar(character);
    }
    EXPECT_EQ(text, u"꿨亮あ一A");
}

TEST_F(CjkSets, AreNarrowedToTheHostsAlphabetsOnlyWhenTheseCoverEveryScript)
{
    CLanguageList languages;
    languages.Add(Languages::English, u")！");
    languages.Add(Languages::ChineseSingapore, u"亮()");
    languages.Add(Languages::Japanese, u"あ。");
    languages.Add(Languages::Korean, u"꿨");
    // Four languages do not suffice, so the sets stay wide: 丁 is in them though no list has it,
    // and the listed brackets are not.
    const CCjkUnicodeSets incomplete(languages);
    EXPECT_TRUE(incomplete.characters.HasAllOf(u"亮丁あ。"));
    EXPECT_FALSE(incomplete.characters.HasAnyOf(u"()！"));

    languages.Add(Languages::ChineseMacau, u"一");
    const CCjkUnicodeSets complete(languages);
    // What English also has is left out: the closing bracket goes, the opening one stays because
    // the English list lacks it.
    EXPECT_EQ(complete.characters, Tsl::CUnicodeSet(u"亮(あ。꿨一"));
    // 一 is a letter but not of full size, while あ is of full size but not among the letters. The
    // bracket and the full stop are in neither set.
    EXPECT_EQ(complete.fullSize, Tsl::CUnicodeSet(u"亮あ꿨"));
    EXPECT_EQ(complete.letters, Tsl::CUnicodeSet(u"亮꿨一"));
}

} // namespace
} // namespace Lumora
