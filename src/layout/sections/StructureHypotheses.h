#pragma once

#include "pagemodel/results/PageStructureHypotheses.h"
#include "tessil/Ptr.h"

namespace Lumora {

class CBriefPage;
class CBriefPageElement;

/// The edits that every stage of the page structure finder makes to the hypotheses of a page. Elements move between
/// the columns of a layout and its frames; nothing here owns an element.
class CStructureHypotheses {
public:
    /// A band of the page from `top` to `bottom`, holding every element of the page that lies wholly inside it and
    /// has its place in the structure still open or in the text, the larger first.
    static CSectionHypothesis& AddSection(CPageStructureHypotheses& hypotheses, int top, int bottom, bool isWholePage);

    /// `section` takes over the band, elements and division of `other`, which the caller then removes. Both have
    /// exactly one division, of as many columns, or one of them none.
    static void JoinSections(CSectionHypothesis& section, CSectionHypothesis& other);
    static void JoinLayouts(CColumnLayoutHypothesis& layout, CColumnLayoutHypothesis& other);

    /// The element stands apart from the columns in a frame of its own. A running title or a caption never does.
    static void AddFrameElement(CColumnLayoutHypothesis& layout, CBriefPageElement& element);
    /// The elements of `from` join `to`, and `from` goes.
    static void JoinFrames(CColumnLayoutHypothesis& layout, CFrameHypothesis& from, CFrameHypothesis& to);
    /// The frame that holds the element alone: its own, or a new one that takes it out of a larger one.
    static CFrameHypothesis& SplitOffFrame(CColumnLayoutHypothesis& layout, CBriefPageElement& element);
    static void AddFrameMember(CFrameHypothesis& frame, CBriefPageElement& element);
    /// Every column goes, left to right, its elements into frames.
    static void DissolveColumns(CColumnLayoutHypothesis& layout);
    /// The column's elements, in order, become frames of their own, and the column goes.
    static void DeleteColumn(CColumnLayoutHypothesis& layout, int index);
    /// Of the column and frame elements that are texts or tables, in image pixels.
    static long long GetColumnsArea(const CColumnLayoutHypothesis& layout);
    static long long GetFramesArea(const CColumnLayoutHypothesis& layout);

    /// Widths and gaps of the columns, in image pixels, rounded; a layout needs a column for the first and two for
    /// the second.
    static int GetMeanColumnWidth(const CColumnLayoutHypothesis& layout);
    static int GetMeanGap(const CColumnLayoutHypothesis& layout);
    /// The mean white space between consecutive lines of a paragraph of the column texts, -1 without any.
    static int GetMeanInterlineGap(const CColumnLayoutHypothesis& layout);
    /// The kept text height, or the median letter size of the column texts (0 without letters).
    static int GetTextHeight(const CColumnLayoutHypothesis& layout);
    /// The one division that a section keeps once the main hypotheses are chosen.
    static CColumnLayoutHypothesis& LayoutOf(CSectionHypothesis& section);
    static const CColumnLayoutHypothesis& LayoutOf(const CSectionHypothesis& section);
    /// A copy of the layout with the same columns, elements and frames.
    static Tsl::CPtrOwner<CColumnLayoutHypothesis> Copy(const CColumnLayoutHypothesis& layout);

    /// What a page keeps of its hypotheses while it is away, as its stored form holds it: the sections with their
    /// bands and their picture and direction flags, the divisions with their text heights, the columns with their
    /// extents, base lefts and line counts, and no page, element, frame or mark. `to` loses what it held.
    static void CopyStoredForm(const CPageStructureHypotheses& from, CPageStructureHypotheses& to);

    /// Pages of nearly the same size and shape.
    static bool ArePageSizesSimilar(const CBriefPage& first, const CBriefPage& second);
    /// Sections whose texts lie closer to each other than the lines within them.
    static bool AreSectionsClose(const CSectionHypothesis& firstSection, const CColumnLayoutHypothesis& first,
                                 const CSectionHypothesis& secondSection, const CColumnLayoutHypothesis& second);

    /// Whether the column can take the element without reaching into another column of the layout.
    static bool CanAccept(const CColumnLayoutHypothesis& layout, const CColumnHypothesis& column,
                          const CBriefPageElement& element);
    /// Appends the element; the column's extent follows it only where the two nearly coincide.
    static void AddElement(CColumnHypothesis& column, CBriefPageElement& element);
    /// The column's element at the index goes to a frame of its own.
    static void RemoveElement(CColumnLayoutHypothesis& layout, CColumnHypothesis& column, int index);
    /// Each column's base left from the left edges of its lines, in the page's resolution.
    static void FindBaseLefts(CColumnLayoutHypothesis& layout, int resolution);
    static void FindBaseLeft(CColumnHypothesis& column, int resolution);

    /// A text that may never form or join a column: a running title or caption, a turned or mirrored text, a text
    /// without lines, or one that the host put neither in the main text nor in the footnotes. Other elements are
    /// regular.
    static bool IsIrregularElement(const CBriefPageElement& element);
    /// A text that the host put in the main text: it always stays in a column.
    static bool IsMainText(const CBriefPageElement& element);
    /// The host's reading-order number of the element's block, -1 for none.
    static int GetOrderNumber(const CBriefPageElement& element);
};

} // namespace Lumora
