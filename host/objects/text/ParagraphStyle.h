/*
 * Declares a paragraph style and the collection that holds a document's styles. A style carries
 * its own kind and level, while the collection keeps separate registrations for looking styles up,
 * and neither updates the other. The default style is simply the first in the list, so whatever
 * changes the list must leave it there.
 */
#pragma once

#include "host/objects/text/FontFormatting.h"
#include "hostapi/textlayout/ParagraphParams.h"
#include "hostapi/textlayout/ParagraphStyle.h"
#include "tessil/Array.h"

#include <string>

namespace Host {

/// A style of a document's collection. Its identifier is made with it and never changes.
class CParagraphStyle : public TextLayout::IParagraphStyle {
public:
    // The default argument is evaluated at each call, so a style made without an identifier gets a
    // new one. Passing one gives the style a known identity.
    explicit CParagraphStyle(std::u16string_view styleName, const Tsl::CGuid& styleId = Tsl::CGuid::Create())
        : name(styleName), id(styleId)
    {
    }

    std::u16string_view GetName() const override { return name; }
    const Tsl::CGuid& GetId() const override { return id; }
    TextLayout::ParagraphStyleKind GetKind() const override { return kind; }
    int GetLevel() const override { return level; }
    // Sets both together but does not register the style; FindStyle goes by the pairs given to
    // AddStyle.
    void SetKind(TextLayout::ParagraphStyleKind newKind, int newLevel) override
    {
        kind = newKind;
        level = newLevel;
    }

    const TextLayout::CParagraphParams& GetParams() const override { return params; }
    TextLayout::CParagraphParams& GetParams() override { return params; }
    const TextLayout::IFontFormatting& GetFontFormatting() const override { return *font; }
    TextLayout::IFontFormatting& GetFontFormatting() override { return *font; }

private:
    std::u16string name;
    Tsl::CGuid id;
    TextLayout::ParagraphStyleKind kind = TextLayout::ParagraphStyleKind::Body;
    int level = NoLevel;
    TextLayout::CParagraphParams params;
    // Made with the style and not replaced afterwards, so both getters can dereference it without
    // a test.
    Tsl::CPtr<CFontFormatting> font = Tsl::MakeObject<CFontFormatting>();
};

/// The styles of a document, the default one first, with the registration of (kind, level) pairs.
class CStyleCollection : public TextLayout::IStyleCollection {
public:
    using IParagraphStyle = TextLayout::IParagraphStyle;
    using ParagraphStyleKind = TextLayout::ParagraphStyleKind;

    CStyleCollection();

    // Relies on the list never being empty, which the constructor sees to.
    IParagraphStyle& GetDefaultStyle() const override { return *styles[0]; }
    IParagraphStyle* FindStyle(ParagraphStyleKind kind, int level) const override;
    IParagraphStyle* FindStyle(const Tsl::CGuid& id) const override;
    Tsl::CPtr<IParagraphStyle> CreateStyle() override;
    void AddStyle(ParagraphStyleKind kind, int level, IParagraphStyle& style) override;
    // The span is to be fetched again after styles are added or reordered.
    std::span<const Tsl::CPtr<IParagraphStyle>> GetStyles() const override { return styles; }
    void SetFinalStyles(std::span<IParagraphStyle* const> finalStyles) override;

private:
    friend struct CArchiveAccess;

    // AddStyle keeps at most one of these for a pair, so the first match in a search is the only
    // one.
    struct CRegistration {
        ParagraphStyleKind kind;
        int level;
        Tsl::CPtr<IParagraphStyle> style;
    };

    Tsl::CArray<Tsl::CPtr<IParagraphStyle>> styles;
    /// In the order of their first registration.
    Tsl::CArray<CRegistration> registrations;
    // Counts the styles made by CreateStyle, whether or not they were added, so that its names do
    // not repeat.
    int createdCount = 0;
    int IndexOf(const IParagraphStyle& style) const;
};

} // namespace Host
