#pragma once

#include "hostapi/document/RunningTitles.h"
#include "tessil/Array.h"
#include "tessil/Geometry.h"
#include "tessil/PointerArray.h"
#include "tessil/Ptr.h"
#include "tessil/RleArray.h"
#include "tessil/UnicodeString.h"

#include <array>
#include <optional>
#include <unordered_map>

namespace TextLayout {
class IPageStructure;
} // namespace TextLayout

namespace Lumora {

class CBriefLineAllocator;
class CBriefPage;
class CBriefPageElement;
class CRtHypothesis;

enum class RunningTitleSide { Header = 0, Footer = 1 };

/// How the text after a tab of a running title stands at its stop.
enum class RtTabAlignment { Left = 0, Right = 1, Center = 2 };

/// What a running title keeps of each of its characters about tabs. Positions are in 1/7200 inch from the left edge
/// of the running title; a character that is no tab holds the default value.
struct CRtTabField {
    static constexpr int NoTab = -1;

    /// The page model's tab value for a tab of the text; for a tab that joins two parts side by side, the right edge
    /// of the left part.
    int tabPosition = NoTab;
    /// Where the text after the tab stands.
    int spanStart = 0;
    int spanEnd = 0;
    RtTabAlignment alignment = RtTabAlignment::Left;

    bool IsTab() const { return *this != CRtTabField(); }
    /// An empty span is the same wherever it lies.
    friend bool operator==(const CRtTabField& first, const CRtTabField& second)
    {
        const bool sameSpan = (first.spanStart == second.spanStart && first.spanEnd == second.spanEnd) ||
                              (first.spanStart == first.spanEnd && second.spanStart == second.spanEnd);
        return first.tabPosition == second.tabPosition && first.alignment == second.alignment && sameSpan;
    }
};

/// Any other value is a left-hand page.
enum class RunningTitleParity { Undecided = 0, LeftHand = 1, RightHand = 2 };

/// Where a running title stands across the content of its page.
enum class RtPlacement { Undetermined = 0, Left = 1, Right = 2 };

/// Where one character of a running title's text comes from: a line of the text of a page element, and the offset
/// in that line, which is the line's length for the line end.
struct CRtCharSource {
    CBriefPageElement* element = nullptr;
    int line = 0;
    int offset = 0;
};

/// One candidate of a running title as it is written: its text, with a line feed after each line, the marks and tab
/// fields of each character and where each character comes from. Rectangles are in image pixels.
struct CRunningTitlePart {
    /// Pictures carry no text.
    static constexpr int TextContent = 0;
    static constexpr int PictureContent = 1;
    static constexpr int NoSeparator = -1;

    int contentType = TextContent;
    Tsl::CRect rect;
    /// Of the candidate's units in their order, then its pictures.
    Tsl::CArray<CBriefPageElement*> elements;
    /// In the page's separator list.
    int separatorIndex = NoSeparator;
    Tsl::CUnicodeString text;
    /// One for each character of the text: 0, or the host's mark kind, such as a page number's.
    Tsl::CRleArray<int> charMarks;
    Tsl::CRleArray<CRtTabField> tabFields;
    /// One for each character of the text.
    Tsl::CArray<CRtCharSource> charSources;
    bool isInverted = false;
};

class CRunningTitleGroup;

/// The running title of one page: its header and footer, each the parts that stand on that side, with the union of
/// their rectangles, in image pixels, and their elements in part order. The page structure reads it to keep the
/// elements out of the body, and the output writes it into the host page. Its group owns it.
class CRunningTitle {
public:
    struct CSide {
        Tsl::CRect rect;
        Tsl::CArray<CBriefPageElement*> elements;
        Tsl::CArray<CRunningTitlePart> parts;
    };

    /// A null group is an internal error.
    CRunningTitle(CRunningTitleGroup* group, CBriefPage& page);

    CRunningTitleGroup& GetGroup() const { return *group; }
    void SetGroup(CRunningTitleGroup& newGroup) { group = &newGroup; }
    CBriefPage& GetPage() const { return *page; }
    const CSide& GetSide(RunningTitleSide side) const { return sides[static_cast<int>(side)]; }

    /// Adds the candidate, which must stand on this page, to the side it stands on.
    void AddHypothesis(const CRtHypothesis& hypothesis);
    void AddPart(const CRtHypothesis& hypothesis, RunningTitleSide side);
    /// Of the texts of the side's parts together.
    int GetSideTextLength(RunningTitleSide side) const;

    /// Marks the characters of the titles in the texts they were cut from, and gives those texts the running-title
    /// role. The page must be loaded.
    void MarkText() const;
    /// Replaces the host page's header and footer by this title's. The page must be loaded.
    void WriteToPage() const;
    /// Gives the texts written into the page the final characters and parameters of their sources.
    void UpdateSideText(RunningTitleSide side) const;
    /// Writes one side of the group's template: placed `distance` from the page's edge, in 1/7200 inch.
    void WriteSideToGroupObject(TextLayout::IRunningTitle& hostObject, RunningTitleSide side, int distance) const;

    std::array<CSide, 2> sides;
    /// Whether the page is a left-hand or a right-hand one, as the running titles tell.
    RunningTitleParity parity = RunningTitleParity::Undecided;
    /// Set once the group is complete, from the title's own rectangles or from its page's printed number.
    RtPlacement placement = RtPlacement::Undetermined;

private:
    CRunningTitleGroup* group;
    CBriefPage* page;

    void MarkSideText(RunningTitleSide side) const;
    void WriteSideToPage(TextLayout::IPageStructure& pageInfo, RunningTitleSide side) const;
};

/// The running titles of the pages that one group of series covers, and the numbers printed on those pages. The
/// document results own the groups; a group owns its running titles. The host object holds the group's template
/// from the first batch on that wrote one.
class CRunningTitleGroup {
public:
    CRunningTitleGroup(CBriefLineAllocator& document, bool isFromLostSearch);

    CBriefLineAllocator& GetDocument() const { return document; }
    /// Null until a template was written, or when the series continued no single host title.
    TextLayout::IRunningTitle* GetHostObject() const { return hostObject.Get(); }
    void SetHostObject(TextLayout::IRunningTitle* object);
    bool IsFromLostSearch() const { return isFromLostSearch; }
    const Tsl::CPointerArray<CRunningTitle>& GetMembers() const { return members; }
    /// Only a member of this group may be added.
    void AddMember(Tsl::CPtrOwner<CRunningTitle> title);

    /// The kind of numbering of the page numbers: Arabic digits or one of the two Roman kinds.
    int GetNumberingKind() const { return numberingKind; }
    const std::unordered_map<const CBriefPage*, int>& GetPageNumbers() const { return pageNumbers; }
    /// A page keeps its first number, and the group one kind of numbering.
    void SetPageNumber(const CBriefPage& page, int number, int kind);
    /// Moves the members from `index` on, with their page numbers, into `newGroup`, which must be empty.
    void SplitFrom(int index, Tsl::CPtrOwner<CRunningTitleGroup>& newGroup);

    /// Writes the template of one side, from the loaded member with the longest text, at the members' least
    /// distance from the page edge.
    void WriteSideTemplate(RunningTitleSide side) const;
    /// The least distance of the side from its page's edge over the members that have it, in 1/7200 inch; nothing
    /// when none has it.
    std::optional<int> FindSideDistance(RunningTitleSide side) const;
    /// The second pass of a batch: a template once, the loaded pages into it, and the page texts refreshed.
    void WriteToHost();

private:
    CBriefLineAllocator& document;
    Tsl::CPtr<TextLayout::IRunningTitle> hostObject;
    bool isFromLostSearch;
    Tsl::CPointerArray<CRunningTitle> members;
    int numberingKind = 0;
    std::unordered_map<const CBriefPage*, int> pageNumbers;
};

} // namespace Lumora
