#pragma once

#include "tessil/Array.h"
#include "tessil/Flags.h"
#include "tessil/Geometry.h"
#include "tessil/Object.h"
#include "tessil/Rational.h"
#include "tessil/UnicodeString.h"

#include <cstdint>
#include <optional>
#include <span>

namespace TextLayout {

/// An entry of the bookmark tree of a PDF file.
class IPdfOutlineItem : public virtual Tsl::IObject {
public:
    virtual std::span<const Tsl::CPtr<IPdfOutlineItem>> GetChildren() const = 0;
    virtual std::u16string_view GetTitle() const = 0;
    virtual int GetLevel() const = 0;
    virtual bool IsBold() const = 0;
    virtual bool IsItalic() const = 0;
    /// The index of the target among the pages of the file.
    virtual int GetTargetPage() const = 0;
    /// In points from the bottom left corner of the target page; nothing where the file gives none.
    virtual std::optional<Tsl::rational> GetTargetX() const = 0;
    virtual std::optional<Tsl::rational> GetTargetY() const = 0;
};

/// The bookmark tree of a PDF file. Its root has no title.
class IPdfOutline : public virtual Tsl::IObject {
public:
    virtual const IPdfOutlineItem& GetRoot() const = 0;
};

enum class OutlineEntryFlag : std::uint32_t {
    /// The two styles of the file's outline item.
    Bold = 1 << 0,
    Italic = 1 << 1,
    /// The text on the page says exactly what the title says.
    TextEqualsTitle = 1 << 2,
    /// It comes from the file's own outline, rather than from a heading found in the text.
    FromPdfOutline = 1 << 3
};
TSL_DECLARE_FLAGS(OutlineEntryFlag);
using OutlineEntryFlags = Tsl::CFlags<OutlineEntryFlag>;

/// An entry of the outline that the document operation gives a page.
struct COutlineEntry {
    int level = 0;
    Tsl::CUnicodeString title;
    /// In pixels of the page image.
    Tsl::CPoint position;
    OutlineEntryFlags flags{};
    /// The bookmarks that mark its text on the page's paragraphs.
    Tsl::CArray<Tsl::CUnicodeString> bookmarkNames;
};

} // namespace TextLayout
