#pragma once

#include "hostapi/blocks/BlockId.h"

#include <variant>

namespace TextLayout {

/// A picture that flows with the text. The picture itself stays a page element of the store.
struct CInlinePicture {
    DocumentProcessing::CBlockId blockId;

    friend bool operator==(const CInlinePicture&, const CInlinePicture&) = default;
};

/// The line that an entry field is drawn with.
enum class EntryFieldStyle { Solid, Dotted };

/// A blank of a form, to be filled in. Lengths are in 1/7200 inch.
struct CEntryFieldObject {
    EntryFieldStyle style = EntryFieldStyle::Solid;
    int width = 0;
    /// From the side of the paragraph where its lines start.
    int offset = 0;

    friend bool operator==(const CEntryFieldObject&, const CEntryFieldObject&) = default;
};

struct CCheckBoxObject {
    /// The side of the square in 1/7200 inch.
    int size = 0;

    friend bool operator==(const CCheckBoxObject&, const CCheckBoxObject&) = default;
};

/// What an object character of a paragraph stands for.
using CEmbeddedObject = std::variant<CInlinePicture, CEntryFieldObject, CCheckBoxObject>;

} // namespace TextLayout
