#pragma once

#include "textmodel/objects/PreOutText.h"

#include <span>

namespace Lumora {

class ILumoraParams;
struct CVariantsPolicy;
struct CWordRecord;
enum class LineRole;

/// Turns what the recogniser read in a text block into its model, and fills the block's host text with the same
/// characters in the same order. It borrows everything that it is given, and serves for one Build.
class CPreOutTextBuilder {
public:
    /// The cell is null unless the block is the content of a table cell; that table must have its page element.
    /// The host text is the block's own, still empty, and has the block's orientation.
    CPreOutTextBuilder(DocumentProcessing::IPage& page, const DocumentProcessing::ITextBlock& block,
                       const DocumentProcessing::CTableCell* cell, TextLayout::IRecognizedText& hostText,
                       const ILumoraParams& params);

    /// All lines of the text are in one paragraph.
    Tsl::CPtr<CPreOutText> Build();

private:
    DocumentProcessing::IPage& page;
    const DocumentProcessing::ITextBlock& block;
    const DocumentProcessing::CTableCell* cell;
    TextLayout::IRecognizedText& hostText;
    const ILumoraParams& params;
    Tsl::CPtr<CPreOutText> text;
    /// The index in the host text at which the next line is written.
    int position = 0;

    CPreOutTextOrigin DescribeOrigin() const;
    TextLayout::ITextTableCell* FindHostTableCell() const;
    CVariantsPolicy GetVariantsPolicy() const;

    void BuildLines();
    Tsl::CPtr<CPreOutLine> BuildLine(const CPreOutLine* previous, std::span<const CWordRecord> records, LineRole role);

    void InsertInset(const DocumentProcessing::CInset& inset);
    void InsertInsetAsLines(const DocumentProcessing::CRecognitionResult& inset, int lineIndex);
    void InsertInsetIntoLine(const DocumentProcessing::CRecognitionResult& inset, int lineIndex, int wordIndex);
    int HostIndexOfWord(int lineIndex, int wordIndex) const;
    int FirstHostIndexAfter(int lineIndex) const;
};

} // namespace Lumora
