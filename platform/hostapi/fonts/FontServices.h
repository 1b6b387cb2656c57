#pragma once

#include "hostapi/fonts/FontFactory.h"
#include "tessil/Array.h"
#include "tessil/UnicodeString.h"

#include <string_view>

namespace Fonts {

/// The host's fonts as a whole: here only the factory of the one face that the host sets text in when nothing else is
/// asked for. That factory answers every name with its family, in whichever of the four styles is asked.
class IFontServices : public virtual Tsl::IObject {
public:
    static constexpr std::u16string_view ClassName = u"FontSupport.FontServices";

    /// Never null.
    virtual Tsl::CPtr<IFontFactory> GetDefaultFontFactory() const = 0;
};

/// The host's factories of each kind of font, made once and shared by all who ask.
class ICachedFontServices : public virtual Tsl::IObject {
public:
    static constexpr std::u16string_view ClassName = u"FontSupport.CacheFontServices";

    /// Never null; a kind of which the host has no fonts gives a factory that offers none.
    virtual Tsl::CPtr<IFontFactory> GetFontFactory(FontKind kind) const = 0;
};

/// Offers those families of another factory that a list names, under the names that the other factory gives them.
class IFilteredFontFactory : public virtual IFontFactory {
public:
    static constexpr std::u16string_view ClassName = u"FontSupport.FilteredFontFactory";

    virtual void SetBaseFactory(Tsl::CPtr<IFontFactory> factory) = 0;
    /// Names compare exactly. Until they are set, no family is offered.
    virtual void SetFontNames(Tsl::CArray<Tsl::CUnicodeString> names) = 0;
};

/// Offers the families of every factory added, each once; a face comes from the first factory that has it.
class ICompositFontFactory : public virtual IFontFactory {
public:
    static constexpr std::u16string_view ClassName = u"FontSupport.CompositeFontFactory";

    virtual void AddFactory(Tsl::CPtr<IFontFactory> factory) = 0;
};

/// Tells the name to show for a family from the name under which a factory lists it.
class IInternalNamesManager : public virtual Tsl::IObject {
public:
    static constexpr std::u16string_view ClassName = u"FontSupport.InternalNamesManager";

    virtual Tsl::CUnicodeString GetDisplayName(std::u16string_view internalName) const = 0;
};

} // namespace Fonts
