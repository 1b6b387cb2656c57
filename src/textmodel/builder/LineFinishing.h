#pragma once

#include "hostapi/blocks/Orientation.h"
#include "textmodel/builder/WordRecords.h"

namespace TextLayout {
class IRecognizedText;
}

// What is done to a line once it has its letters and words, and before a text takes it.

namespace Lumora {

class CCoordsConverter;
class CPreOutLine;
class IPreOutText;

/// Whether the characters of a line make up their line of the host text, or were written into an older one.
enum class HostLineUse { Whole, Shared };

/// Gives a line of the host text the rectangle of the words that were written into it.
void SetHostLineGeometry(std::span<const CWordRecord> records, IPreOutText& text, int hostLineIndex, HostLineUse use);

/// Finds the line's baseline, rectangles and x-height, and on the way the x-heights of its words.
void CalcLineBaseline(CPreOutLine& line, const CCoordsConverter& imageToText,
                      DocumentProcessing::WritingDirection direction);

/// Marks a line that starts or ends with edge letters, or that lies beside those of the line before it, if any.
void MarkSpecialEdgeLetters(const CPreOutLine* previous, CPreOutLine& line, const CCoordsConverter& imageToText);

/// Marks neighbours with one rectangle, such as the letters of a ligature, in the model and in the host text.
void MarkSharedLetterRects(CPreOutLine& line, TextLayout::IRecognizedText& hostText);

} // namespace Lumora
