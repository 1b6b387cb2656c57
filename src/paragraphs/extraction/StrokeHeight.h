#pragma once

namespace Lumora {

class IPreOutLine;

/// The typical thickness of the stems of a line's recognised letters, in 1/1024 of the host's unit; 0 without such
/// letters. All letters are read at one binarisation threshold, and those far from the median are left out.
int CalcStrokeHeight(const IPreOutLine& line);

} // namespace Lumora
