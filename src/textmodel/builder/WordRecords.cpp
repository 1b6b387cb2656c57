/*
 * Joins the words of consecutive recognised lines into one model line while both neighbours agree
 * that the text runs on.
 */
#include "textmodel/builder/WordRecords.h"

namespace Lumora {

using DocumentProcessing::CRecognizedLine;

namespace {

// A line without words joins neither neighbour, so it is read as an empty line of its own.
bool Continues(const CRecognizedLine& previous, const CRecognizedLine& line)
{
    return previous.isContinued && line.continuesPrevious && !previous.words.IsEmpty() && !line.words.IsEmpty();
}

} // namespace

// Call it only while IsAtEnd is false, as the loop takes a line before it tests for the end.
std::span<const CWordRecord> CWordRecordReader::ReadLine()
{
    records.DeleteAll();
    do {
        TakeRecognizedLine();
    } while (!IsAtEnd() && Continues(lines[nextLine - 1], lines[nextLine]));
    return records;
}

void CWordRecordReader::TakeRecognizedLine()
{
    const CRecognizedLine& line = lines[nextLine];
    for (int i = 0; i < line.words.Size(); ++i) {
        records.Add({.word = line.words[i].Get(),
                     .lineIndex = nextLine,
                     .wordIndex = i,
                     .lineId = line.id,
                     .isLastOfRecognizedLine = i + 1 == line.words.Size()});
    }
    ++nextLine;
}

} // namespace Lumora
