#pragma once

namespace Lumora {

class IPreOutLine;

/// Writes the letters' measures, styles, weights, colours, sizes and tab stops into their recognised characters.
void WriteRecognizedParams(IPreOutLine& line);

} // namespace Lumora
