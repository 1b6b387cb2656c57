#pragma once

#include "host/objects/text/FontFormatting.h"
#include "hostapi/textlayout/CharParams.h"
#include "hostapi/textlayout/ParagraphStyle.h"

#include <optional>
#include <string>

namespace Host {

/// What character parameters hold besides their font formatting.
struct CBasicCharAttributes {
    TextLayout::CharFlags flags;
    Glotta::LanguageId language = Glotta::UnsetLanguage;
    std::u16string languageName;
    Tsl::CPtr<TextLayout::IParagraphStyle> style;

    /// The font of a character that has no formatting of its own.
    const CFontAttributes& GetInheritedFont() const;
    bool operator==(const CBasicCharAttributes&) const = default;
};

/// The value of character parameters, as a paragraph keeps it.
struct CCharAttributes {
    CBasicCharAttributes basic;
    std::optional<CFontAttributes> font;

    /// Both follow the rules that IParagraph gives for masks.
    void Apply(const CCharAttributes& source, const TextLayout::CCharParamsMask& mask);
    bool IsSame(const CCharAttributes& other, const TextLayout::CCharParamsMask& mask) const;
    bool operator==(const CCharAttributes&) const = default;
};

class CCharParams : public TextLayout::ICharParams {
public:
    CCharParams() = default;
    CCharParams(const CCharParams&) = delete;
    CCharParams& operator=(const CCharParams&) = delete;

    CCharAttributes GetAttributes() const;
    void SetAttributes(const CCharAttributes& attributes);
    bool HasAttributes(const CCharAttributes& attributes) const;

    TextLayout::CharFlags GetFlags() const override { return basic.flags; }
    void SetFlags(TextLayout::CharFlags flags, bool value) override { basic.flags.Set(flags, value); }

    Glotta::LanguageId GetLanguage() const override { return basic.language; }
    std::u16string_view GetLanguageName() const override { return basic.languageName; }
    void SetLanguage(Glotta::LanguageId language, std::u16string_view name) override;

    TextLayout::IParagraphStyle* GetStyle() const override { return basic.style.Get(); }
    void SetStyle(TextLayout::IParagraphStyle* style) override { basic.style = style; }

    const TextLayout::IFontFormatting* GetFontFormatting() const override { return hasFont ? font.Get() : nullptr; }
    TextLayout::IFontFormatting& EditFontFormatting() override;

    void Assign(const ICharParams& other) override;
    void Reset() override { SetAttributes({}); }

private:
    void SetFont(const CFontAttributes& attributes);

    CBasicCharAttributes basic;
    /// Once made, the object stays even while it is not in use, since callers keep references to it.
    Tsl::CPtr<CFontFormatting> font;
    bool hasFont = false;
};

} // namespace Host
