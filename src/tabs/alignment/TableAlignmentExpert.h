#pragma once

#include <span>

namespace Lumora {

class IPreOutText;

/// Gives every paragraph of a page its alignment and its indents, and the host's table cells their vertical alignment.
/// A cell has too few lines to show either, so it is judged together with the cells of its column and of its row.
/// The texts outside tables go to CTextAlignmentExpert.
class CTableAlignmentExpert {
public:
    static void Process(std::span<IPreOutText* const> texts);
};

} // namespace Lumora
