#pragma once

#include "tessil/Geometry.h"
#include "tessil/Ptr.h"

#include <span>

namespace TextLayout {

class IText;

/// A caption of a picture or a table: where it stands beside its owner (0 above, 1 below, 2 left, 3 right,
/// 4 inside), its text, and its shape in 1/7200 inch from the top left corner of the owner's rectangle.
struct CCaption {
    int position = 0;
    Tsl::CPtr<IText> text;
    Tsl::CRect shape;
};

/// The captions that the document structure gives a picture or a table, in the order in which they were added.
class ICaptionContainer {
public:
    virtual std::span<const CCaption> GetCaptions() const = 0;
    virtual void ClearCaptions() = 0;
    virtual CCaption& AddCaption(int position, IText& text) = 0;

protected:
    ~ICaptionContainer() = default;
};

} // namespace TextLayout
