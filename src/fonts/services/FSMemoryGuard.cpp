/*
 * Forwards calls to host fonts and factories while the host's own memory manager is current. A
 * switcher on the stack makes that manager current for its scope. Factories return plain host
 * fonts, which Wrap turns into guards carrying the same manager, so later calls on a font switch
 * in the same way. The scopes are kept narrow where our own objects are made, so that those come
 * from the batch's manager.
 */
#include "fonts/services/FSMemoryGuard.h"

#include "fonts/services/FontServiceObjects.h"
#include "hostapi/fonts/FontServices.h"
#include "tessil/Sort.h"

namespace Lumora {

using Fonts::FontStyle;
using Tsl::CMemoryManagerSwitcher;

namespace {

// The host may give a face that the family lacks, made from another of its faces: the face then says so.
Tsl::CFlags<FontStyle> StyleOf(bool isBold, bool isItalic)
{
    Tsl::CFlags<FontStyle> style = FontStyle::AllowSimulation;
    style.Set(FontStyle::Bold, isBold);
    style.Set(FontStyle::Italic, isItalic);
    return style;
}

// Does not switch managers itself: the caller must have made the host's manager current.
Tsl::CPtr<Fonts::IFontFactory> GetDefaultFontFactory()
{
    const auto services = CreateFontServiceObject<Fonts::IFontServices>(Fonts::IFontServices::ClassName);
    Tsl::CPtr<Fonts::IFontFactory> factory = services->GetDefaultFontFactory();
    TSL_ASSERT(factory != nullptr);
    return factory;
}

} // namespace

// The manager is held by reference and must outlive the guard.
CFSFontFileGuard::CFSFontFileGuard(Tsl::CPtr<Fonts::IFont> font, Tsl::IMemoryManager& memoryManager)
    : font(std::move(font)), memoryManager(memoryManager)
{
    // The parameter of the same name has been moved from, so the check must read the member.
    TSL_ASSERT(this->font != nullptr);
}

Tsl::CUnicodeString CFSFontFileGuard::GetFamilyName() const
{
    // The result is made before the switcher goes out of scope, so the host's whole answer is
    // produced under its own manager.
    const CMemoryManagerSwitcher switcher(&memoryManager);
    return font->GetFamilyName();
}

Fonts::CFontMetrics CFSFontFileGuard::GetMetrics() const
{
    const CMemoryManagerSwitcher switcher(&memoryManager);
    return font->GetMetrics();
}

Tsl::CFlags<Fonts::FontSimulation> CFSFontFileGuard::GetStyleFlags() const
{
    const CMemoryManagerSwitcher switcher(&memoryManager);
    return font->GetStyleFlags();
}

Fonts::FontKind CFSFontFileGuard::GetFontKind() const
{
    const CMemoryManagerSwitcher switcher(&memoryManager);
    return font->GetFontKind();
}

int CFSFontFileGuard::FindGlyph(char16_t character, bool isVertical) const
{
    const CMemoryManagerSwitcher switcher(&memoryManager);
    return font->FindGlyph(character, isVertical ? Fonts::WritingMode::Vertical : Fonts::WritingMode::Horizontal);
}

bool CFSFontFileGuard::TryGetGlyphBox(int glyph, Fonts::CGlyphBox& box) const
{
    // Declared outside the try block, so that the handler, and the release of the caught
    // exception, still run under the host's manager.
    const CMemoryManagerSwitcher switcher(&memoryManager);
    // Only a failed check counts as a missing box; other exceptions go on to the caller. The box
    // is assigned after the host has returned, so a throwing call leaves it as it was.
    try {
        box = font->GetGlyphBox(glyph);
        return true;
    } catch (const Tsl::CCheckException&) {
        return false;
    }
}

bool CFSFontFileGuard::TryGetGlyphStrokeInfo(int glyph, Fonts::CGlyphStrokeInfo& strokes) const
{
    const CMemoryManagerSwitcher switcher(&memoryManager);
    try {
        strokes = font->GetGlyphStrokeInfo(glyph);
        return true;
    } catch (const Tsl::CCheckException&) {
        // Both failures give the same answer, so a glyph whose strokes need too much memory is
        // treated as one that cannot be measured, and the work goes on.
        return false;
    } catch (const Tsl::CMemoryException&) {
        return false;
    }
}

CFSFontFactoryGuard::CFSFontFactoryGuard(Tsl::CPtr<Fonts::IFontFactory> factory, Tsl::IMemoryManager& memoryManager)
    : factory(std::move(factory)), memoryManager(memoryManager)
{
    TSL_ASSERT(this->factory != nullptr);
}

Tsl::CPtr<CFSFontFileGuard> CFSFontFactoryGuard::Wrap(Tsl::CPtr<Fonts::IFont> font) const
{
    // Call this after the switcher's scope has ended, or the guard itself would be allocated under
    // the host's manager.
    return font != nullptr ? Tsl::CPtr(new CFSFontFileGuard(std::move(font), memoryManager)) : nullptr;
}

void CFSNormalFontFactoryGuard::GetFontNames(Tsl::CArray<Tsl::CUnicodeString>& names) const
{
    Tsl::CArray<Tsl::CUnicodeString> hostNames;
    {
        const CMemoryManagerSwitcher switcher(&memoryManager);
        hostNames = factory->GetFontNames();
    }
    // Sorting puts equal names side by side, so comparing with the last name kept is enough to
    // drop repeats: B, A, B becomes A, B, B and then A, B.
    Tsl::QuickSort(hostNames, std::less<>());
    names.DeleteAll();
    for (const Tsl::CUnicodeString& name : hostNames) {
        if (names.IsEmpty() || names.Last() != name) {
            names.Add(name);
        }
    }
}

Tsl::CPtr<CFSFontFileGuard> CFSNormalFontFactoryGuard::CreateFont(std::u16string_view name, bool isBold,
                                                                  bool isItalic) const
{
    Tsl::CPtr<Fonts::IFont> font;
    {
        // The inner block ends the switch before Wrap allocates the guard.
        const CMemoryManagerSwitcher switcher(&memoryManager);
        font = factory->CreateFont(name, StyleOf(isBold, isItalic));
    }
    return Wrap(std::move(font));
}

CFSSpecialFontFactoryGuard::CFSSpecialFontFactoryGuard(Tsl::IMemoryManager& memoryManager)
    : CFSFontFactoryGuard(
          [&memoryManager] {
              // The base class needs the factory before any constructor body runs, so the switch
              // is made inside the initialiser. It uses the parameter, as the member does not
              // exist yet.
              const CMemoryManagerSwitcher switcher(&memoryManager);
              return GetDefaultFontFactory();
          }(),
          memoryManager)
{
}

// Only the name is wanted, so no style is asked for.
void CFSSpecialFontFactoryGuard::GetFontNames(Tsl::CArray<Tsl::CUnicodeString>& names) const
{
    Tsl::CPtr<Fonts::IFont> font;
    {
        const CMemoryManagerSwitcher switcher(&memoryManager);
        font = factory->CreateFont({}, {});
    }
    // Unlike a missing style in CreateFont, a missing default face is an internal error, because
    // the fallback list depends on it.
    TSL_ASSERT(font != nullptr);
    names.Add(Wrap(std::move(font))->GetFamilyName());
}

Tsl::CPtr<CFSFontFileGuard> CFSSpecialFontFactoryGuard::CreateFont(std::u16string_view /*name*/, bool isBold,
                                                                   bool isItalic) const
{
    Tsl::CPtr<Fonts::IFont> font;
    {
        const CMemoryManagerSwitcher switcher(&memoryManager);
        // The style is still passed on, so the one family can have up to four faces.
        font = factory->CreateFont({}, StyleOf(isBold, isItalic));
    }
    return Wrap(std::move(font));
}

} // namespace Lumora
