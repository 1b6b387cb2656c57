#pragma once

#include "tools/typeset/page/PrintedPage.h"
#include "tools/typeset/text/ParagraphFormat.h"

#include <functional>
#include <optional>
#include <unordered_map>

namespace Typeset {

/// What a paragraph is there for. Each line of a listing, an address or a poem is a paragraph of its own.
enum class Role {
    Body,
    Title,
    Heading,
    /// The paragraph that carries an item's marker.
    ListItem,
    /// A later paragraph of an item.
    ListContinuation,
    Term,
    /// It may begin with its term.
    Definition,
    Quotation,
    Code,
    Formula,
    Verse,
    Address,
    FormLine,
    Caption,
    TableCell,
    /// A whole row of a table that is set with tabs.
    TableRow,
    Footnote,
    ContentsEntry,
    IndexEntry,
    Header,
    Footer,
    Ornament
};

/// The paragraphs of the text's own flow, which may run to any length.
bool IsRunningText(Role role);

struct CParagraphTruth {
    Role role = Role::Body;
    /// From 1, for headings, contents entries and the paragraphs of lists; otherwise 0.
    int level = 0;
    /// The marker or number that it begins with, in UTF-8.
    std::string label;
    /// For a contents entry its heading, for a footnote the paragraph with its anchor, for the paragraphs of a list
    /// the list's first item.
    int target = NoParagraph;
    /// As it was set: alignment, indents, leading, tab stops and direction.
    CParagraphFormat format;
    /// What was asked for, in pixels; between two paragraphs the larger holds.
    double spaceBefore = 0;
    double spaceAfter = 0;
    int lineCount = 0;
};

struct CDocumentPage {
    CPrintedPage print;
    /// As it would be printed, such as "12" or "iv"; the page need not show it.
    std::string number;
};

/// A generated document with its truth. Each printed line names its paragraph, and each letter has its style.
/// A paragraph continues from an earlier block, column or page wherever a block begins with a line that is not its
/// first. The document is an excerpt: it may stop in the middle of a paragraph.
struct CDocument {
    std::vector<CDocumentPage> pages;
    /// In no particular order.
    std::vector<CParagraphTruth> paragraphs;
};

/// The truth about a line that a recogniser has found.
struct CLineTruth {
    const CPrintedLine* line = nullptr;
    const CParagraphTruth* paragraph = nullptr;
    /// False for the later pieces of a printed line that was cut in two, unless only its marker was cut off.
    bool hasLineStart = false;
    /// The line begins with the second word: the marker or number before it was not read, or went to another line.
    bool lacksMarker = false;

    bool StartsParagraph() const { return hasLineStart && line->indexInParagraph == 0; }
    bool StartsListItem() const { return StartsParagraph() && paragraph->role == Role::ListItem; }
};

/// Labels recognised lines by where they are. The document must outlive it.
class CPageTruth {
public:
    /// Where a box of the page that the reader handed on stands on the image; none when the two are the same.
    using CToImage = std::function<Tsl::CRect(const Tsl::CRect&)>;

    CPageTruth(const CDocument& document, int pageIndex, CToImage toImage = {});

    /// Takes a box in image pixels, or one of the page that was read when the truth knows how to move it. There is no
    /// truth for a box that covers no printed line, or several.
    std::optional<CLineTruth> At(const Tsl::CRect& box) const;
    /// The letter whose ink holds the centre of a box in image pixels, or else the one whose centre is nearest
    /// within the box; null for none.
    const CPrintedLetter* LetterAt(const Tsl::CRect& box) const;

private:
    struct CBoxedLine {
        Tsl::CRect box;
        const CPrintedLine* line = nullptr;
    };

    struct CBoxedLetter {
        Tsl::CRect box;
        const CPrintedLetter* letter = nullptr;
    };

    const CDocument& document;
    CToImage toImage;
    std::vector<CBoxedLine> lines;
    /// By the cell of the grid that holds their centres.
    std::unordered_map<std::int64_t, std::vector<CBoxedLetter>> letterCells;

    static std::int64_t CellOf(Tsl::CPoint point);
};

} // namespace Typeset
