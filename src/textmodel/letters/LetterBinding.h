#pragma once

#include "tessil/Flags.h"

#include <cstdint>

namespace DocumentProcessing {
struct CRecognizedChar;
enum class WordVariantFlag : std::uint32_t;
} // namespace DocumentProcessing

namespace Lumora {

/// Where the top of a letter lies, measured against the line that letters of its class usually reach: the x-height
/// for small letters and old-style figures, the capital height for capitals and lining figures.
enum class TopClass : std::uint16_t { None = 0, OnLine = 1, AboveLine = 2, OnOrAboveLine = 3 };

/// Where the bottom of a letter lies.
enum class BottomClass : std::uint16_t { None = 0, OnBaseline = 4, BelowBaseline = 8, OnOrBelowBaseline = 12 };

/// Characters that keep the same proportion to the x-height of their font.
enum class CharacterClass : std::uint16_t {
    None = 0,
    LiningDigit = 0x10,
    OldStyleDigit = 0x20,
    /// Lining or old-style: the two values together.
    AnyDigit = 0x30,
    Lowercase = 0x40,
    Uppercase = 0x80,
    Uncased = 0x100,
    Cjk = 0x200,
    SmallCapital = 0x400,
    LowArabic = 0x800,
    Arabic = 0x1000,
    TallArabic = 0x2000
};

/// How a letter is bound to the reference lines of its font, packed into the word that the host keeps with each
/// character. The default value says nothing about the letter.
class CLetterBinding {
    template<class TField>
    static constexpr std::uint16_t Bits(TField value)
    {
        return static_cast<std::uint16_t>(value);
    }

public:
    constexpr CLetterBinding() = default;
    constexpr CLetterBinding(CharacterClass characterClass, TopClass top, BottomClass bottom)
        : code(static_cast<std::uint16_t>(Bits(characterClass) | Bits(top) | Bits(bottom)))
    {
    }
    constexpr explicit CLetterBinding(std::uint16_t code) : code(code) {}

    constexpr std::uint16_t Code() const { return code; }
    constexpr CharacterClass Class() const { return static_cast<CharacterClass>(code & ClassMask); }
    constexpr TopClass Top() const { return static_cast<TopClass>(code & TopMask); }
    constexpr BottomClass Bottom() const { return static_cast<BottomClass>(code & BottomMask); }

    constexpr bool IsDigit() const { return (code & Bits(CharacterClass::AnyDigit)) != 0; }
    constexpr bool MayRiseAboveLine() const { return (code & Bits(TopClass::AboveLine)) != 0; }
    constexpr bool MayDescend() const { return (code & Bits(BottomClass::BelowBaseline)) != 0; }

    constexpr CLetterBinding With(CharacterClass value) const { return Replace(ClassMask, Bits(value)); }
    constexpr CLetterBinding With(TopClass value) const { return Replace(TopMask, Bits(value)); }
    constexpr CLetterBinding With(BottomClass value) const { return Replace(BottomMask, Bits(value)); }

    constexpr bool operator==(const CLetterBinding&) const = default;

private:
    static constexpr std::uint16_t TopMask = 0x3;
    static constexpr std::uint16_t BottomMask = 0xC;
    static constexpr std::uint16_t ClassMask = 0x7FF0;

    std::uint16_t code = 0;

    constexpr CLetterBinding Replace(std::uint16_t mask, std::uint16_t bits) const
    {
        return CLetterBinding(static_cast<std::uint16_t>((code & ~mask) | bits));
    }
};

/// The binding that follows from what the recogniser says about a character and its word.
CLetterBinding CalcLetterBinding(const DocumentProcessing::CRecognizedChar& character, char16_t shapedChar,
                                 Tsl::CFlags<DocumentProcessing::WordVariantFlag> wordFlags);

} // namespace Lumora
