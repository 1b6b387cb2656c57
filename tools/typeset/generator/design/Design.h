#pragma once

#include "tessil/Geometry.h"
#include "tools/typeset/generator/Genre.h"
#include "tools/typeset/generator/design/Numbering.h"
#include "tools/typeset/generator/prose/Vocabulary.h"
#include "tools/typeset/text/ParagraphFormat.h"
#include "tools/typeset/text/TextStyle.h"

#include <array>

// The house style of a document. Lengths are in ems of the body type unless a comment says otherwise.

namespace Typeset {

constexpr int HeadingLevelCount = 4;
constexpr int ListLevelCount = 3;

struct CPageDesign {
    /// In points.
    double width = 0;
    double height = 0;
    /// In shares of the page's width and height. The inner and the outer one change places on even pages.
    double innerMargin = 0.12;
    double outerMargin = 0.12;
    double verticalMargin = 0.1;
    int columnCount = 1;
    double gutter = 2;
    bool hasColumnRules = false;
    /// The gaps of a page grow by up to this share, as they do when pages are made to end level.
    double gapStretch = 0;
};

enum class ListingFrame { None, Rules, Shade };

struct CBodyDesign {
    CTextStyle style;
    CTextStyle programStyle;
    double leading = 1.2;
    Alignment alignment = Alignment::Justified;
    CLineHabits habits;
    double indent = 0;
    double gap = 0;
    bool indentsAfterHeading = false;
    /// Around listings, quotations and the like.
    double displayGap = 0.6;
    double displayIndent = 2;
    ListingFrame listingFrame = ListingFrame::None;
    double captionScale = 1;
    int maxSentences = 6;
    int dropCapitalLines = 0;
};

enum class HeadingNumbers { None, Decimal, DecimalWithStop, Outline };
/// "3 Title", "Chapter 3. Title", or "Chapter 3" on a line of its own.
enum class ChapterLabel { Plain, Named, Above };

struct CHeadingLevel {
    CTextStyle style;
    Alignment alignment = Alignment::Start;
    double spaceBefore = 0;
    double spaceAfter = 0;
    bool isInCapitals = false;
};

struct CHeadingDesign {
    std::array<CHeadingLevel, HeadingLevelCount> levels;
    int depth = 3;
    HeadingNumbers numbers = HeadingNumbers::None;
    ChapterLabel chapterLabel = ChapterLabel::Plain;
    bool chaptersStartPages = false;
    /// Whether later lines of a heading line up with its text rather than with its number.
    bool hangs = true;
    /// In ems of the heading.
    double numberGap = 1;
    /// Whether a heading of several lines is aligned and hyphenated like the body.
    bool isJustified = false;
    double longShare = 0.1;
    double questionShare = 0;
    /// The most blocks of text between two headings.
    int maxSectionLength = 8;
};

enum class ListShape {
    /// The markers end a short way before the text, which hangs.
    MarkersEndLevel,
    /// The markers begin level, and the text hangs at a tab stop.
    MarkersStartLevel,
    /// An item is an ordinary paragraph that begins with a marker and a space.
    RunIn
};

struct CListDesign {
    ListShape shape = ListShape::MarkersEndLevel;
    /// From the surrounding text to the room for the marker, and the width of that room.
    double indent = 0;
    double hang = 2;
    double markerGap = 0.5;
    double itemGap = 0;
    double gapAround = 0;
    double numberedShare = 0.4;
    std::array<std::string_view, ListLevelCount> bullets;
    std::array<CNumbering, ListLevelCount> numberings;
    /// Whether inner items repeat the number of the outer one, as in "2.1".
    bool joinsNumbers = false;
};

enum class NoteShape { RaisedIndented, RaisedHanging, RaisedFlush, LevelHanging, LevelIndented };

struct CNoteDesign {
    /// Of the paragraphs.
    double share = 0;
    double scale = 0.8;
    NoteShape shape = NoteShape::RaisedIndented;
    Numerals numerals = Numerals::Decimal;
    double gap = 0;
    /// In shares of the column's width; 0 for no rule.
    double ruleLength = 0.35;
};

/// How often each kind of block is chosen, against 100 for a plain paragraph.
struct CContentMix {
    double list = 0;
    double definitions = 0;
    double listing = 0;
    double quotation = 0;
    double remark = 0;
    double formula = 0;
    double table = 0;
    double figure = 0;
    double dialogue = 0;
    double verse = 0;
    double formLines = 0;
    double references = 0;
    double index = 0;
    double signature = 0;
    double ornament = 0;
};

struct CDesign {
    Genre genre = Genre::Report;
    Voice voice = Voice::Business;
    /// In dots per inch.
    int resolution = 300;
    CPageDesign page;
    CBodyDesign body;
    CHeadingDesign headings;
    CListDesign lists;
    CNoteDesign notes;
    CContentMix mix;
    bool hasContents = false;
    bool hasRunningTitles = true;
    Image::CColor linkColor = Image::BlackColor;

    bool IsEnglish() const { return voice <= Voice::Legal; }
    bool IsRightToLeft() const { return voice == Voice::Hebrew || voice == Voice::Arabic; }
    /// The ISO 639 code.
    std::string_view Language() const;

    /// The rest are in pixels.
    double Pixels(double ems) const;
    Tsl::CSize PageSize() const;
    /// What the margins leave; pages count from 1.
    Tsl::CRect TextArea(int pageNumber) const;
    double ColumnWidth() const;
    int RuleThickness() const;
};

} // namespace Typeset
