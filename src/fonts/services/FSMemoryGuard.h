#pragma once

#include "hostapi/fonts/FontFactory.h"
#include "tessil/Array.h"
#include "tessil/MemoryManager.h"
#include "tessil/UnicodeString.h"

namespace Lumora {

/// A host font, held together with the memory manager that was current when the host made it. The fonts of a batch
/// live in the batch's private heap, while the host expects its own objects to be made and freed with the outer
/// manager: every call into the font runs with that manager current.
class CFSFontFileGuard final : public Tsl::CFastObject {
public:
    /// A null font is an internal error.
    CFSFontFileGuard(Tsl::CPtr<Fonts::IFont> font, Tsl::IMemoryManager& memoryManager);

    Tsl::CUnicodeString GetFamilyName() const;
    Fonts::CFontMetrics GetMetrics() const;
    Tsl::CFlags<Fonts::FontSimulation> GetStyleFlags() const;
    Fonts::FontKind GetFontKind() const;
    /// The glyph index, or Fonts::NoGlyph.
    int FindGlyph(char16_t character, bool isVertical) const;
    /// False, and the box untouched, when the host cannot give the glyph's box.
    bool TryGetGlyphBox(int glyph, Fonts::CGlyphBox& box) const;
    /// False when the host cannot give the glyph's strokes, or runs out of memory on the way.
    bool TryGetGlyphStrokeInfo(int glyph, Fonts::CGlyphStrokeInfo& strokes) const;

private:
    Tsl::CPtr<Fonts::IFont> font;
    Tsl::IMemoryManager& memoryManager;
};

/// A host font factory, held as a font file is. The fonts manager makes one for each of its lists.
class CFSFontFactoryGuard : public Tsl::CFastObject {
public:
    /// The names of the factory's families, in code-unit order and each once.
    virtual void GetFontNames(Tsl::CArray<Tsl::CUnicodeString>& names) const = 0;
    /// Null when the factory has no such face.
    virtual Tsl::CPtr<CFSFontFileGuard> CreateFont(std::u16string_view name, bool isBold, bool isItalic) const = 0;

protected:
    /// A null factory is an internal error.
    CFSFontFactoryGuard(Tsl::CPtr<Fonts::IFontFactory> factory, Tsl::IMemoryManager& memoryManager);

    Tsl::CPtr<CFSFontFileGuard> Wrap(Tsl::CPtr<Fonts::IFont> font) const;

    Tsl::CPtr<Fonts::IFontFactory> factory;
    Tsl::IMemoryManager& memoryManager;
};

/// The normal or the PDF factory that the host hands to the document operation.
class CFSNormalFontFactoryGuard final : public CFSFontFactoryGuard {
public:
    CFSNormalFontFactoryGuard(Tsl::CPtr<Fonts::IFontFactory> factory, Tsl::IMemoryManager& memoryManager)
        : CFSFontFactoryGuard(std::move(factory), memoryManager)
    {
    }

    void GetFontNames(Tsl::CArray<Tsl::CUnicodeString>& names) const override;
    Tsl::CPtr<CFSFontFileGuard> CreateFont(std::u16string_view name, bool isBold, bool isItalic) const override;
};

/// The factory of the host's one default face, which it gives whatever name is asked.
class CFSSpecialFontFactoryGuard final : public CFSFontFactoryGuard {
public:
    /// Takes the factory from the host's font services.
    explicit CFSSpecialFontFactoryGuard(Tsl::IMemoryManager& memoryManager);

    /// Only the family of the default face.
    void GetFontNames(Tsl::CArray<Tsl::CUnicodeString>& names) const override;
    Tsl::CPtr<CFSFontFileGuard> CreateFont(std::u16string_view name, bool isBold, bool isItalic) const override;
};

} // namespace Lumora
