#pragma once

#include <span>

namespace Lumora {

class IPreOutText;

/// What becomes of a gap between two lines that is wider than the usual one.
enum class BigInterlines { Ignore, InsertEmptyParagraphs };

/// Formats texts as a typewriter would, for the mode in which every line is a paragraph of its own: all paragraphs
/// start at the left without indents, and only empty lines make room between them.
class CSpaceFormatter {
public:
    /// Null entries are skipped.
    static void Process(std::span<IPreOutText* const> texts, BigInterlines bigInterlines);
};

} // namespace Lumora
