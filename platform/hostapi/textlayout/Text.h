#pragma once

#include "hostapi/textlayout/PageElement.h"

#include <string_view>

namespace TextLayout {

class IParagraph;
class IRecognizedText;

/// The kind of stream that a text belongs to.
enum class TextRole { Column = 0, Footnote = 1, Frame = 2, RunningTitle = 3, Caption = 4, Artefact = 7 };

/// The text of a text block, a table cell or a barcode: its paragraphs, and the recognised characters that they link
/// to. It owns both, so a reference to the text keeps them alive after the store has let go of it.
/// A new text has one paragraph that holds only its mark.
class IText : public IPageElement {
public:
    /// It also tells the text's orientation.
    virtual IRecognizedText& GetRecognizedText() const = 0;

    virtual int GetParagraphCount() const = 0;
    virtual IParagraph& GetParagraph(int index) const = 0;
    /// Appends a paragraph without any character, not even a mark.
    virtual IParagraph& AddParagraph() = 0;
    /// Drops all paragraphs and keeps the recognised text.
    virtual void Clear() = 0;

    /// The index of the first paragraph with a bookmark of this name, or Tsl::NotFound.
    virtual int FindBookmark(std::u16string_view name) const = 0;

    virtual TextRole GetRole() const = 0;
    virtual void SetRole(TextRole role) = 0;
};

} // namespace TextLayout
