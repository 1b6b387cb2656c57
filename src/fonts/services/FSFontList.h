#pragma once

#include "fonts/services/FSFontEntry.h"
#include "tessil/Map.h"
#include "tessil/PointerArray.h"

namespace Lumora {

/// The families of one host factory, in the order in which they were added, and every face of them.
class CFSFontList {
public:
    bool IsEmpty() const { return entries.IsEmpty(); }
    std::span<CFSFontEntry* const> Entries() const { return entries.Span(); }
    /// Entry by entry; within one in the order regular, italic, bold, bold-italic, without the missing faces.
    std::span<const CFSFont* const> Fonts() const { return fonts.Span(); }

    /// Takes the entry when it is accepted: one that has a regular face, or, when `force` is set, any face. A
    /// rejected entry stays with the caller. An entry added under the name of an earlier one hides it from lookups.
    bool Add(Tsl::CPtrOwner<CFSFontEntry>& entry, bool force);
    /// By the name under which the factory lists the family; null when the list has none.
    const CFSFontEntry* FindEntry(std::u16string_view internalName) const;
    /// By the display name, which the caller has normalised (NormalizeFontName).
    const CFSFontEntry* FindEntryByDisplayName(std::u16string_view normalizedName) const;

private:
    Tsl::CPointerArray<CFSFontEntry> entries;
    Tsl::CArray<const CFSFont*> fonts;
    Tsl::CMap<Tsl::CUnicodeString, const CFSFontEntry*> byName;
    Tsl::CMap<Tsl::CUnicodeString, const CFSFontEntry*> byDisplayName;
};

} // namespace Lumora
