/*
 * Builds the faces of one family when the entry is constructed, after which they are only read.
 * The factory is asked for all four faces first, and only then is a gap filled from the other
 * weight of the same slant. Each face is given a reference to its entry, so an entry must stay at
 * one address while its faces live.
 */
#include "fonts/services/FSFontEntry.h"

namespace Lumora {

namespace {

void Derive(const CFSFontEntry& entry, Tsl::CPtrOwner<CFSFont>& missing, const Tsl::CPtrOwner<CFSFont>& source,
            bool isBold)
{
    if (missing == nullptr && source != nullptr) {
        missing = Tsl::MakeOwner<CFSFont>(entry, source->FontFile(), true, isBold);
    }
}

} // namespace

CFSFontEntry::CFSFontEntry(const CFSFontFactoryGuard& factory, std::u16string_view internalName,
                           std::u16string_view displayName)
    : internalName(internalName), displayName(displayName)
{
    const auto makeFace = [this, &factory](bool isBold, bool isItalic) {
        Tsl::CPtr<CFSFontFileGuard> fontFile = factory.CreateFont(this->internalName, isBold, isItalic);
        return fontFile != nullptr ? Tsl::MakeOwner<CFSFont>(*this, std::move(fontFile), false, false) : nullptr;
    };
    regular = makeFace(false, false);
    bold = makeFace(true, false);
    italic = makeFace(false, true);
    boldItalic = makeFace(true, true);

    // A family with only a bold face gets a regular one here, made from the bold font file, but no
    // italics. Both weights of a slant are thus present or both null.
    Derive(*this, bold, regular, true);
    Derive(*this, boldItalic, italic, true);
    Derive(*this, regular, bold, false);
    Derive(*this, italic, boldItalic, false);
}

const CFSFont* CFSFontEntry::GetFace(bool isBold, bool isItalic) const
{
    if (isBold) {
        return isItalic ? BoldItalic() : Bold();
    }
    return isItalic ? Italic() : Regular();
}

bool CFSFontEntry::HasAllFaces() const
{
    return regular != nullptr && bold != nullptr && italic != nullptr && boldItalic != nullptr;
}

} // namespace Lumora
