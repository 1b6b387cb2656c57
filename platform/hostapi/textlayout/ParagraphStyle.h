#pragma once

#include "tessil/Object.h"

#include <string_view>

namespace TextLayout {

class IFontFormatting;
struct CParagraphParams;

/// A named look that paragraphs and their characters share.
class IParagraphStyle : public virtual Tsl::IObject {
public:
    virtual std::u16string_view GetName() const = 0;

    virtual const CParagraphParams& GetParams() const = 0;
    virtual CParagraphParams& GetParams() = 0;
    virtual const IFontFormatting& GetFontFormatting() const = 0;
    virtual IFontFormatting& GetFontFormatting() = 0;
};

/// The paragraph styles of a document, which owns them. The page operation only reads them, on many threads at once.
class IStyleCollection : public virtual Tsl::IObject {
public:
    /// The style of text that no analysis has given another.
    virtual IParagraphStyle& GetDefaultStyle() const = 0;
};

} // namespace TextLayout
