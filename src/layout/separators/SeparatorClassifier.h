#pragma once

#include "pagemodel/results/SeparatorClass.h"
#include "tessil/Array.h"
#include "tessil/Geometry.h"

#include <cstdint>
#include <span>

namespace Lumora {

class CBriefLineAllocator;
class CBriefPage;
class CBriefPageElement;
class CBriefParagraph;
class CBriefText;
class CDocumentResults;
class CFootNoteGroup;
class CLumoraColumn;
class CLumoraSection;
class CPageElementPrimaryResult;
struct CBriefSeparator;

/// Gives the separators of the analysed pages their classes (SeparatorClass), in three passes over image pixels: a
/// first one before any structure is known, which finds the rules inside tables and pictures and the underlines; one
/// over the decided sections, columns and frames of a page, which also writes what the classes imply (frame borders,
/// the rules beside columns and between sections, and the boxed-text results); and one that finds the rules above
/// footnotes. Nothing of it is owned here.
class CSeparatorClassifier {
public:
    /// What the structure pass of one page works with. It borrows the document results.
    struct CContext {
        CDocumentResults& results;
        /// The page's separators in page order, filled when the pass starts.
        Tsl::CArray<CBriefSeparator*> separators;
    };

    /// The first pass on every page of the batch. A page whose content was not read must have no separators.
    static void ClassifyBatch(CBriefLineAllocator& batch);
    /// The first pass on one analysed page.
    static void Classify(CBriefPage& page);
    /// Gives `separatorClass` to the unclassified separators that lie in the element's rectangle.
    static void MarkSeparatorsInside(CBriefPage& page, const CBriefPageElement& element, SeparatorClass separatorClass);
    /// Finds the unclassified horizontal rules that underline a line of an upright text.
    static void MarkUnderlines(CBriefPage& page);

    /// The structure pass of one analysed page, whose structure is decided.
    static void ClassifyPageStructure(CContext& context, CBriefPage& page);
    /// True when the separator got a class as a part of the section: a frame's border or box, a box round text, a
    /// rule between two columns or one under or over a paragraph.
    static bool ClassifyInSection(CContext& context, CBriefSeparator& separator, CLumoraSection& section);
    static bool ClassifyAsFrameBorder(const CLumoraSection& section, CBriefSeparator& separator,
                                      CPageElementPrimaryResult& binding);
    /// A box whose rectangle is `box` round paragraphs of the text; it notes the boxed lines when the box fits them.
    static bool ClassifyAsTextBox(CContext& context, const Tsl::CRect& box, int boxStyle, const CBriefText& text);
    static bool ClassifyAsParagraphRule(CContext& context, const CBriefSeparator& separator,
                                        std::span<const CBriefText* const> texts);
    /// Both note the line that the rule borders or underlines when they answer true.
    static bool IsRuleBelowParagraph(CContext& context, std::span<const CBriefParagraph* const> paragraphs,
                                     const Tsl::CRect& rule);
    static bool IsRuleAboveParagraph(CContext& context, std::span<const CBriefParagraph* const> paragraphs,
                                     const Tsl::CRect& rule);
    /// A vertical rule in the gutter between the two columns, which must both exist, the full height of both.
    static bool IsColumnSeparator(const CBriefPage& page, const CBriefSeparator& separator, int resolution,
                                  const CLumoraColumn* right, const CLumoraColumn* left);
    /// The footnote pass over one group: true when the rules above the footnotes on most of their pages became
    /// footnote separators.
    static bool ClassifyAfterStructure(const CFootNoteGroup& group);

private:
    static void MarkSeparatorsInPictures(CBriefPage& page);
    static bool ClassifyAsBorderOfFrames(const CLumoraSection& section, CBriefSeparator& separator);
    static bool ClassifyAsBoxOfText(CContext& context, CBriefSeparator& box, const CLumoraSection& section);
    static bool ClassifyVerticalBorder(const CLumoraSection& section, const CBriefSeparator& separator,
                                       const Tsl::CRect& element, std::uint32_t& side);
    static bool ClassifyHorizontalBorder(const CLumoraSection& section, const CBriefSeparator& separator,
                                         const Tsl::CRect& element, std::uint32_t& side);
};

/// The column of the section beside the separator, on its left or its right; null when the separator does not run
/// along the section or no column lies on that side.
CLumoraColumn* FindColumnItemNextToSeparator(const CLumoraSection& section, const CBriefSeparator& separator,
                                             bool leftSide);
/// Something of the column's content, other than blank space in a text's paragraphs, lies in the rectangle.
bool ColumnContentIntersects(const Tsl::CRect& rect, const CLumoraColumn& column);

} // namespace Lumora
