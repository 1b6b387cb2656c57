#pragma once

#include "hostapi/image/Color.h"
#include "tessil/Flags.h"
#include "tessil/Object.h"

#include <cstdint>
#include <string_view>

namespace TextLayout {

/// A formatting holds three choices of font, so that each kind of output finds one that it may use.
enum class FontSlot {
    /// Two choices among the normal fonts.
    Primary,
    Secondary,
    /// A choice that may also be a font of a PDF text layer.
    Pdf,
    /// Writes every slot and reads the primary one.
    All
};

enum class FontClass { Serif, SansSerif, Monospace, Decorative, Unknown };

/// The parts of a font formatting that can be applied or compared on their own. Each stands for all three slots.
enum class FontField : std::uint32_t {
    Bold = 1 << 0,
    Italic = 1 << 1,
    Underline = 1 << 2,
    StrikeOut = 1 << 3,
    SmallCapitals = 1 << 4,
    Size = 1 << 16,
    Family = 1 << 17,
    Scaling = 1 << 18,
    Spacing = 1 << 19,
    TextColor = 1 << 20,
    BackgroundColor = 1 << 21
};
TSL_DECLARE_FLAGS(FontField);
using FontFields = Tsl::CFlags<FontField>;

inline constexpr FontFields AllFontFields{FontField::Bold,      FontField::Italic,         FontField::Underline,
                                          FontField::StrikeOut, FontField::SmallCapitals,  FontField::Size,
                                          FontField::Family,    FontField::Scaling,        FontField::Spacing,
                                          FontField::TextColor, FontField::BackgroundColor};

/// The look of a run of characters. A new one is plain text of 10 points, with no family and an undefined colour.
class IFontFormatting : public virtual Tsl::IObject {
public:
    static constexpr std::u16string_view ClassName = u"Text::FontFormatting";
    static constexpr int NormalScaling = 1000;

    virtual bool IsBold(FontSlot slot) const = 0;
    virtual void SetBold(bool isBold, FontSlot slot) = 0;
    virtual bool IsItalic() const = 0;
    virtual void SetItalic(bool isItalic) = 0;
    virtual bool IsUnderlined() const = 0;
    virtual void SetUnderlined(bool isUnderlined) = 0;
    virtual bool IsStruckOut() const = 0;
    virtual void SetStruckOut(bool isStruckOut) = 0;
    virtual bool IsSmallCapitals() const = 0;
    virtual void SetSmallCapitals(bool isSmallCapitals) = 0;

    /// Valid until the formatting changes.
    virtual std::u16string_view GetFamilyName(FontSlot slot) const = 0;
    virtual FontClass GetFontClass(FontSlot slot) const = 0;
    /// The code of the design of a CJK face, as the recogniser numbers them; 0 for any other.
    virtual int GetCjkStyle(FontSlot slot) const = 0;
    virtual void SetFamily(std::u16string_view name, FontClass fontClass, int cjkStyle, FontSlot slot) = 0;

    /// In twentieths of a point.
    virtual int GetSize(FontSlot slot) const = 0;
    virtual void SetSize(int size, FontSlot slot) = 0;
    /// The width of the letters, per mille.
    virtual int GetScaling(FontSlot slot) const = 0;
    virtual void SetScaling(int scaling, FontSlot slot) = 0;
    /// What is added between the letters, in twentieths of a point.
    virtual int GetSpacing(FontSlot slot) const = 0;
    virtual void SetSpacing(int spacing, FontSlot slot) = 0;

    virtual Image::CColor GetTextColor() const = 0;
    virtual void SetTextColor(Image::CColor color) = 0;
    virtual Image::CColor GetBackgroundColor() const = 0;
    virtual void SetBackgroundColor(Image::CColor color) = 0;

    virtual void Assign(const IFontFormatting& other) = 0;
    virtual bool Equals(const IFontFormatting& other) const = 0;
};

} // namespace TextLayout
