#pragma once

#include "host/objects/text/FontFormatting.h"
#include "hostapi/textlayout/ParagraphParams.h"
#include "hostapi/textlayout/ParagraphStyle.h"

#include <string>

namespace Host {

class CParagraphStyle : public TextLayout::IParagraphStyle {
public:
    explicit CParagraphStyle(std::u16string_view styleName) : name(styleName) {}

    std::u16string_view GetName() const override { return name; }
    const TextLayout::CParagraphParams& GetParams() const override { return params; }
    TextLayout::CParagraphParams& GetParams() override { return params; }
    const TextLayout::IFontFormatting& GetFontFormatting() const override { return *font; }
    TextLayout::IFontFormatting& GetFontFormatting() override { return *font; }

private:
    std::u16string name;
    TextLayout::CParagraphParams params;
    Tsl::CPtr<CFontFormatting> font = Tsl::MakeObject<CFontFormatting>();
};

class CStyleCollection : public TextLayout::IStyleCollection {
public:
    TextLayout::IParagraphStyle& GetDefaultStyle() const override { return *defaultStyle; }

private:
    Tsl::CPtr<CParagraphStyle> defaultStyle = Tsl::MakeObject<CParagraphStyle>(u"Normal");
};

} // namespace Host
