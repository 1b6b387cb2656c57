#pragma once

namespace Lumora {

struct CParagraphAlignmentInfo;
struct CParagraphIndentItemStatistics;

/// How the call asks indents to be written.
struct CIndentsMode {
    /// Indents are kept as measured, neither rounded nor dropped when small.
    bool isPdfEditMode = false;
    /// The trained models may still drop indents in that mode.
    bool canCorrectInPdfEditMode = false;
};

/// Measures the first-line, left and right indents of a paragraph whose alignment is decided, from the edge clusters
/// of its item, and lets the trained models drop the indents that are none. Indents are in 1/7200 inch, whole
/// multiples of 100 but in PDF edit mode; the record may take the body clusters that decided them.
void CalculateParagraphIndents(CParagraphAlignmentInfo& record, const CIndentsMode& mode,
                               const CParagraphIndentItemStatistics& statistics);

} // namespace Lumora
