#pragma once

#include "tessil/Object.h"

#include <string_view>

namespace Fonts {
class IFontFactory;
}

namespace Lumora {

/// The host's sources of fonts that a document's text may be matched against. Both are null in a new object.
class ILumoraFontFactories : public virtual Tsl::IObject {
public:
    static constexpr std::u16string_view ClassName = u"Lumora.LumoraFontFactories";

    virtual Fonts::IFontFactory* GetNormalFontFactory() const = 0;
    virtual void SetNormalFontFactory(Tsl::CPtr<Fonts::IFontFactory> factory) = 0;

    /// The fonts for text that came from a PDF file.
    virtual Fonts::IFontFactory* GetPdfFontFactory() const = 0;
    virtual void SetPdfFontFactory(Tsl::CPtr<Fonts::IFontFactory> factory) = 0;
};

} // namespace Lumora
