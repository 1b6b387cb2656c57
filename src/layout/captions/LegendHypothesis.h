#pragma once

#include "tessil/Geometry.h"

#include <string>

namespace Lumora {

class CBriefPageElement;

/// Where a caption stands beside the table or picture that it belongs to; the element layout keeps it as its
/// caption position.
enum class CaptionKind { Above = 0, Below = 1, Left = 2, Right = 3, Inside = 4 };

/// A proposal that a run of paragraphs of a text element is the caption of a table or a picture. The caption finder
/// holds it by value; the elements are the page's.
struct CLegendHypothesis {
    static constexpr int NotAdded = -1;

    /// The table or picture.
    CBriefPageElement* owner = nullptr;
    /// The text element that holds the caption.
    CBriefPageElement* caption = nullptr;
    /// The caption's paragraphs of its text, from the first to before the end.
    int firstParagraph = 0;
    int endParagraph = 0;
    /// Its letters are clearly smaller than the page's main font, or about as large.
    bool isSmallFont = false;
    bool isMainFont = false;
    /// The distance between caption and owner in main font sizes; 0 inside and for a host's caption inside.
    double gap = 0;
    /// The share of the caption's extent that faces the owner; 0 inside.
    double overlap = 0;
    /// What follows a keyword such as "Figure"; empty when there is none.
    std::u16string number;
    CaptionKind kind = CaptionKind::Above;
    /// Its place in the finder's list when it was added.
    int index = NotAdded;

    /// The lines of the caption's paragraphs.
    int GetLineCount() const;
    bool CoversWholeText() const;
    /// Of the caption's paragraphs, in image pixels.
    Tsl::CRect GetRect() const;
};

} // namespace Lumora
