#pragma once

namespace Lumora {

class CBriefPageElement;
class CBriefParagraph;

/// A run of paragraphs [first, end) of one text element, from which a running-title candidate is taken. The element
/// is borrowed; the run is checked to lie within its text when it is made.
class CRtTextUnit {
public:
    CRtTextUnit(CBriefPageElement* element, int first, int end);

    CBriefPageElement& GetElement() const { return *element; }
    int GetFirst() const { return first; }
    int GetEnd() const { return end; }
    int GetParagraphCount() const { return end - first; }

    /// Paragraph `first + index` of the element's text.
    CBriefParagraph& GetLine(int index) const;
    /// In the element's text, of the first line of the run.
    int GetFirstLineIndex() const;
    /// In the element's text, one past the last line of the run.
    int GetEndLineIndex() const;

    friend bool operator==(const CRtTextUnit&, const CRtTextUnit&) = default;

private:
    CBriefPageElement* element;
    int first;
    int end;
};

} // namespace Lumora
