#pragma once

#include <cstdint>

namespace Lumora {

class CFSLine;
class CFSFormattingsTable;
class CFSTextsBatch;
struct CFSFormatting;
struct CFSPdfFontStyle;

/// Gives every character of a batch the formatting that the PDF text layer states for it, in place of clustering:
/// the family, size, scale, x-height, ascent and descent of its PDF font style, with its own underline and
/// strike-out. The formattings go into the document's table and their indexes into the formatting runs of the brief
/// texts. Text without a style, and raised or lowered text, goes on in the formatting before it. Borrows the batch
/// and the table for one call.
class CFSExactPdfFormattingFinder {
public:
    CFSExactPdfFormattingFinder(const CFSTextsBatch& batch, CFSFormattingsTable& table) : batch(batch), table(table) {}

    void Find();

    /// The formatting of a PDF font style for symbols that are underlined or struck out as said.
    static CFSFormatting MakeFormatting(const CFSPdfFontStyle& style, bool isUnderlined, bool isStruckOut);
    /// What text is set in before its paragraph names a PDF font style.
    static CFSFormatting MakeUnknownFormatting();

private:
    static constexpr int NoFormatting = -1;

    const CFSTextsBatch& batch;
    CFSFormattingsTable& table;
    int unknownFormatting = NoFormatting;
    int currentFormatting = NoFormatting;

    void FindInLine(const CFSLine& line);
    void ApplyPdfStyleRun(const CFSLine& line, int begin, int end, std::uint32_t styleIndex);
    void ApplyCurrentFormatting(const CFSLine& line, int begin, int end) const;
};

} // namespace Lumora
