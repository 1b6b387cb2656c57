#pragma once

#include "output/writer/CharParamsFiller.h"

namespace TextLayout {
class IParagraph;
class IParagraphStyle;
class IText;
} // namespace TextLayout

namespace Lumora {

/// Appends the paragraphs of a text model to a host text.
class CParagraphWriter {
public:
    CParagraphWriter(IPreOutText& text, TextLayout::IText& target, const ILumoraParams& params);

    /// Writes the model's paragraph, which is returned, and the empty ones that follow it.
    TextLayout::IParagraph& WriteParagraph(int index);
    /// For a model without paragraphs, since every host text has at least one.
    void WriteEmptyParagraph();

private:
    IPreOutText& text;
    TextLayout::IText& target;
    const CCharParamsFiller filler;
    /// Null when the host has no styles, or when the document operation is to choose them.
    TextLayout::IParagraphStyle* const defaultStyle;

    TextLayout::IParagraph& AddParagraph();
    void WriteDropCap(int index, TextLayout::IParagraph& written) const;
};

} // namespace Lumora
