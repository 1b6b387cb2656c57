#pragma once

#include "tessil/Array.h"
#include "tessil/Flags.h"
#include "tessil/Map.h"
#include "tessil/UnicodeString.h"

#include <array>
#include <cstdint>

namespace TextLayout {
class IFontFormatting;
} // namespace TextLayout

namespace Tsl {
class CArchive;
} // namespace Tsl

namespace Lumora {

enum class FSFormattingFlag : std::uint32_t {
    Italic = 0x1,
    Bold = 0x2,
    Underline = 0x4,
    Strikeout = 0x8,
    SmallCapitals = 0x10
};
TSL_DECLARE_FLAGS(FSFormattingFlag);
using FSFormattingFlags = Tsl::CFlags<FSFormattingFlag>;

/// One of the three font choices of a formatting. Sizes and spacings are held at five times the host's value, so
/// that a size in twentieths of a point becomes one in hundredths.
struct CFSFontFamilyInfo {
    /// The host's class of a font of which nothing is known.
    static constexpr int UnknownClass = 4;
    static constexpr int HostScale = 5;

    Tsl::CUnicodeString name;
    int familyClass = UnknownClass;
    /// The second value that the host gives with the name.
    int familyValue = 0;
    int size = 1000;
    /// Per mille, as the host gives it.
    int scaling = 1000;
    int spacing = 0;

    void Serialize(Tsl::CArchive& archive);
    /// `slot` is 0, 1 or 2.
    void ReadFromHost(const TextLayout::IFontFormatting& font, int slot);
    void WriteToHost(TextLayout::IFontFormatting& font, int slot) const;

    friend bool operator==(const CFSFontFamilyInfo&, const CFSFontFamilyInfo&) = default;
};

/// The font of a run of letters, as the document's texts refer to it: plain Arial of 10 points unless set.
struct CFSFormatting {
    static constexpr int FamilyCount = 3;
    /// Half of a family's size: a formatting of 10 points has 500.
    static constexpr int DefaultSize = 500;
    /// The largest size, 20,000 points: the letter values made from a size are products of it that must stay within
    /// an int, and no font comes near it.
    static constexpr int MaxSize = 1'000'000;

    FSFormattingFlags formatFlags;
    /// The first family is Arial of the sans-serif class; the others are unknown.
    std::array<CFSFontFamilyInfo, FamilyCount> families{CFSFontFamilyInfo{u"Arial", 1}, CFSFontFamilyInfo{},
                                                        CFSFontFamilyInfo{}};
    int formattingSize = DefaultSize;
    /// Of the chosen font, scaled to the size.
    int ascent = 0;
    int descent = 0;
    std::uint8_t fontFlag = 0;
    /// An attribute of the host's formatting that is only carried along.
    std::uint32_t extraAttribute = 0;

    /// From the font of some letters of a host text.
    static CFSFormatting ReadFromHost(const TextLayout::IFontFormatting& font);
    /// A size for `formattingSize`, held within 0 and `MaxSize`, since the letters' thicknesses made from it must not
    /// be negative either.
    static int BoundedSize(std::int64_t size);

    /// The class and second value of the families are left out.
    std::uint32_t GetHash() const;
    std::uint32_t HashKey() const { return GetHash(); }
    void Serialize(Tsl::CArchive& archive);
    void WriteToHost(TextLayout::IFontFormatting& font) const;

    friend bool operator==(const CFSFormatting&, const CFSFormatting&) = default;
};

/// The distinct formattings of the document's texts; texts keep the index of each letter's formatting. Indexes
/// run from 0 and are never reused.
class CFSFormattingsTable {
public:
    int Count() const { return formattings.Size(); }
    /// A negative index or one past the end is an internal error.
    const CFSFormatting& Get(int index) const;
    /// The index of an equal formatting, which is added when it is new.
    int Add(const CFSFormatting& formatting);

private:
    Tsl::CArray<CFSFormatting> formattings;
    Tsl::CMap<CFSFormatting, int> indexes;
};

} // namespace Lumora
