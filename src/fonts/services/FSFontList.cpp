/*
 * Collects accepted families with their faces and keeps two name indexes over them. Adding fills
 * the face array, then both maps, and takes ownership last. The lookups return pointers into
 * entries that the list owns.
 */
#include "fonts/services/FSFontList.h"

#include "fonts/families/FSFontNames.h"

namespace Lumora {

namespace {

const CFSFontEntry* FindIn(const Tsl::CMap<Tsl::CUnicodeString, const CFSFontEntry*>& entries, std::u16string_view key)
{
    const CFSFontEntry* const* entry = entries.Find(key);
    return entry != nullptr ? *entry : nullptr;
}

} // namespace

bool CFSFontList::Add(Tsl::CPtrOwner<CFSFontEntry>& entry, bool force)
{
    TSL_ASSERT(entry != nullptr);
    // The entry derives a regular face from a bold one, so a bold-only family passes, while an
    // italic-only one needs force.
    if (entry->Regular() == nullptr && !force) {
        return false;
    }
    const int firstFace = fonts.Size();
    for (const CFSFont* face : {entry->Regular(), entry->Italic(), entry->Bold(), entry->BoldItalic()}) {
        if (face != nullptr) {
            fonts.Add(face);
        }
    }
    // Reached only with force, for a family with no face at all.
    if (fonts.Size() == firstFace) {
        return false;
    }
    byName.Set(entry->InternalName(), entry.Get());
    byDisplayName.Set(NormalizeFontName(entry->DisplayName()), entry.Get());
    // The move comes last because it empties the caller's pointer, which the maps have just read.
    entries.Add(std::move(entry));
    return true;
}

const CFSFontEntry* CFSFontList::FindEntry(std::u16string_view internalName) const
{
    return FindIn(byName, internalName);
}

const CFSFontEntry* CFSFontList::FindEntryByDisplayName(std::u16string_view normalizedName) const
{
    return FindIn(byDisplayName, normalizedName);
}

} // namespace Lumora
