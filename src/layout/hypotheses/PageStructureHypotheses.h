#pragma once

#include "tessil/Array.h"
#include "tessil/Geometry.h"
#include "tessil/PointerArray.h"

namespace Lumora {

class CBriefPage;
class CBriefPageElement;

/// A future frame: elements that stand apart from the columns together. It owns none of them.
struct CFrameHypothesis {
    Tsl::CArray<CBriefPageElement*> elements;
};

/// A future column, in image pixels: its extent and its elements from top to bottom, which it does not own.
struct CColumnHypothesis {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    Tsl::CArray<CBriefPageElement*> elements;
};

/// One way of dividing a section: its columns from left to right, and the frames of what belongs to none.
struct CColumnLayoutHypothesis {
    Tsl::CPointerArray<CColumnHypothesis> columns;
    Tsl::CPointerArray<CFrameHypothesis> frames;
};

/// A horizontal band of a page with its elements and the ways of dividing it; once the structure is chosen it has
/// exactly one.
struct CSectionHypothesis {
    int top = 0;
    int bottom = 0;
    Tsl::CArray<CBriefPageElement*> elements;
    Tsl::CPointerArray<CColumnLayoutHypothesis> layouts;
    bool isRightToLeft = false;
};

/// The candidate structure of one page: its sections from top to bottom.
struct CPageStructureHypotheses {
    CBriefPage* page = nullptr;
    Tsl::CPointerArray<CSectionHypothesis> sections;
};

} // namespace Lumora
