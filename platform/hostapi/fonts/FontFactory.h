#pragma once

#include "hostapi/fonts/Font.h"
#include "tessil/Array.h"

#include <string_view>

namespace Fonts {

enum class FontStyle {
    Bold = 1 << 0,
    Italic = 1 << 1,
    /// A face that the family lacks may be made from one that it has.
    AllowSimulation = 1 << 2
};
TSL_DECLARE_FLAGS(FontStyle);

/// The font families that the host can set text in.
class IFontFactory : public virtual Tsl::IObject {
public:
    virtual Tsl::CArray<Tsl::CUnicodeString> GetFontNames() const = 0;
    /// Null when there is no such family or face.
    virtual Tsl::CPtr<IFont> CreateFont(std::u16string_view name, Tsl::CFlags<FontStyle> style) const = 0;
};

} // namespace Fonts
