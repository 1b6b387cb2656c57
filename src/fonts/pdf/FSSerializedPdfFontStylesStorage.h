#pragma once

#include "fonts/pdf/FSSerializedPdfFontStyle.h"
#include "tessil/Array.h"
#include "tessil/Object.h"

#include <string_view>

namespace DocumentProcessing {
class IPage;
}

namespace Lumora {

/// The distinct PDF font styles of a page or a document, saved with it. A character refers to its style by index.
class CFSSerializedPdfFontStylesStorage final : public Tsl::IObject {
public:
    static constexpr std::u16string_view ClassName = u"Lumora.CFSSerializedPdfFontStylesStorage";
    /// The storage's name among the named objects of a page.
    static constexpr std::u16string_view PageObjectName = u"Lumora.FSPdfFontStylesStorage";

    const Tsl::CArray<CFSSerializedPdfFontStyle>& Styles() const { return styles; }
    /// Returns the new style's index.
    int Add(const CFSSerializedPdfFontStyle& style);
    void DeleteAll() { styles.DeleteAll(); }

    void Serialize(Tsl::CArchive& archive) override;

private:
    Tsl::CArray<CFSSerializedPdfFontStyle> styles;
};

/// The storage that the page operation left on the page, or a new, empty one.
Tsl::CPtr<const CFSSerializedPdfFontStylesStorage> LoadPagePdfFontStylesStorage(const DocumentProcessing::IPage& page);

} // namespace Lumora
