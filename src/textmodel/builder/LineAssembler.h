#pragma once

#include "textmodel/builder/CharParamsMaker.h"
#include "textmodel/objects/PreOutLine.h"

namespace TextLayout {
class IRecognizedText;
}

namespace Lumora {

enum class LineRole {
    Body,
    /// An inset that becomes a line of its own.
    Inset,
    /// An inset that will be merged into another line, and so has no line break.
    InsetInLine
};

/// Makes the letters and the words of one line, and writes their characters into the host text. It serves once.
/// It leaves the host indexes of the text's own lines alone.
class CLineAssembler {
public:
    /// The position is the index in the host text that the line's characters are written at.
    CLineAssembler(IPreOutText& text, int position, LineRole role, CVariantsPolicy policy);

    /// The line has no text and no geometry of its own yet.
    Tsl::CPtr<CPreOutLine> Assemble(std::span<const CWordRecord> records);

private:
    using CParams = TextLayout::CRecognizedCharParams;

    TextLayout::IRecognizedText& hostText;
    const CCoordsConverter& imageToText;
    int position;
    LineRole role;
    CCharParamsMaker paramsMaker;
    Tsl::CPtr<CPreOutLine> line;

    void ReserveRoom(std::span<const CWordRecord> records);
    void AddWords(std::span<const CWordRecord> records);
    void AddRecord(const CWordRecord& record, const CWordRecord* next);
    void AddOrdinaryWords(const CWordRecord& record);
    void AddTabWord(const CWordRecord& record);
    void AddSpaceWord(const CWordRecord& record, const CWordRecord& next);
    void WriteLineBreak();
    void WriteChar(char16_t character, const CParams& params, const DocumentProcessing::CRecognizedWord* hostWord);
    void AddLetterFromParams(char16_t character, const CParams& params,
                             const DocumentProcessing::CRecognizedWord* hostWord);
};

} // namespace Lumora
