#pragma once

#include "hostapi/blocks/BlockId.h"
#include "hostapi/blocks/Orientation.h"
#include "hostapi/recognition/PrintType.h"
#include "hostapi/textlayout/RecognizedCharParams.h"
#include "tessil/Geometry.h"
#include "tessil/Object.h"

#include <string_view>

namespace TextLayout {

/// A run of a recognised text's characters that ends with a line break, U+000A. Only the last line may lack one.
struct CRecognizedTextLine {
    int start = 0;
    /// Counts the line break.
    int length = 0;
    /// In image pixels. Until it is set, it is the union of the rectangles of the characters put into the line.
    Tsl::CRect rect;
    /// The rectangle takes in glyph boxes of a PDF text layer.
    bool hasGlyphRects = false;
};

/// What a recognised text remembers about its block.
struct CRecognizedTextProperties {
    DocumentProcessing::CTextOrientation orientation;
    /// Light text on a dark background.
    bool isInverted = false;
    DocumentProcessing::PrintType printType = DocumentProcessing::PrintType::Typographic;
    /// From 0 for clean text to 100 for noise.
    int garbageScore = 0;
};

/// The characters of one text block with their geometry and measures, flat and cut into lines. The page operation
/// fills it, paragraphs link their characters to its indexes, and the document operation reads it back.
/// An index out of range is an internal error and changes nothing.
class IRecognizedText : public virtual Tsl::IObject {
public:
    virtual const DocumentProcessing::CBlockId& GetBlockId() const = 0;
    virtual const CRecognizedTextProperties& GetProperties() const = 0;
    virtual void SetProperties(const CRecognizedTextProperties& properties) = 0;

    virtual int GetLength() const = 0;
    /// Valid until the next edit.
    virtual std::u16string_view GetChars() const = 0;
    virtual char16_t GetChar(int index) const = 0;
    virtual CRecognizedCharParams GetParams(int index) const = 0;
    virtual void SetParams(int index, const CRecognizedCharParams& params) = 0;

    /// The character, which is not a line break, joins the line that begins at or runs through the index. At the
    /// text's length it is appended.
    virtual void InsertChar(int index, char16_t code, const CRecognizedCharParams& params) = 0;
    /// The break ends a line: before the start of a line it makes a new, empty one.
    virtual void InsertLineBreak(int index, const CRecognizedCharParams& params) = 0;
    /// Neither the old nor the new character may be a line break.
    virtual void ReplaceChar(int index, char16_t code, const CRecognizedCharParams& params) = 0;
    /// Deleting a line break joins two lines.
    virtual void DeleteChar(int index) = 0;
    /// Drops all characters and lines, so that the block can be processed again.
    virtual void Clear() = 0;

    virtual int GetLineCount() const = 0;
    /// Valid until the next edit.
    virtual const CRecognizedTextLine& GetLine(int lineIndex) const = 0;
    /// The index of the line that holds a character.
    virtual int FindLine(int index) const = 0;
    virtual void SetLineGeometry(int lineIndex, const Tsl::CRect& rect, bool hasGlyphRects) = 0;

    void AppendChar(char16_t code, const CRecognizedCharParams& params) { InsertChar(GetLength(), code, params); }
    void AppendLineBreak(const CRecognizedCharParams& params) { InsertLineBreak(GetLength(), params); }
};

} // namespace TextLayout
