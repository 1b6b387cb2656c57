#include "tabs/stops/TabFinder.h"

#include "tabs/stops/LineGroups.h"
#include "tabs/stops/StopAssignment.h"
#include "tabs/stops/WideBlanks.h"
#include "textmodel/IPreOutText.h"

#include <algorithm>

namespace Lumora {

namespace {

// Two lines must both reach both edges. Of more, the first may be indented and the last may end short.
bool IsJustifiedParagraph(const IPreOutParagraph& paragraph)
{
    const auto lines = paragraph.Lines();
    if (lines.Size() < 2) {
        return false;
    }
    const int tolerance = lines.First().GetXHeight();
    const Tsl::CRect bounds = paragraph.TextRect();
    const auto reachesLeft = [&](const IPreOutLine& line) {
        return std::abs(line.TextRect().left - bounds.left) <= tolerance;
    };
    const auto reachesRight = [&](const IPreOutLine& line) {
        return std::abs(line.TextRect().right - bounds.right) <= tolerance;
    };
    const int exemptCount = lines.Size() > 2 ? 1 : 0;
    return std::all_of(lines.begin() + exemptCount, lines.end(), reachesLeft) &&
           std::all_of(lines.begin(), lines.end() - exemptCount, reachesRight);
}

bool HasTabLeader(const IPreOutText& text)
{
    for (const IPreOutLine& line : text.Lines()) {
        for (const IPreOutWord& word : line.Words()) {
            if (word.GetLeaderKind() != TextLayout::TabLeader::None) {
                return true;
            }
        }
    }
    return false;
}

bool IsJustifiedProse(const IPreOutText& text)
{
    constexpr int MinLinesOfProse = 3;
    int justifiedCount = 0;
    for (const IPreOutParagraph& paragraph : text.Paragraphs()) {
        if (paragraph.GetLineCount() < MinLinesOfProse) {
            continue;
        }
        if (!IsJustifiedParagraph(paragraph)) {
            return false;
        }
        ++justifiedCount;
    }
    return 2 * justifiedCount >= text.GetParagraphCount();
}

bool MayHaveTabs(const IPreOutText& text)
{
    return text.GetParagraphCount() > 0 &&
           text.GetOrientation().direction == DocumentProcessing::WritingDirection::Horizontal &&
           (!IsJustifiedProse(text) || HasTabLeader(text));
}

bool HasTabAfterFirstWord(const IPreOutLine& line)
{
    const auto words = line.Words();
    return !words.IsEmpty() &&
           std::any_of(words.begin() + 1, words.end(), [](const IPreOutWord& word) { return word.IsTab(); });
}

// The search in one text.
class CTextTabFinder {
public:
    explicit CTextTabFinder(IPreOutText& text);

    void Find();

private:
    struct CLineState {
        LineSpaces spaces = LineSpaces::Natural;
        bool hasFoundTab = false;
    };

    IPreOutText& text;
    Tsl::CArray<CLineState> lines;

    void ProcessLineGroup(const CCommonTabsLinesGroup& group);
    bool EndsParagraph(int lineIndex) const;
    void SplitParagraphsAfterTabLines();
};

CTextTabFinder::CTextTabFinder(IPreOutText& text) : text(text)
{
    for (const IPreOutParagraph& paragraph : text.Paragraphs()) {
        const LineSpaces spaces = IsJustifiedParagraph(paragraph) ? LineSpaces::Stretched : LineSpaces::Natural;
        lines.InsertAt({.spaces = spaces}, lines.Size(), paragraph.GetLineCount());
    }
}

void CTextTabFinder::Find()
{
    Tsl::CArray<CCommonTabsLinesGroup> groups = BuildLineGroups(text);
    ReduceRunPoints(groups);
    for (const CCommonTabsLinesGroup& group : groups) {
        if (!group.Points().IsEmpty()) {
            ProcessLineGroup(group);
        }
    }
    SplitParagraphsAfterTabLines();
}

void CTextTabFinder::ProcessLineGroup(const CCommonTabsLinesGroup& group)
{
    const Tsl::CArray<CTabGap> gaps = FindGaps(FillCoverageHistogram(text, group), group.GetLineCount());
    const Tsl::CArray<CTabStop> stops = BuildTabStops(group, gaps);
    for (const int lineIndex : group.Lines()) {
        IPreOutLine& line = text.GetLine(lineIndex);
        const bool hasWideBlank = FindTabGaps(line, group);
        const bool reachesStop = !stops.IsEmpty() && AssignTabStops(line, lines[lineIndex].spaces, group, stops);
        lines[lineIndex].hasFoundTab = hasWideBlank || reachesStop;
    }
}

// For a line that is not the last of its paragraph.
bool CTextTabFinder::EndsParagraph(int lineIndex) const
{
    const IPreOutLine& line = text.GetLine(lineIndex);
    if (!lines[lineIndex].hasFoundTab || !HasTabAfterFirstWord(line) || line.GetFirstWord().IsTab()) {
        return false;
    }
    const bool isLastColumnHyphenated = line.EndsWithHyphenMark() && HasTabAfterFirstWord(text.GetLine(lineIndex + 1));
    return !isLastColumnHyphenated;
}

void CTextTabFinder::SplitParagraphsAfterTabLines()
{
    for (int index = text.GetParagraphCount() - 1; index >= 0; --index) {
        const IPreOutParagraph& paragraph = text.GetParagraph(index);
        // The tab of a list item follows its marker, and the item goes on in the next line.
        if (paragraph.IsListItem()) {
            continue;
        }
        const int lastLine = paragraph.GetLastLineIndex();
        int tailIndex = index;
        for (int lineIndex = paragraph.GetFirstLineIndex(); lineIndex < lastLine; ++lineIndex) {
            if (EndsParagraph(lineIndex)) {
                text.SplitParagraph(tailIndex++, lineIndex + 1, ParagraphFlag::AfterTabLine);
            }
        }
    }
}

} // namespace

void CTabFinder::Find(std::span<IPreOutText* const> texts)
{
    for (IPreOutText* text : texts) {
        if (text != nullptr && MayHaveTabs(*text)) {
            CTextTabFinder(*text).Find();
        }
    }
}

} // namespace Lumora
