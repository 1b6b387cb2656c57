#pragma once

#include "hostapi/recognition/RecognitionResult.h"
#include "tessil/Array.h"

namespace Lumora {

/// A recognised word with its place in the recognition result, which owns it.
struct CWordRecord {
    const DocumentProcessing::CRecognizedWord* word = nullptr;
    int lineIndex = -1;
    int wordIndex = -1;
    int lineId = -1;
    bool isLastOfRecognizedLine = false;
};

/// The reading that the recogniser chose.
inline const DocumentProcessing::CWordVariant& GetFirstVariant(const CWordRecord& record)
{
    TSL_ASSERT(record.word != nullptr);
    return record.word->FirstVariant();
}

/// Reads a recognition result as the lines of the model: recognised lines that continue each other make one.
class CWordRecordReader {
public:
    explicit CWordRecordReader(const DocumentProcessing::CRecognitionResult& result) : lines(result.lines) {}

    bool IsAtEnd() const { return nextLine == lines.Size(); }
    /// The words of the next line, which may have none. They are valid until the next call.
    std::span<const CWordRecord> ReadLine();

private:
    const Tsl::CArray<DocumentProcessing::CRecognizedLine>& lines;
    int nextLine = 0;
    Tsl::CArray<CWordRecord> records;

    void TakeRecognizedLine();
};

} // namespace Lumora
