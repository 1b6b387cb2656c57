#pragma once

#include "pagemodel/BriefLetterGeometry.h"
#include "pagemodel/results/RunningTitle.h"
#include "runningtitles/hypotheses/RtTextUnit.h"
#include "tessil/Array.h"
#include "tessil/Geometry.h"
#include "tessil/RleArray.h"
#include "tessil/UnicodeString.h"
#include "textmodel/letters/PreFontSummary.h"

#include <cstdint>

namespace Lumora {

class CBriefPage;
class CBriefPageElement;

enum class RtContentType { Text = 0, Picture = 1 };

/// A number that grows with every candidate made, a copy included, so that candidates alike in all else keep the
/// order in which they were made. A candidate keeps its own number when another is assigned to it.
class CRtCreationOrder {
public:
    CRtCreationOrder();
    CRtCreationOrder(const CRtCreationOrder&);
    CRtCreationOrder& operator=(const CRtCreationOrder&) { return *this; }

    std::uint64_t Get() const { return number; }

private:
    std::uint64_t number;
};

/// How the lines of a candidate were put together.
enum class RtLinesType {
    OneUnit = 0,
    /// One line of several units side by side, joined by tabs.
    SideBySide = 1,
    /// Units one above the other.
    Stacked = 2
};

/// One candidate header or footer of one page: a run of paragraphs at the edge of a text element, or a picture
/// element, with all that the running-title analysis needs to judge it without the page: its rectangle in image
/// pixels and in 1/7200 inch, its lines and their texts, the tabs within them, its letters' sizes and attributes, and
/// the separator that borders it on the side of the body. The page and its elements are borrowed; whichever list
/// holds the candidate owns it.
class CRtHypothesis {
public:
    CRtHypothesis(const CRtTextUnit& unit, bool isHeader, int separatorIndex, bool hasWhiteGap, bool isPredefined);
    CRtHypothesis(CBriefPageElement& picture, bool isHeader, bool hasWhiteGap, bool isPredefined);

    static constexpr int NoSeparator = -1;
    static constexpr int MaxPositionScore = 1000;

    CBriefPage& GetPage() const { return *page; }
    const Tsl::CRect& GetRect() const { return rect; }
    const Tsl::CRect& GetRect7200() const { return rect7200; }
    bool IsHeader() const { return isHeader; }
    /// In the page's separator list; NoSeparator when no rule borders the candidate on the side of the body.
    int GetSeparatorIndex() const { return separatorIndex; }
    /// A white gap parts the candidate from the rest of its text, or the candidate ends its text.
    bool HasWhiteGap() const { return hasWhiteGap; }
    /// A whole element whose block the host marked as a running title.
    bool IsPredefined() const { return isPredefined; }
    /// How well the candidate's neighbourhood suits a running title, from 0 to MaxPositionScore.
    int GetPositionScore() const { return positionScore; }
    void SetPositionScore(int score) { positionScore = score; }
    RtContentType GetContentType() const { return contentType; }
    RtLinesType GetLinesType() const { return linesType; }
    bool IsInverted() const { return isInverted; }

    /// In image pixels, one for each line.
    const Tsl::CArray<Tsl::CRect, 3>& GetLineRects() const { return lineRects; }
    /// Without their line ends.
    const Tsl::CArray<Tsl::CUnicodeString>& GetLineTexts() const { return lineTexts; }
    /// Of each line's first character: in its own unit's text for stacked units, in the whole text otherwise.
    const Tsl::CArray<int>& GetLineStarts() const { return lineStarts; }
    const Tsl::CArray<CRtTextUnit>& GetUnits() const { return units; }
    /// After its element was cut out of a larger one: the unit holds the same lines under the new element.
    void ReplaceUnit(int index, const CRtTextUnit& unit);
    /// Of each unit's first character in the whole text; meaningful for units side by side.
    const Tsl::CArray<int>& GetUnitStarts() const { return unitStarts; }
    /// One value for each character of GetText.
    const Tsl::CRleArray<CRtTabField>& GetTabFields() const { return tabFields; }
    /// Gives the tab at `position` of GetText the alignment that its series decided.
    void SetTabAlignment(int position, RtTabAlignment alignment);
    /// One value for each character of GetText: 0, or what a later analysis marked the character as.
    const Tsl::CRleArray<int>& GetCharMarks() const { return charMarks; }
    /// The mark of the characters of a printed page number.
    static constexpr int PageNumberMark = 3;
    /// Marks the characters [start, end) of GetText, which must lie within it.
    void MarkChars(int start, int end, int mark);
    const CPreFontSummary& GetFontSummary() const { return fontSummary; }
    const CBriefFontAttributesSummary& GetFontAttributes() const { return fontAttributes; }
    /// The picture of a picture candidate; empty for text.
    const Tsl::CArray<CBriefPageElement*>& GetPictures() const { return pictures; }

    /// The lines in order, each followed by a line feed.
    Tsl::CUnicodeString GetText() const;
    /// Earlier candidates have smaller numbers.
    std::uint64_t GetCreationOrder() const { return creationOrder.Get(); }

    /// The pictures, or the element of each unit in unit order.
    void GetElements(Tsl::CArray<CBriefPageElement*>& elements) const;

    /// Two one-line texts of the page that stand side by side with nothing between them.
    bool CanMergeHorizontally(const CRtHypothesis& other) const;
    /// Joins the other's line to this one's by a tab, in the order in which they stand; false and no change when
    /// they cannot be joined. The other is left as it is.
    bool MergeHorizontally(const CRtHypothesis& other);
    /// Another text of the page that stands below a header or above a footer, close enough to it.
    bool CanAttachVertically(const CRtHypothesis& other) const;
    /// Adds the other's units below a header or above a footer; false and no change when they cannot be attached.
    bool AttachVertically(const CRtHypothesis& other);

    struct CTextPosition {
        int unitIndex = 0;
        /// Within the unit.
        int lineIndex = 0;
        /// Within the line.
        int offset = 0;
    };
    /// Where a character of GetText stands in the units' lines.
    CTextPosition LocateTextPosition(int position) const;

    /// Gathers the letter sizes, thicknesses and attributes of the units' lines again.
    void CalcFontSummary();

private:
    CBriefPage* page;
    Tsl::CRect rect;
    Tsl::CRect rect7200;
    bool isHeader;
    int separatorIndex = NoSeparator;
    bool hasWhiteGap;
    bool isPredefined;
    int positionScore = 0;
    RtContentType contentType = RtContentType::Text;
    RtLinesType linesType = RtLinesType::OneUnit;
    Tsl::CArray<Tsl::CRect, 3> lineRects;
    Tsl::CArray<Tsl::CUnicodeString> lineTexts;
    Tsl::CArray<CRtTextUnit> units;
    Tsl::CRleArray<CRtTabField> tabFields;
    Tsl::CArray<int> lineStarts;
    Tsl::CArray<int> unitStarts;
    Tsl::CRleArray<int> charMarks;
    CPreFontSummary fontSummary;
    CBriefFontAttributesSummary fontAttributes;
    bool isInverted = false;
    Tsl::CArray<CBriefPageElement*> pictures;
    CRtCreationOrder creationOrder;

    void ReadLines(const CRtTextUnit& unit);
    void ReadTabFields(const CRtTextUnit& unit);
    void AppendSideBySide(const CRtHypothesis& other, const Tsl::CRect& oldRect7200);
    void PrependSideBySide(const CRtHypothesis& other, const Tsl::CRect& oldRect7200);
    void ReassignTabAlignments();
    void CheckSideBySide() const;
    void AddCounts(const CRtHypothesis& other);
    CTextPosition LocateInStackedUnits(int position) const;
    void CheckTextPosition(const CTextPosition& found) const;
    int CountUnitLines(int index) const;
};

} // namespace Lumora
