#pragma once

#include <vector>

namespace Typeset {

/// The start is the left in a left-to-right paragraph and the right in a right-to-left one.
enum class Alignment { Start, Center, End, Justified };

enum class TabAlignment { Start, End, Center };

struct CTabStop {
    /// In pixels from the start side of the column.
    double position = 0;
    TabAlignment alignment = TabAlignment::Start;
    /// The character that fills the gap, if any.
    char32_t leader = 0;
    /// The distance from one leader character to the next, in their own widths.
    double leaderPitch = 1;
};

/// Something that the first lines of a paragraph flow round. It takes this many pixels from either side of them.
struct CObstacle {
    int lineCount = 0;
    double start = 0;
    double end = 0;
};

/// The habits of a typesetting program.
struct CLineHabits {
    bool hyphenates = false;
    /// A path or a web address may be cut after a slash.
    bool breaksAfterSlash = false;
    /// How narrow and how wide a space of a justified line may get, in natural spaces.
    /// A line that would need wider ones stays short.
    double minSpace = 1;
    double maxSpace = 100;
    /// How far a long word that cannot be cut may stick out, in ems, rather than leave a justified line very loose.
    double maxOverhang = 0;
    /// The space after a sentence, in natural spaces.
    double sentenceSpace = 1;
};

/// Lengths are in pixels.
struct CParagraphFormat {
    /// Of the column.
    double width = 0;
    Alignment alignment = Alignment::Start;
    double startIndent = 0;
    double endIndent = 0;
    /// From the start indent; negative for a hanging indent.
    double firstLineIndent = 0;
    /// The height of a line, in sizes of its largest type.
    double leading = 1.2;
    /// In ascending order. Beyond the last there is a stop every half inch.
    std::vector<CTabStop> tabs;
    bool isRightToLeft = false;
    /// How many lines the first letter reaches over; 0 for an ordinary letter.
    int dropCapitalLines = 0;
    CObstacle obstacle;
    CLineHabits habits;
    /// A justified line that the text itself ends is stretched too if it fills this share of its room.
    double minStretchedLastLine = 1;

    /// Where a line may begin and must end, from the start side of the column.
    double LineStart(int line) const
    {
        return startIndent + (line == 0 ? firstLineIndent : 0) + (line < obstacle.lineCount ? obstacle.start : 0);
    }
    double LineEnd(int line) const { return width - endIndent - (line < obstacle.lineCount ? obstacle.end : 0); }
};

} // namespace Typeset
