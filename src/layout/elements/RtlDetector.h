#pragma once

#include <span>

namespace DocumentProcessing {
class IBlock;
class IPage;
} // namespace DocumentProcessing
namespace TextLayout {
class ITextTable;
}

namespace Lumora {

class CBriefPage;
class CBriefPageElement;
class CBriefText;

/// Decides whether something is read from right to left, by a vote of its paragraphs.
class CRtlDetector {
public:
    /// Sets the direction of the element of every table among the blocks. The cells' texts must have been written.
    static void MarkTables(DocumentProcessing::IPage& page, std::span<DocumentProcessing::IBlock* const> blocks);

    /// Never without a right-to-left paragraph, and always when such paragraphs hold most of the characters. In
    /// between, the letters decide, and a tie goes to right-to-left.
    static bool IsRtlText(const TextLayout::ITextTable& table);

    /// Sets the direction of every analysed page's primary structure from its texts.
    static void Detect(std::span<CBriefPage* const> pages);
    /// The vote over the texts of text elements and of the cells of tables; other elements have no say.
    static bool IsRtlElements(std::span<CBriefPageElement* const> elements);
    /// As for a table, but a tie of the letters goes to left-to-right.
    static bool IsRtlBriefTexts(std::span<const CBriefText* const> texts);
};

} // namespace Lumora
