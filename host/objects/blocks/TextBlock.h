/*
 * Keeps a text block's properties, its recognized lines and its insets, each set apart from the
 * others. The library reads and edits the results in place through the non-const getters, so a
 * change there shows at once to whoever holds a reference.
 */
#pragma once

#include "host/objects/blocks/Block.h"
#include "hostapi/blocks/TextBlock.h"

namespace Host {

using RecognizedLines = Tsl::CArray<DocumentProcessing::CRecognizedLine>;

/// A new block is upright English print in which the analyses may find anything.
class CTextBlock final : public CBlock<DocumentProcessing::ITextBlock, DocumentProcessing::BlockType::Text> {
public:
    explicit CTextBlock(const Tsl::CRect& rect = {}, RecognizedLines lines = {});

    const DocumentProcessing::CTextBlockProperties& GetProperties() const override { return properties; }
    // Replaces all properties at once; the recognition parameters must not be null. Changes made
    // through Properties skip that check.
    void SetProperties(const DocumentProcessing::CTextBlockProperties& value) override;
    /// For setting the properties one by one.
    DocumentProcessing::CTextBlockProperties& Properties() { return properties; }

    const DocumentProcessing::CRecognitionResult& GetRecognitionResult() const override { return result; }
    DocumentProcessing::CRecognitionResult& GetRecognitionResult() override { return result; }
    const Tsl::CArray<DocumentProcessing::CInset>& GetInsets() const override { return insets; }
    Tsl::CArray<DocumentProcessing::CInset>& GetInsets() override { return insets; }

    // The inset's lines stay with the inset and do not join the block's own result.
    void AddInset(const Tsl::CRect& rect, RecognizedLines lines);

private:
    DocumentProcessing::CTextBlockProperties properties;
    DocumentProcessing::CRecognitionResult result;
    Tsl::CArray<DocumentProcessing::CInset> insets;
};

} // namespace Host
