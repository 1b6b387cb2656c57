/*
 * Translates what the recogniser says about one character into a packed class, top and bottom. The
 * class is settled first, because the same top shape means different things for different classes,
 * while the bottom depends on its kind alone. Arabic letters first come out as uncased and are
 * told apart in a second step by their shaped form.
 */
#include "textmodel/letters/LetterBinding.h"

#include "fontstyles/FSLettersTables.h"
#include "hostapi/recognition/RecognizedWord.h"
#include "textmodel/letters/CharacterPredicates.h"

#include <optional>

namespace Lumora {

namespace {

using DocumentProcessing::BottomKind;
using DocumentProcessing::TopKind;

// A digit at capital height may be a lining one or a tall old-style one, so without the word's
// flag it stays AnyDigit. LiningDigit is not given out here.
CharacterClass ClassifyAsciiDigit(TopKind topKind, DocumentProcessing::WordVariantFlags wordFlags)
{
    const bool isOldStyle =
        topKind == TopKind::XHeight || wordFlags.Has(DocumentProcessing::WordVariantFlag::OldStyleDigits);
    return isOldStyle ? CharacterClass::OldStyleDigit : CharacterClass::AnyDigit;
}

// The order matters. A digit becomes Uncased even if it is in the CJK set, and the CJK test
// precedes the letter test so that CJK punctuation can get a class as well.
CharacterClass Classify(char16_t character, bool isSmallCapital)
{
    if (IsDecimalDigit(character)) {
        return CharacterClass::Uncased;
    }
    if (IsCjkCharacter(character)) {
        return CharacterClass::Cjk;
    }
    if (!IsLetter(character)) {
        return CharacterClass::None;
    }
    if (IsLowercase(character)) {
        return isSmallCapital ? CharacterClass::SmallCapital : CharacterClass::Lowercase;
    }
    return IsUppercaseOrTitlecase(character) ? CharacterClass::Uppercase : CharacterClass::Uncased;
}

// The tall and low sets are asked first, so a form that is also in arabicCharacters keeps its
// special class.
std::optional<CharacterClass> ClassifyArabic(char16_t shapedChar)
{
    const CFSLettersTables& tables = CFSLettersTables::GetInstance();
    if (tables.tallArabicForms.Has(shapedChar)) {
        return CharacterClass::TallArabic;
    }
    if (tables.lowArabicForms.Has(shapedChar)) {
        return CharacterClass::LowArabic;
    }
    if (tables.arabicCharacters.Has(shapedChar)) {
        return CharacterClass::Arabic;
    }
    return std::nullopt;
}

// Old-style digits are measured against the x-height, so capital height puts them above their
// line. AnyDigit may be either case and gets both bits, 1 | 2 = 3.
TopClass ClassifyCapitalHeightTop(CharacterClass characterClass)
{
    switch (characterClass) {
    case CharacterClass::OldStyleDigit:
        return TopClass::AboveLine;
    case CharacterClass::AnyDigit:
        return TopClass::OnOrAboveLine;
    case CharacterClass::Lowercase:
    case CharacterClass::Uncased:
        return TopClass::None;
    default:
        return TopClass::OnLine;
    }
}

// A shape that does not fit the character's class says nothing about the font, and gets no top class.
TopClass ClassifyTop(TopKind kind, CharacterClass characterClass)
{
    const bool isLowercase = characterClass == CharacterClass::Lowercase;
    switch (kind) {
    case TopKind::None:
    case TopKind::LowInCell:
    case TopKind::FlatInCell:
        return TopClass::None;
    case TopKind::XHeight:
        return isLowercase || characterClass == CharacterClass::Uncased ||
                       characterClass == CharacterClass::OldStyleDigit
                   ? TopClass::OnLine
                   : TopClass::None;
    case TopKind::SmallCapital:
        return characterClass == CharacterClass::SmallCapital ? TopClass::OnLine : TopClass::None;
    case TopKind::Ascender:
        return isLowercase ? TopClass::AboveLine : TopClass::None;
    case TopKind::Capital:
        return ClassifyCapitalHeightTop(characterClass);
    case TopKind::AboveCapital:
        return isLowercase ? TopClass::None : TopClass::AboveLine;
    case TopKind::AboveXHeight:
        return isLowercase ? TopClass::OnOrAboveLine : TopClass::None;
    case TopKind::NearCapital:
        return isLowercase ? TopClass::None : TopClass::OnOrAboveLine;
    case TopKind::FullCell:
        return TopClass::OnLine;
    // For the class Cjk, AboveLine has no slot in CLetterData and a height ratio of 0, so these
    // shapes do not distort the measured height of full cells.
    case TopKind::SmallInCell:
    case TopKind::HighInCell:
    case TopKind::NarrowInCell:
    case TopKind::AboveCell:
        return TopClass::AboveLine;
    }
    TSL_FAIL();
}

BottomClass ClassifyBottom(BottomKind kind)
{
    switch (kind) {
    case BottomKind::None:
        return BottomClass::None;
    case BottomKind::Baseline:
    case BottomKind::CellBottom:
    case BottomKind::BaselineWithMark:
        return BottomClass::OnBaseline;
    case BottomKind::Descender:
    case BottomKind::BelowCell:
    case BottomKind::MarkBelow:
        return BottomClass::BelowBaseline;
    case BottomKind::Unsure:
        return BottomClass::OnOrBelowBaseline;
    }
    TSL_FAIL();
}

} // namespace

// A lowercase letter flagged as small capital, with an XHeight top and a Baseline bottom, gives
// 0x400 | 1 | 4 = 0x405. An ASCII digit with a Capital top and a Descender bottom gives 0x30 | 3 |
// 8 = 0x3B, or 0x20 | 2 | 8 = 0x2A if the word has OldStyleDigits.
CLetterBinding CalcLetterBinding(const DocumentProcessing::CRecognizedChar& character, char16_t shapedChar,
                                 DocumentProcessing::WordVariantFlags wordFlags)
{
    const bool isSmallCapital = character.flags.Has(DocumentProcessing::RecognizedCharFlag::SmallCapital);
    const TopKind topKind =
        isSmallCapital && character.topKind == TopKind::XHeight ? TopKind::SmallCapital : character.topKind;
    const CharacterClass characterClass = IsAsciiDigit(character.code) ? ClassifyAsciiDigit(topKind, wordFlags)
                                                                       : Classify(character.code, isSmallCapital);
    const CLetterBinding binding(characterClass, ClassifyTop(topKind, characterClass),
                                 ClassifyBottom(character.bottomKind));

    // Only class and top are replaced and the bottom is kept: 0x104 becomes 0x2005 for a tall
    // form. Digits other than ASCII are Uncased too, so they are looked up as well.
    if (characterClass == CharacterClass::Uncased) {
        if (const std::optional<CharacterClass> arabicClass = ClassifyArabic(shapedChar)) {
            // The height of an Arabic letter follows from its form alone, so the recogniser must not give one.
            TSL_ASSERT(binding.Top() == TopClass::None);
            return binding.With(*arabicClass).With(TopClass::OnLine);
        }
    }
    return binding;
}

} // namespace Lumora
