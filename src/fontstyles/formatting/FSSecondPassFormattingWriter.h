#pragma once

#include "tessil/RleArray.h"

namespace TextLayout {
class IParagraph;
class IParagraphStyle;
class IText;
} // namespace TextLayout

namespace Lumora {

class CBriefLineAllocator;
class CBriefParagraph;
class CBriefText;

/// Writes the final formatting of every character of the loaded pages of a batch into their host texts, and gives
/// every host paragraph a style. In the modes that cluster font styles every letter of a brief text has a formatting
/// of the document's table; in the others the host texts only get a default style and font where they have none.
class CFSSecondPassFormattingWriter {
public:
    explicit CFSSecondPassFormattingWriter(const CBriefLineAllocator& batch) : batch(batch) {}

    /// The formattings of the brief texts, then the correction of the attributes that are switched off.
    void Write() const;
    /// The default style and font where a host paragraph or character has none.
    void WritePageAreas() const;

private:
    const CBriefLineAllocator& batch;

    void EnsureParagraphStyle(const CBriefParagraph& paragraph) const;
    TextLayout::IParagraphStyle& FindOrAddStyle(const CBriefParagraph& paragraph) const;
    void WriteParagraphRuns(const Tsl::CRleArray<int>& runs, const CBriefParagraph& paragraph) const;
    void ApplyFormatting(int formatting, TextLayout::IParagraph& paragraph, int begin, int end) const;
    static void ApplyDefaults(TextLayout::IText& text, const TextLayout::IParagraphStyle& defaultStyle);
};

} // namespace Lumora
