/*
 * Stands in for the host's fonts with fonts whose answers a test sets directly. The factory keeps
 * its fonts in a map by family name and face, and hands out the same objects that the test can
 * reach and change, so a change shows in the next answer. A font uses the character code as the
 * number of its glyph, which lets the box and stroke queries find the glyph again. Lookups are
 * counted, so that a test can prove that a cache has not asked twice.
 */
#pragma once

#include "hostapi/fonts/FontFactory.h"
#include "tessil/Errors.h"

#include <map>

namespace Lumora {

/// The glyph of a fake font, in its units.
struct CFakeGlyph {
    Fonts::CGlyphBox box;
    Fonts::CGlyphStrokeInfo strokes;
    /// The host gives the glyph but cannot measure it.
    bool isBroken = false;
};

/// A host font whose every answer the test sets, and which counts the questions about glyphs.
class CFakeFont final : public Fonts::IFont {
public:
    Tsl::CUnicodeString familyName = u"Fake";
    Fonts::FontKind kind = Fonts::FontKind::Installed;
    // With 1000 units per em the figures are already per mille, unless a test replaces the
    // metrics.
    Fonts::CFontMetrics metrics{
        .weight = 400, .unitsPerEm = 1000, .clipAscent = 900, .clipDescent = 200, .ascender = 800, .descender = -200};
    Tsl::CFlags<Fonts::FontSimulation> simulation;
    std::map<char32_t, CFakeGlyph> glyphs;
    // FindGlyph is const in the interface, so the counter must be mutable to change there.
    mutable int glyphQuestions = 0;

    /// A glyph of the given box and no strokes.
    CFakeFont& With(char32_t character, int top, int height, int width = 500)
    {
        // The top is the distance above the baseline. The other fields of the box go back to their
        // defaults, but the strokes of a glyph that is already there stay.
        glyphs[character].box = {.width = width, .height = height, .top = top, .horizontalAdvance = width};
        return *this;
    }

    Tsl::CUnicodeString GetFamilyName() const override { return familyName; }
    Fonts::FontKind GetFontKind() const override { return kind; }
    Fonts::CFontMetrics GetMetrics() const override { return metrics; }
    Tsl::CFlags<Fonts::FontSimulation> GetStyleFlags() const override { return simulation; }
    // The writing mode is ignored: a glyph serves both directions, with its vertical measures in
    // the same box.
    int FindGlyph(char32_t character, Fonts::WritingMode /*mode*/) const override
    {
        glyphQuestions++;
        return glyphs.contains(character) ? static_cast<int>(character) : Fonts::NoGlyph;
    }
    Fonts::CGlyphBox GetGlyphBox(int glyph) const override { return Measurable(glyph).box; }
    Fonts::CGlyphStrokeInfo GetGlyphStrokeInfo(int glyph) const override { return Measurable(glyph).strokes; }

private:
    const CFakeGlyph& Measurable(int glyph) const
    {
        // The number must come from FindGlyph; one without a glyph makes at() throw, so a wrong
        // number ends the test with an error.
        const CFakeGlyph& found = glyphs.at(static_cast<char32_t>(glyph));
        if (found.isBroken) {
            Tsl::ThrowCheckError({"ERR_BAD_FONT", "the glyph cannot be read"}, familyName);
        }
        return found;
    }
};

/// Families of fake fonts, each with the faces that the test gives it. It lists the names as they are added.
class CFakeFontFactory final : public Fonts::IFontFactory {
public:
    enum Face { Regular, Bold, Italic, BoldItalic };

    // Without faces the family is listed but no font can be created for it. A name added again is
    // listed again, and a face given again replaces the earlier font.
    CFakeFontFactory& Add(std::u16string_view name, std::initializer_list<Face> faces)
    {
        names.Add(Tsl::CUnicodeString(name));
        for (const Face face : faces) {
            auto font = Tsl::MakeObject<CFakeFont>();
            font->familyName = name;
            // The traits follow the face, but the weight stays 400 even for a bold one, so a test
            // of the weight must set it.
            font->metrics.traits.Set(Fonts::FontTrait::Bold, face == Bold || face == BoldItalic);
            font->metrics.traits.Set(Fonts::FontTrait::Italic, face == Italic || face == BoldItalic);
            fonts[{Tsl::CUnicodeString(name), face}] = font;
        }
        return *this;
    }

    // The face must have been added, since at() throws for a missing one; CreateFont gives null
    // instead.
    CFakeFont& Font(std::u16string_view name, Face face) { return *fonts.at({Tsl::CUnicodeString(name), face}); }

    Tsl::CArray<Tsl::CUnicodeString> names;

    Tsl::CArray<Tsl::CUnicodeString> GetFontNames() const override { return names; }
    Tsl::CPtr<Fonts::IFont> CreateFont(std::u16string_view name, Tsl::CFlags<Fonts::FontStyle> style) const override
    {
        const Face face = style.Has(Fonts::FontStyle::Bold) ? (style.Has(Fonts::FontStyle::Italic) ? BoldItalic : Bold)
                                                            : (style.Has(Fonts::FontStyle::Italic) ? Italic : Regular);
        // The name must match exactly, including its case, and no other face is offered in place
        // of a missing one, so deriving it is left to the code under test.
        const auto found = fonts.find({Tsl::CUnicodeString(name), face});
        return found != fonts.end() ? found->second : nullptr;
    }

private:
    std::map<std::pair<Tsl::CUnicodeString, Face>, Tsl::CPtr<CFakeFont>> fonts;
};

} // namespace Lumora
