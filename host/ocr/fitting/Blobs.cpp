/*
 * Splits a word's ink into pieces that can be matched with letters. Black runs are collected row
 * by row and connected into blobs, which are then filtered, sorted and joined with what stands
 * straight above or below them. The blobs become slices, either whole or cut at columns with
 * little ink. Slices point into the vector of blobs they were made from, so it has to outlive them
 * and stay unchanged.
 */
#include "host/ocr/fitting/Blobs.h"

#include "host/ocr/fitting/WordImage.h"

#include <algorithm>
#include <numeric>

namespace Host {

namespace {

// In x-heights.
constexpr float MaxSpeckSide = 0.1F;
constexpr float MinUnderlineLength = 2.5F;
constexpr float MaxIntrusionDepth = 0.3F;
constexpr float MinSliceWidth = 0.14F;

// Row by row, and from left to right in each.
std::vector<CRun> FindRuns(const CWordImage& image, const CGuideLines& guides)
{
    const Tsl::CRect& box = image.Box();
    const auto isBlack = [](std::uint8_t ink) { return ink >= BlackPixelInk; };
    std::vector<CRun> runs;
    for (int y = box.top; y < box.bottom; ++y) {
        const std::uint8_t* const row = image.Row(y);
        const std::uint8_t* const rowEnd = row + box.Width();
        for (const std::uint8_t* begin = std::find_if(row, rowEnd, isBlack); begin != rowEnd;) {
            const std::uint8_t* const end = std::find_if_not(begin, rowEnd, isBlack);
            const CRun run{y, box.left + static_cast<int>(begin - row), box.left + static_cast<int>(end - row)};
            // Long runs go before anything is connected, or an underline would tie together all
            // the letters whose descenders touch it. At an x-height of 20, a run below the
            // baseline is dropped when it is longer than 50 pixels.
            const bool isUnderline =
                y > guides.baseline && guides.InXHeights(run.right - run.left) > MinUnderlineLength;
            if (!isUnderline) {
                runs.push_back(run);
            }
            begin = std::find_if(end, rowEnd, isBlack);
        }
    }
    return runs;
}

// For each run, the index of the first run of those that it is connected with.
std::vector<int> LabelRuns(const std::vector<CRun>& runs)
{
    // A union-find forest in which a label never exceeds its own index, because the larger root is
    // always hung below the smaller one.
    std::vector<int> labels(runs.size());
    std::iota(labels.begin(), labels.end(), 0);
    const auto findRoot = [&labels](int run) {
        while (labels[run] != run) {
            run = labels[run] = labels[labels[run]];
        }
        return run;
    };
    int firstAbove = 0;
    for (int i = 0; i < std::ssize(runs); ++i) {
        const CRun& run = runs[i];
        // Passes over runs too high up or too far left to touch this run or any later one. It
        // stops at run i at the latest, so it needs no bounds check.
        while (runs[firstAbove].y < run.y - 1 || (runs[firstAbove].y < run.y && runs[firstAbove].right < run.left)) {
            ++firstAbove;
        }
        // Diagonal contact counts: since `right` is exclusive, a run above over columns 3 to 4 has
        // right 5 and touches a run that starts at 5. `firstAbove` stays put, as the same run
        // above may also touch the next run in this row.
        for (int above = firstAbove; runs[above].y < run.y && runs[above].left <= run.right; ++above) {
            const auto [first, second] = std::minmax({findRoot(above), findRoot(i)});
            labels[second] = first;
        }
    }
    // One pass in rising order is enough, because the smaller index a label refers to has already
    // been resolved to its root.
    for (int& label : labels) {
        label = labels[label];
    }
    return labels;
}

Tsl::CRect BoxOf(const CRun& run)
{
    return {run.left, run.y, run.right, run.y + 1};
}

std::vector<CBlob> GroupRuns(const std::vector<CRun>& runs, const CGuideLines& guides)
{
    const std::vector<int> labels = LabelRuns(runs);
    std::vector<CBlob> blobs;
    std::vector<int> blobOfLabel(runs.size());
    constexpr int UsualRunsPerXHeight = 3;
    constexpr int MaxReservedRuns = 128;
    for (int i = 0; i < std::ssize(runs); ++i) {
        // The root is the first run of its group, so the blob exists before any other run of the
        // group looks it up.
        if (labels[i] == i) {
            blobOfLabel[i] = static_cast<int>(blobs.size());
            blobs.emplace_back().runs.reserve(std::min(UsualRunsPerXHeight * guides.xHeight, MaxReservedRuns));
        }
        CBlob& blob = blobs[blobOfLabel[labels[i]]];
        blob.box |= BoxOf(runs[i]);
        blob.runs.push_back(runs[i]);
    }
    return blobs;
}

bool IsSpeck(const Tsl::CRect& blob, const CGuideLines& guides)
{
    // Both sides have to be small: at an x-height of 30, a blob of 3 by 3 pixels goes and one of 3
    // by 4 stays.
    return guides.InXHeights(std::max(blob.Width(), blob.Height())) <= MaxSpeckSide;
}

// Ink that crosses the margin and hardly gets into the word belongs to the next word or line.
bool IsIntruder(const Tsl::CRect& blob, const Tsl::CRect& image, const CGuideLines& guides)
{
    // Touching the margin is not enough to be dropped. From a side, the blob must also be narrow,
    // at most 6 pixels at an x-height of 20; from the top it must end above the x-height line, and
    // from the bottom start below the baseline.
    const bool comesFromSide = blob.left == image.left || blob.right == image.right;
    return (comesFromSide && guides.InXHeights(blob.Width()) <= MaxIntrusionDepth) ||
           (blob.top == image.top && blob.bottom < guides.baseline - guides.xHeight) ||
           (blob.bottom == image.bottom && blob.top > guides.baseline);
}

bool AreStacked(const Tsl::CRect& a, const Tsl::CRect& b)
{
    // They share no row, and at least half of the narrower one's width lies over or under the
    // other.
    return a.VerticalOverlap(b) <= 0 && 2 * a.HorizontalOverlap(b) >= std::min(a.Width(), b.Width());
}

std::vector<CBlob> JoinStacked(std::vector<CBlob> blobs)
{
    std::vector<CBlob> joined;
    joined.reserve(blobs.size());
    for (CBlob& blob : blobs) {
        // Each blob is compared with the last joined one only, which is why the input must be
        // sorted from left to right. Joined runs are in row order only within each part.
        if (joined.empty() || !AreStacked(joined.back().box, blob.box)) {
            joined.push_back(std::move(blob));
            continue;
        }
        joined.back().box |= blob.box;
        joined.back().runs.insert(joined.back().runs.end(), blob.runs.begin(), blob.runs.end());
    }
    return joined;
}

template<class Piece>
void SortFromLeftToRight(std::vector<Piece>& pieces)
{
    // Left plus right is twice the centre, which orders the pieces without rounding.
    std::ranges::stable_sort(pieces, {}, [](const Piece& piece) { return piece.box.left + piece.box.right; });
}

struct CColumn {
    int blackCount = 0;
    Tsl::CRect box;
};

std::vector<CColumn> GetColumns(const CBlob& blob)
{
    // Every column has some ink, since the parts of a blob touch or overlap sideways.
    std::vector<CColumn> columns(blob.box.Width());
    for (const CRun& run : blob.runs) {
        for (int x = run.left; x < run.right; ++x) {
            CColumn& column = columns[x - blob.box.left];
            ++column.blackCount;
            column.box |= {x, run.y, x + 1, run.y + 1};
        }
    }
    return columns;
}

// The middle of each stretch of columns that have less ink than those on both sides.
std::vector<int> FindThinPlaces(const std::vector<CColumn>& columns, const CGuideLines& guides)
{
    const int count = static_cast<int>(columns.size());
    std::vector<int> places;
    // Starts at 1 because a thin place needs a thicker column on its left. Counts of 5 2 2 2 6
    // give the stretch from 1 up to 4 and a cut at 2. The sides are then 2 and 3 wide, and at an
    // x-height of 10 the narrower one is 0.2, enough for a slice.
    for (int begin = 1, end = 1; begin < count; begin = end) {
        const int black = columns[begin].blackCount;
        while (end < count && columns[end].blackCount == black) {
            ++end;
        }
        const int middle = (begin + end) / 2;
        // The left side is measured from the last accepted cut, so of two thin places close
        // together the left one wins, even if the other is thinner.
        const int narrowerSide = std::min(middle - (places.empty() ? 0 : places.back()), count - middle);
        if (end < count && columns[begin - 1].blackCount > black && columns[end].blackCount > black &&
            guides.InXHeights(narrowerSide) >= MinSliceWidth) {
            places.push_back(middle);
        }
    }
    return places;
}

} // namespace

std::vector<CBlob> FindBlobs(const CWordImage& image, const CGuideLines& guides)
{
    std::vector<CBlob> blobs = GroupRuns(FindRuns(image, guides), guides);
    std::erase_if(blobs, [&](const CBlob& blob) {
        return IsSpeck(blob.box, guides) || IsIntruder(blob.box, image.Box(), guides);
    });
    // Sorting has to come before joining, and filtering before both, so that specks and intruders
    // cannot enlarge a letter's box.
    SortFromLeftToRight(blobs);
    return JoinStacked(std::move(blobs));
}

std::vector<CSlice> WholeBlobs(const std::vector<CBlob>& blobs)
{
    std::vector<CSlice> slices;
    slices.reserve(blobs.size());
    for (const CBlob& blob : blobs) {
        slices.push_back({&blob, blob.box});
    }
    return slices;
}

std::vector<CSlice> SliceBlobs(const std::vector<CBlob>& blobs, const CGuideLines& guides)
{
    std::vector<CSlice> slices;
    for (const CBlob& blob : blobs) {
        const std::vector<CColumn> columns = GetColumns(blob);
        std::vector<int> ends = FindThinPlaces(columns, guides);
        // The blob's right end closes the last slice, so a blob without thin places yields a
        // single slice.
        ends.push_back(blob.box.Width());
        int x = 0;
        for (const int end : ends) {
            // `x` is still at the cut here and carries on from slice to slice, so the slices cover
            // the blob without gaps.
            CSlice slice{.blob = &blob, .cutLength = x > 0 ? columns[x].blackCount : 0};
            for (; x < end; ++x) {
                slice.box |= columns[x].box;
            }
            slices.push_back(slice);
        }
    }
    // Blobs may overlap sideways, so slices of different blobs can alternate in the result.
    SortFromLeftToRight(slices);
    return slices;
}

} // namespace Host
