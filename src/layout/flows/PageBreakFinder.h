#pragma once

namespace Lumora {

class CBriefLineAllocator;
class CBriefPage;

/// Decides, once the structure of every analysed page is final, whether a page starts with a hard page break and
/// whether the breaks between its columns are hard; the two flags of the page's primary structure carry the answer
/// to the output. It owns nothing.
class CPageBreakFinder {
public:
    /// The page-break flag of an analysed page: the first page, the start of a document section, a frame that does
    /// not stand in the text, or a page of mostly pictures and tables has one.
    static bool Find(const CBriefPage& page);
    /// More of the page's height is taken by elements other than text than by text, and far more than by the text
    /// above the first of them.
    static bool IsDominatedByNonText(const CBriefPage& page);
    /// The column-break flags of all analysed pages, which need the page-break flags of the pages after them.
    static void FindColumnBreaks(CBriefLineAllocator& batch);
};

/// Two neighbours in the columns of a section of several columns differ in font size, or one has text and the other
/// none, so that the columns do not simply run on into each other.
bool HasFontBreakBetweenColumns(const CBriefPage& page);

} // namespace Lumora
