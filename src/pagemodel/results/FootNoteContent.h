#pragma once

namespace Lumora {

class CBriefPageElement;

/// One piece of a footnote's body, as the page structure lists it in a column or a section. The footnote analysis
/// makes and owns the pieces; the page layout reads only this of them.
class CFootNoteContent {
public:
    virtual ~CFootNoteContent() = default;

    /// The footnote element whose text holds the start of the piece.
    virtual CBriefPageElement& GetFirstContentBlock() const = 0;
};

} // namespace Lumora
