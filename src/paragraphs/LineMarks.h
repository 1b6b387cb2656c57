#pragma once

#include <span>

/// Marks of the shape of a block that the paragraph and list features read from its lines and paragraphs.
namespace Lumora {

class IPreOutText;

/// Flags the lines that lie beside a place cut out of the left or the right side of their block's region.
/// The first text with an empty region ends the marking.
void MarkLinesBesideCutOuts(std::span<IPreOutText* const> texts);

/// Records the edge letters that open a paragraph as its drop capital.
void RecordDropCapitals(std::span<IPreOutText* const> texts);

} // namespace Lumora
