#include "host/ocr/fitting/WordGroups.h"

#include "host/ocr/LetterShape.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace Host {

namespace {

// In line heights. The boxes of unspaced text can miss a few characters; a wider gap is a real one.
constexpr int MaxUnspacedGap = 5;
// The share of a line's height that its slope accounts for. Less is noise, and more leaves no room for the letters.
constexpr double MinRise = 0.2;
constexpr double MaxRise = 0.9;

// Above zero when more letters are written from right to left than from left to right.
int RightToLeftBalance(const CHocrWord& word)
{
    int balance = 0;
    for (const CHocrLetter& letter : word.letters) {
        const Direction direction = GetDirection(letter.code);
        balance += direction == Direction::RightToLeft ? 1 : direction == Direction::LeftToRight ? -1 : 0;
    }
    return balance;
}

bool IsRightToLeft(const CHocrLine& line)
{
    return std::transform_reduce(line.words.begin(), line.words.end(), 0, std::plus(), RightToLeftBalance) > 0;
}

bool LieOnEachOther(const Tsl::CRect& a, const Tsl::CRect& b)
{
    return 2 * a.HorizontalOverlap(b) > std::min(a.Width(), b.Width());
}

// Takes the group's top and bottom from its line, whose box is upright.
void AlignWithLine(CWordGroup& group, const Tsl::CRect& line, double slope)
{
    const double rise = std::abs(slope) * line.Width();
    if (rise < MinRise * line.Height() || rise > MaxRise * line.Height()) {
        group.box = {group.box.left, line.top, group.box.right, line.bottom};
        return;
    }
    const int height = std::max(1, line.Height() - static_cast<int>(rise));
    const double middle = line.CenterPoint().y + slope * (group.box.CenterPoint().x - line.CenterPoint().x);
    const int top = std::clamp(static_cast<int>(middle) - height / 2, line.top, line.bottom - height);
    group.box = {group.box.left, top, group.box.right, top + height};
    group.slope = slope;
}

} // namespace

std::vector<CWordGroup> GroupWords(const CHocrLine& line, const CUprightFrame& frame)
{
    const Tsl::CRect lineBox = frame.ToUpright(line.box);
    const bool isLineRightToLeft = IsRightToLeft(line);
    const bool isUnspaced = line.HasLetter(IsWrittenWithoutSpaces);
    const auto belongTogether = [&](const CWordGroup& before, const CWordGroup& after) {
        const bool isNear = after.box.left - before.box.right <= MaxUnspacedGap * lineBox.Height();
        return before.isRightToLeft == after.isRightToLeft &&
               (isUnspaced ? isNear : LieOnEachOther(before.box, after.box));
    };

    std::vector<CWordGroup> groups;
    groups.reserve(line.words.size());
    for (const CHocrWord& word : line.words) {
        const int balance = RightToLeftBalance(word);
        CWordGroup group{.words = {&word, 1},
                         .box = frame.ToUpright(word.box),
                         .isRightToLeft = balance != 0 ? balance > 0 : isLineRightToLeft};
        for (; !groups.empty() && belongTogether(groups.back(), group); groups.pop_back()) {
            group.words = {groups.back().words.data(), &word + 1};
            group.box |= groups.back().box;
        }
        groups.push_back(group);
    }
    for (CWordGroup& group : groups) {
        if (isUnspaced || group.words.size() > 1) {
            AlignWithLine(group, lineBox, line.baseline ? line.baseline->slope : 0);
        }
    }
    return groups;
}

} // namespace Host
