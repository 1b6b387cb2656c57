#pragma once

#include "hostapi/textlayout/FontFormatting.h"
#include "tessil/Array.h"
#include "tessil/Ptr.h"

namespace TextLayout {
class IFontFormatting;
}

namespace Lumora {

/// Private copies of the distinct font formattings of some paragraphs; a formatting's index is its id. It owns the
/// copies, so that they outlive the characters that they were read from.
class CFontFormattingSet {
public:
    /// The id of an equal copy, or of a new one.
    int Add(const TextLayout::IFontFormatting& formatting);
    const TextLayout::IFontFormatting& Get(int id) const { return *copies[id]; }
    int Size() const { return copies.Size(); }
    void DeleteAll() { copies.DeleteAll(); }

private:
    Tsl::CArray<Tsl::CPtr<TextLayout::IFontFormatting>> copies;
};

} // namespace Lumora
