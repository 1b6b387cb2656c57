#pragma once

#include "hostapi/blocks/BlockId.h"
#include "hostapi/textlayout/EmbeddedObject.h"

namespace Lumora {

class IPreOutWord;

enum class WordObjectKind { Picture = 0, EntryField = 1, CheckBox = 2 };

/// What an object word stands for. Lengths are in pixels, and -1 where they do not apply.
struct CWordObjectInfo {
    WordObjectKind kind = WordObjectKind::Picture;
    /// The block of a picture.
    DocumentProcessing::CBlockId blockId{};

    /// These two describe an entry field.
    TextLayout::EntryFieldStyle style = TextLayout::EntryFieldStyle::Solid;
    int width = -1;
    /// An entry field of several lines is a chain of objects. The links own nothing, and a merge of lines or texts
    /// does not keep them up.
    bool hasNext = false;
    const IPreOutWord* previousPart = nullptr;
    const IPreOutWord* nextPart = nullptr;

    /// The side of a check box.
    int height = -1;
};

} // namespace Lumora
