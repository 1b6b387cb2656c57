#pragma once

#include "textmodel/IPreOutText.h"

#include <span>

namespace Lumora {

/// Visits spaces, tabs and objects too.
template<class Line, class Visit>
void ForEachWord(CElementRange<Line> lines, Visit visit)
{
    for (Line& line : lines) {
        for (auto& word : line.Words()) {
            visit(word);
        }
    }
}

template<class Visit>
void ForEachWord(std::span<IPreOutText* const> texts, Visit visit)
{
    for (IPreOutText* text : texts) {
        ForEachWord(text->Lines(), visit);
    }
}

/// Visits the line breaks too.
template<class Line, class Visit>
void ForEachLetter(CElementRange<Line> lines, Visit visit)
{
    for (Line& line : lines) {
        for (auto& letter : line.Letters()) {
            visit(letter);
        }
    }
}

/// The box around some letters, words or lines; all zero when none of them has one.
template<class Element>
Tsl::CRect UniteImageRects(CElementRange<Element> elements)
{
    Tsl::CRect rect;
    for (const Element& element : elements) {
        rect |= element.ImageRect();
    }
    return rect;
}

/// The same in the upright frame of the text.
template<class Element>
Tsl::CRect UniteTextRects(CElementRange<Element> elements)
{
    Tsl::CRect rect;
    for (const Element& element : elements) {
        rect |= element.TextRect();
    }
    return rect;
}

} // namespace Lumora
