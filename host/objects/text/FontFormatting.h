/*
 * Defines the plain value of a font formatting and the object that gives callers access to it. The
 * object keeps one such value, and whole values go in and out by copy or by reference, while
 * setters change single parts. Some parts are held per slot and others once for the whole font.
 */
#pragma once

#include "host/objects/SharedValue.h"
#include "hostapi/textlayout/FontFormatting.h"

#include <array>
#include <string>

namespace Host {

/// The value of a font formatting.
struct CFontAttributes {
    static constexpr int DefaultSize = 200;

    // The three parts are set together and held as one shared value, so an unchanged family can be
    // reused without building its name again.
    struct CFamily {
        std::u16string name;
        TextLayout::FontClass fontClass = TextLayout::FontClass::Unknown;
        int cjkStyle = 0;

        bool operator==(const CFamily&) const = default;
    };
    // Indexed by the font slot converted to a number. All stands for the slots together and must
    // be resolved before indexing, as the Read and Write helpers do.
    template<class T>
    using CPerSlot = std::array<T, 3>;

    CPerSlot<CSharedValue<CFamily>> family;
    // Each element is spelled out because an array fills missing ones with zero: a single
    // DefaultSize would give 200, 0, 0.
    CPerSlot<int> size{DefaultSize, DefaultSize, DefaultSize};
    CPerSlot<int> scaling{TextLayout::IFontFormatting::NormalScaling, TextLayout::IFontFormatting::NormalScaling,
                          TextLayout::IFontFormatting::NormalScaling};
    CPerSlot<int> spacing{};
    CPerSlot<bool> isBold{};
    // From here on the values have no slot, so a change applies to the font as a whole.
    bool isItalic = false;
    bool isUnderlined = false;
    bool isStruckOut = false;
    bool isSmallCapitals = false;
    Image::CColor textColor;
    Image::CColor backgroundColor = Image::NoColor;

    void CopyFields(const CFontAttributes& source, TextLayout::FontFields fields);
    // Looks at the chosen fields only, while the equality below takes in every member, and so any
    // member added later.
    bool HasSameFields(const CFontAttributes& other, TextLayout::FontFields fields) const;
    bool operator==(const CFontAttributes&) const = default;
};

// Assign and Equals cast the other formatting to this class, so both sides must be objects of this
// implementation.
class CFontFormatting : public TextLayout::IFontFormatting {
public:
    using FontSlot = TextLayout::FontSlot;

    /// The value of a formatting that this host made.
    static const CFontAttributes& AttributesOf(const IFontFormatting& formatting);

    const CFontAttributes& GetAttributes() const { return font; }
    // Replaces the value inside the object, so references to the object or to its attributes stay
    // valid and see the new value.
    void SetAttributes(const CFontAttributes& attributes) { font = attributes; }

    bool IsBold(FontSlot slot) const override;
    void SetBold(bool isBold, FontSlot slot) override;
    bool IsItalic() const override { return font.isItalic; }
    void SetItalic(bool isItalic) override { font.isItalic = isItalic; }
    bool IsUnderlined() const override { return font.isUnderlined; }
    void SetUnderlined(bool isUnderlined) override { font.isUnderlined = isUnderlined; }
    bool IsStruckOut() const override { return font.isStruckOut; }
    void SetStruckOut(bool isStruckOut) override { font.isStruckOut = isStruckOut; }
    bool IsSmallCapitals() const override { return font.isSmallCapitals; }
    void SetSmallCapitals(bool isSmallCapitals) override { font.isSmallCapitals = isSmallCapitals; }

    std::u16string_view GetFamilyName(FontSlot slot) const override;
    TextLayout::FontClass GetFontClass(FontSlot slot) const override;
    int GetCjkStyle(FontSlot slot) const override;
    void SetFamily(std::u16string_view name, TextLayout::FontClass fontClass, int cjkStyle, FontSlot slot) override;

    int GetSize(FontSlot slot) const override;
    void SetSize(int size, FontSlot slot) override;
    int GetScaling(FontSlot slot) const override;
    void SetScaling(int scaling, FontSlot slot) override;
    int GetSpacing(FontSlot slot) const override;
    void SetSpacing(int spacing, FontSlot slot) override;

    Image::CColor GetTextColor() const override { return font.textColor; }
    void SetTextColor(Image::CColor color) override { font.textColor = color; }
    Image::CColor GetBackgroundColor() const override { return font.backgroundColor; }
    void SetBackgroundColor(Image::CColor color) override { font.backgroundColor = color; }

    // Takes over the complete value, in every slot, with nothing kept from before.
    void Assign(const IFontFormatting& other) override { font = AttributesOf(other); }
    bool Equals(const IFontFormatting& other) const override { return font == AttributesOf(other); }

private:
    CFontAttributes font;
};

} // namespace Host
