#pragma once

#include "host/objects/recognition/PackedCharParams.h"
#include "hostapi/textlayout/RecognizedText.h"

namespace Host {

class CText;

class CRecognizedText final : public TextLayout::IRecognizedText {
public:
    using CRecognizedCharParams = TextLayout::CRecognizedCharParams;

    explicit CRecognizedText(const DocumentProcessing::CBlockId& id = {}) : blockId(id) {}

    /// Takes over all but the block's identity.
    void CopyFrom(const CRecognizedText& other);

    /// The texts whose paragraphs link to the characters, and so follow their insertion and deletion.
    /// Adding a text twice changes nothing.
    void AddLinkedText(CText& text) const;
    void RemoveLinkedText(const CText& text) const;

    const DocumentProcessing::CBlockId& GetBlockId() const override { return blockId; }
    const TextLayout::CRecognizedTextProperties& GetProperties() const override { return properties; }
    void SetProperties(const TextLayout::CRecognizedTextProperties& value) override { properties = value; }

    int GetLength() const override { return chars.Length(); }
    std::u16string_view GetChars() const override { return chars; }
    char16_t GetChar(int index) const override { return chars[index]; }
    CRecognizedCharParams GetParams(int index) const override;
    /// The same, into the optional, which need not be empty.
    void GetParamsInto(int index, std::optional<CRecognizedCharParams>& params) const;
    void SetParams(int index, const CRecognizedCharParams& params) override;

    void InsertChar(int index, char16_t code, const CRecognizedCharParams& params) override;
    void InsertLineBreak(int index, const CRecognizedCharParams& params) override;
    void ReplaceChar(int index, char16_t code, const CRecognizedCharParams& params) override;
    void DeleteChar(int index) override;
    void Clear() override;

    int GetLineCount() const override { return lines.Size(); }
    const TextLayout::CRecognizedTextLine& GetLine(int lineIndex) const override { return lines[lineIndex]; }
    int FindLine(int index) const override;
    void SetLineGeometry(int lineIndex, const Tsl::CRect& rect, bool hasGlyphRects) override;

private:
    friend struct CArchiveAccess;

    struct CLine : TextLayout::CRecognizedTextLine {
        bool isRectSet = false;

        int End() const { return start + length; }
    };

    DocumentProcessing::CBlockId blockId;
    TextLayout::CRecognizedTextProperties properties;
    Tsl::CUnicodeString chars;
    CPackedCharParamsList charParams;
    Tsl::CArray<CLine> lines;
    mutable Tsl::CArray<CText*> linkedTexts;

    bool IsValidIndex(int index) const { return 0 <= index && index < GetLength(); }
    /// Returns the index of the line that took the character.
    int Insert(int index, char16_t code, const CRecognizedCharParams& params);
    void ResizeLine(int lineIndex, int change);
    void SplitLine(int lineIndex, int index);
    void JoinWithNextLine(int lineIndex);
    Tsl::CRect UniteCharRects(int start, int end) const;
    /// A positive change inserts that many characters at the index; a negative one removes them from there.
    void TellLinkedTexts(int index, int change) const;
};

} // namespace Host
