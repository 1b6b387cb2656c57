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
    /// The union of the group rectangles of its elements.
    Tsl::CRect rect;
};

/// A future column, in image pixels: its extent and its elements from top to bottom, which it does not own.
struct CColumnHypothesis {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    Tsl::CArray<CBriefPageElement*> elements;
    /// Where its regular lines begin.
    int baseLeft = 0;
    /// Of its text elements; never negative.
    int lineCount = 0;
    /// It holds an element that the host put in the main text, so it is never dissolved.
    bool isFixed = false;
    /// Where single columns stacked in several sections were found to run on as one: whether the column belongs to
    /// such a run, whether it begins it, and the run's width.
    bool isInRun = false;
    bool isFirstOfRun = false;
    int runWidth = 0;
};

/// One way of dividing a section: its columns from left to right, and the frames of what belongs to none.
struct CColumnLayoutHypothesis {
    Tsl::CPointerArray<CColumnHypothesis> columns;
    Tsl::CPointerArray<CFrameHypothesis> frames;
    /// The section's elements that belong to no column; each is in exactly one frame.
    Tsl::CArray<CBriefPageElement*> frameElements;
    /// The median letter height of the column texts, -1 until it is computed and kept.
    int textHeight = -1;
};

/// A horizontal band of a page with its elements and the ways of dividing it; once the structure is chosen it has
/// exactly one.
struct CSectionHypothesis {
    int top = 0;
    int bottom = 0;
    Tsl::CArray<CBriefPageElement*> elements;
    Tsl::CPointerArray<CColumnLayoutHypothesis> layouts;
    bool isRightToLeft = false;
    /// Made while no two elements of the page stood side by side.
    bool isWholePage = false;
    /// It holds nothing but pictures.
    bool isPictureOnly = false;
};

/// The candidate structure of one page: its sections from top to bottom.
struct CPageStructureHypotheses {
    CBriefPage* page = nullptr;
    Tsl::CPointerArray<CSectionHypothesis> sections;
};

} // namespace Lumora
