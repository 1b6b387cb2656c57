#pragma once

#include "tessil/Guid.h"

#include <span>
#include <string_view>

namespace TextLayout {
class IFootnoteGroup;
}

namespace Lumora {

class CBriefPage;
class CBriefPageElement;
class IFootNoteResult;

/// One piece of a footnote's body, as the page structure lists it in a column or a section. The footnote analysis
/// makes and owns the pieces; the page layout reads only this of them.
class IFootNoteContent {
public:
    virtual ~IFootNoteContent() = default;

    virtual const IFootNoteResult& GetFootNote() const = 0;
    /// The page that the piece lies on.
    virtual const CBriefPage& GetPage() const = 0;
    /// The footnote element whose text holds the start of the piece.
    virtual CBriefPageElement& GetFirstContentBlock() const = 0;
};

/// A footnote as the page output writes it: its pieces, which may lie on several pages, and what the host keeps of
/// it. The footnote analysis owns it.
class IFootNoteResult {
public:
    virtual ~IFootNoteResult() = default;

    /// In the order of the text.
    virtual std::span<const IFootNoteContent* const> GetContents() const = 0;
    /// The name that its anchors bear.
    virtual std::u16string_view GetName() const = 0;
    /// The pieces on all pages share it.
    virtual const Tsl::CGuid& GetId() const = 0;
    /// -1 for a footnote without a number.
    virtual int GetNumber() const = 0;
    /// The group whose series numbers it; may be null.
    virtual TextLayout::IFootnoteGroup* GetHostGroup() const = 0;
};

} // namespace Lumora
