#include "layout/embedding/InlinePicturesProcessor.h"

#include "hostapi/blocks/RasterPictureBlock.h"
#include "hostapi/blocks/TableBlock.h"
#include "textmodel/IPreOutText.h"
#include "util/NumberTools.h"
#include "util/Units.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace Lumora {

using namespace DocumentProcessing;

namespace {

constexpr int MinPercentInside = 90;
// A picture crosses a line when it covers more than this share of the line's height.
constexpr int MaxPercentOfUncrossedLine = 25;

// A place between two words; the index is that of the word behind it.
struct CWordPosition {
    IPreOutLine* line = nullptr;
    int wordIndex = 0;
};

// The indexes of the nearest real words on both sides of a point, or Tsl::NotFound.
struct CNeighbours {
    int left = Tsl::NotFound;
    int right = Tsl::NotFound;
};

bool IsMostlyInside(const Image::IRegion& region, const Image::IRegion& picture)
{
    return region.GetSharedArea(picture) * HundredPercent >= picture.GetArea() * MinPercentInside;
}

Tsl::CRect RectInText(const Image::IRegion& picture, const IPreOutText& text)
{
    return text.GetImageToTextConverter().ConvertRect(picture.GetBoundingRect());
}

bool CrossesOneLineAtMost(const IPreOutText& text, const Image::IRegion& picture)
{
    const Tsl::CRect rect = RectInText(picture, text);
    const auto isCrossed = [&rect](const IPreOutLine& line) {
        const int overlap = std::max(line.TextRect().VerticalOverlap(rect), 0);
        return overlap * HundredPercent > line.TextRect().Height() * MaxPercentOfUncrossedLine;
    };
    return std::ranges::count_if(text.Lines(), isCrossed) <= 1;
}

bool IsRealWord(const IPreOutWord& word)
{
    return !word.IsSpace() && !word.IsTabWithoutLeader();
}

// Nothing when the point lies over a real word, or the line has none.
std::optional<CNeighbours> FindNeighbours(const IPreOutLine& line, int x)
{
    CNeighbours neighbours;
    int leftDistance = INT_MAX;
    int rightDistance = INT_MAX;
    for (int index = 0; index < line.GetWordCount(); ++index) {
        if (!IsRealWord(line.GetWord(index))) {
            continue;
        }
        const Tsl::CRect& rect = line.GetWord(index).TextRect();
        if (rect.left <= x && x <= rect.right) {
            return std::nullopt;
        }
        if (rect.right < x && x - rect.right < leftDistance) {
            leftDistance = x - rect.right;
            neighbours.left = index;
        } else if (x < rect.left && rect.left - x < rightDistance) {
            rightDistance = rect.left - x;
            neighbours.right = index;
        }
    }
    if (neighbours.left == Tsl::NotFound && neighbours.right == Tsl::NotFound) {
        return std::nullopt;
    }
    return neighbours;
}

// In a line of mixed directions, two words that are neighbours on the page need not follow each other in the text.
// The point then goes behind the earlier one if the text really passes it there, and else before the later one.
// Words that reach over others can make the text pass it nowhere; they come from the recogniser, so that is no fault
// of ours, and the place before the later word serves as well as any.
int WordIndexBetween(const IPreOutLine& line, CNeighbours neighbours, int x)
{
    TSL_ASSERT(neighbours.left != neighbours.right);
    const auto [earlier, later] = std::minmax(neighbours.left, neighbours.right);
    const bool runsRightwards = earlier == neighbours.left;
    const auto words = line.Words();

    const Tsl::CRect& afterEarlier =
        std::ranges::find_if(words.begin() + earlier + 1, words.end(), IsRealWord)->TextRect();
    const bool passesAfterEarlier = runsRightwards ? afterEarlier.left >= x : afterEarlier.right <= x;
    return passesAfterEarlier ? earlier + 1 : later;
}

std::optional<int> FindWordIndex(const IPreOutParagraph& paragraph, const IPreOutLine& line, int x)
{
    if (line.HasNoWords()) {
        return 0;
    }
    const std::optional<CNeighbours> neighbours = FindNeighbours(line, x);
    if (!neighbours) {
        return std::nullopt;
    }
    if (neighbours->left != Tsl::NotFound && neighbours->right != Tsl::NotFound) {
        return WordIndexBetween(line, *neighbours, x);
    }
    const int neighbourBefore = paragraph.IsRightToLeft() ? neighbours->right : neighbours->left;
    return neighbourBefore == Tsl::NotFound ? 0 : line.GetWordCount();
}

// Looks for room in the line whose baseline is nearest to the bottom of the picture.
std::optional<CWordPosition> FindPlaceInLines(IPreOutText& text, const Tsl::CRect& picture)
{
    const int center = RoundDiv(picture.left + picture.right, 2);
    std::optional<CWordPosition> place;
    int bestDistance = INT_MAX;
    for (IPreOutParagraph& paragraph : text.Paragraphs()) {
        for (IPreOutLine& line : paragraph.Lines()) {
            const int distance = std::abs(line.GetBaseline() - picture.bottom);
            if (distance > bestDistance || line.TextRect().top > picture.bottom ||
                line.TextRect().bottom < picture.top) {
                continue;
            }
            bestDistance = distance;
            if (const std::optional<int> wordIndex = FindWordIndex(paragraph, line, center)) {
                place = CWordPosition{&line, *wordIndex};
            }
        }
    }
    return place;
}

CWordPosition MakePlaceOnNewLine(IPreOutText& text, int baseline)
{
    // The text of an inset stands elsewhere in the host text, and the new line must not come in front of it.
    const auto followsPreviousLine = [&text](int index) {
        return index == 0 || text.GetLine(index).GetFirstLetter().GetHostIndex() >=
                                 text.GetLine(index - 1).GetLastLetter().GetHostIndex();
    };
    int index = 0;
    while (index < text.GetLineCount() &&
           !(text.GetLine(index).GetBaseline() > baseline && followsPreviousLine(index))) {
        ++index;
    }
    return {&text.InsertEmptyLine(index, EmptyLinePlace::AfterPreviousLine, baseline), 0};
}

// The blanks stood for the room that the picture takes.
void DeleteBlanksBefore(CWordPosition& place)
{
    for (; place.wordIndex > 0 && !IsRealWord(place.line->GetWord(place.wordIndex - 1)); --place.wordIndex) {
        const IPreOutWord& blank = place.line->GetWord(place.wordIndex - 1);
        TSL_ASSERT(blank.GetLetterCount() == 1);
        const bool hasHostChar = blank.GetFirstLetter().GetHostIndex() != NoHostIndex;
        place.line->DeleteLetter(blank.GetFirstLetterIndex(), hasHostChar ? HostChar::Delete : HostChar::Keep);
    }
}

void InsertPicture(const IBlock& picture, IPreOutText& text)
{
    const Tsl::CRect rect = RectInText(picture.GetRegion(), text);
    const std::optional<CWordPosition> placeInLine = FindPlaceInLines(text, rect);
    CWordPosition place = placeInLine ? *placeInLine : MakePlaceOnNewLine(text, rect.bottom);
    DeleteBlanksBefore(place);

    const int letterIndex = place.line->WordStart(place.wordIndex);
    place.line->InsertObject(picture.GetId(), picture.GetRegion().GetBoundingRect(), letterIndex);
}

IPreOutText* FindLastCellAt(std::span<IPreOutText* const> cells, Tsl::CPoint point)
{
    const auto found = std::find_if(cells.rbegin(), cells.rend(), [point](const IPreOutText* cell) {
        return cell->GetHostCell()->imageRect.Contains(point);
    });
    return found != cells.rend() ? *found : nullptr;
}

IPreOutText* FindBlockText(std::span<IPreOutText* const> texts, const Image::IRegion& picture)
{
    const auto found = std::ranges::find_if(texts, [&picture](const IPreOutText* text) {
        return !text->IsTableCell() && text->GetParagraphCount() > 0 && text->GetRegion().Intersects(picture) &&
               IsMostlyInside(text->GetRegion(), picture) && CrossesOneLineAtMost(*text, picture);
    });
    return found != texts.end() ? *found : nullptr;
}

void InsertPictureIntoTable(std::span<IPreOutText* const> texts, const IBlock& picture)
{
    Tsl::CArray<IPreOutText*> remaining(texts);
    Tsl::CArray<IPreOutText*> cells;
    while (CollectTrailingSameTextItems(remaining, cells)) {
        if (IsMostlyInside(cells.First()->GetHostCell()->table->GetRegion(), picture.GetRegion())) {
            IPreOutText* cell = FindLastCellAt(cells, picture.GetRegion().GetBoundingRect().CenterPoint());
            if (cell != nullptr && cell->GetParagraphCount() > 0) {
                InsertPicture(picture, *cell);
            }
            return;
        }
    }
}

} // namespace

void CInlinePicturesProcessor::ProcessBlockTree(std::span<IPreOutText* const> texts, BlockList blocks)
{
    for (const auto& block : blocks) {
        if (block->GetType() != BlockType::Table) {
            ProcessBlockTree(texts, block->GetChildren());
        }
        const auto* picture = dynamic_cast<const IRasterPictureBlock*>(block.Get());
        if (picture == nullptr || !picture->MayBeInline()) {
            continue;
        }
        if (IPreOutText* text = FindBlockText(texts, picture->GetRegion())) {
            InsertPicture(*picture, *text);
        } else {
            InsertPictureIntoTable(texts, *picture);
        }
    }
}

} // namespace Lumora
