#pragma once

#include "fonts/services/FSFont.h"

namespace Lumora {

/// One family of a font list, with up to four faces. A face that the factory lacks is derived, where it can be, from
/// the face of the other weight in the same slant.
class CFSFontEntry {
public:
    /// Asks the factory for the four faces of the family that it lists as `internalName`.
    CFSFontEntry(const CFSFontFactoryGuard& factory, std::u16string_view internalName, std::u16string_view displayName);
    CFSFontEntry(const CFSFontEntry&) = delete;
    CFSFontEntry& operator=(const CFSFontEntry&) = delete;

    /// The name under which the factory lists the family.
    const Tsl::CUnicodeString& InternalName() const { return internalName; }
    /// The name that the host shows.
    const Tsl::CUnicodeString& DisplayName() const { return displayName; }

    /// Null where the family has no such face.
    const CFSFont* Regular() const { return regular.Get(); }
    const CFSFont* Bold() const { return bold.Get(); }
    const CFSFont* Italic() const { return italic.Get(); }
    const CFSFont* BoldItalic() const { return boldItalic.Get(); }
    /// The face of that weight and slant; null where the family has none.
    const CFSFont* GetFace(bool isBold, bool isItalic) const;
    bool HasAllFaces() const;

private:
    Tsl::CUnicodeString internalName;
    Tsl::CUnicodeString displayName;
    Tsl::CPtrOwner<CFSFont> regular;
    Tsl::CPtrOwner<CFSFont> bold;
    Tsl::CPtrOwner<CFSFont> italic;
    Tsl::CPtrOwner<CFSFont> boldItalic;
};

} // namespace Lumora
