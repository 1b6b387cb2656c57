#pragma once

#include "hostapi/textlayout/TabStops.h"
#include "tabs/ReadingAxis.h"

namespace Lumora {

class IPreOutLine;
class IPreOutWord;

/// A tab, or a space that takes up room on the page.
bool IsTabCandidate(const IPreOutWord& word);

/// Both are for blanks, and change the host text too. The extent of a tab runs from its start to its stop.
void MakeTabWord(IPreOutWord& word, const CReadingAxis& axis, CExtent extent, TextLayout::TabAlignment alignment);
void MakeSpaceWord(IPreOutWord& word);

/// The index of the first ordinary word behind the given one, or else the number of words.
int FindNextOrdinaryWord(const IPreOutLine& line, int wordIndex);

/// Pulls a stop back to where the last word of the line ends.
int LimitStopToLine(int stop, const IPreOutLine& line, const CReadingAxis& axis);

} // namespace Lumora
