#pragma once

#include "tessil/Array.h"
#include "tessil/Ptr.h"

namespace DocumentProcessing {
class IPage;
class ITextBlock;
struct CTableCell;
} // namespace DocumentProcessing
namespace TextLayout {
class IParagraph;
class IText;
} // namespace TextLayout

namespace Lumora {

class ILumoraParams;
class IPreOutText;

/// Carries one text block or table cell through the page operation: it builds the text's model, which it owns and the
/// analyses edit, and in the end writes that model into the host's text. What it is given must outlive it.
class CTextWriter {
public:
    /// The cell is null for a block that stands on its own.
    CTextWriter(DocumentProcessing::IPage& page, const DocumentProcessing::ITextBlock& block,
                const DocumentProcessing::CTableCell* cell, const ILumoraParams& params);
    CTextWriter(const CTextWriter&) = delete;
    CTextWriter& operator=(const CTextWriter&) = delete;
    ~CTextWriter();

    IPreOutText& GetModel() const { return *model; }
    TextLayout::IText& GetHostText() const { return *hostText; }

    /// Leaves with each recognised character what the document operation has to know about its letter.
    void WriteRecognizedCharParams() const;
    /// Replaces the paragraphs of the host's text.
    void WriteParagraphs();

    /// The host paragraph that was written for a paragraph of the model. Their indexes differ after empty paragraphs.
    TextLayout::IParagraph& GetWrittenParagraph(int modelIndex) const { return *writtenParagraphs[modelIndex]; }

private:
    const ILumoraParams& params;
    Tsl::CPtr<TextLayout::IText> hostText;
    Tsl::CPtr<IPreOutText> model;
    Tsl::CArray<TextLayout::IParagraph*> writtenParagraphs;
};

} // namespace Lumora
