// Typesets the example document into the current folder. See examples/README.md.

#include "tools/typeset/PageBuilder.h"
#include "tools/typeset/page/PageImage.h"

namespace {

using namespace Typeset;

constexpr Tsl::CSize PageSize(1748, 2300);
constexpr int Margin = 220;
// The margin is taken off on both sides: 1748 - 2 * 220 = 1308. The block formats and the footer's
// tab stop take their width from here, so a change of page size or margin moves them together.
constexpr int Width = PageSize.width - 2 * Margin;

// For text given as whole paragraphs, which the typesetter breaks into lines itself. Lines, below,
// is for text whose line breaks are already set by hand, and therefore has no first-line indent.
const CBlockFormat Body = {
    .family = "Times New Roman", .size = 11, .width = Width, .alignment = Alignment::Justified, .firstLineIndent = 70};
const CBlockFormat Lines = {.family = "Times New Roman", .size = 11, .width = Width, .alignment = Alignment::Justified};
// The stop at 70 holds the text of the items clear of their numbers.
const CBlockFormat List = {.family = "Times New Roman", .size = 11, .width = Width, .tabs = {{70}}};
const CBlockFormat Small = {.family = "Times New Roman", .size = 9, .width = Width};
const CBlockFormat Title = {.family = "Arial", .size = 18, .width = Width, .alignment = Alignment::Center};
const CBlockFormat Heading = {.family = "Arial", .size = 13, .width = Width};

// Starts a page with its footer and returns the builder, so that the caller can chain the page's
// own blocks to it.
CPageBuilder Sheet(const std::string& number)
{
    CBlockFormat footer = Small;
    // A stop at the full width with end alignment pushes the page number against the right margin,
    // while the title before the tab stays at the left.
    footer.tabs = {{Width, TabAlignment::End}};
    return CPageBuilder().Size(PageSize).Text({Margin, 2050}, {"A Year with the Bees\tPage " + number}, footer);
}

// The last block stops in the middle of a sentence, which SecondPage goes on with; the two texts
// must be changed together. Its first line is indented with spaces, and the word broken at the end
// of that line continues in the next string. In the list, the second item takes two strings, and
// the tab that opens the second one brings it under the text of the item instead of under its
// number.
CPageBuilder FirstPage()
{
    return Sheet("1")
        .Text({Margin, 260}, {"<b>A Year with the Bees</b>"}, Title)
        .Text({Margin, 480}, {"<b>1. Spring</b>"}, Heading)
        .Paragraphs({Margin, 590},
                    {"The first warm day of the year is the time to lift each roof and look inside. A colony that has "
                     "come through the winter well covers five or six frames, and its foragers are already bringing "
                     "in pale pollen from the willows.",
                     "Work quickly, because the brood chills within minutes. There is <b>no need</b> to find the "
                     "queen: fresh eggs, one to a cell, show that she was there three days ago.",
                     "Before you open the first hive, have these at hand:"},
                    Body)
        .Text({Margin, 1070},
              {"1.\tYour smoker, already burning well.",
               "2.\tTwo clean frames for each colony, to replace the oldest and", "\tdarkest combs.",
               "3.\tPencil and paper."},
              List)
        .Text({Margin, 1400}, {"<b>2. Summer</b>"}, Heading)
        .Text({Margin, 1510},
              {"      Crowded colonies prepare to swarm, and even the best of bee-",
               "keepers will lose one sooner or later. Look for queen cells once a week",
               "from the start of May until the longest day. They hang from the lower",
               "edges of the combs, and are easily missed when bees cover them. If",
               "you find one with a grub in it, divide the colony that same afternoon,",
               "for tomorrow may be too late. It is far better to give the bees no reason",
               "to leave. Add a box as soon as they cover all but the outer frames, and"},
              Lines);
}

CPageBuilder SecondPage()
{
    // The opening block uses the same format as the end of the first page and has no indent, since
    // it continues that paragraph and does not begin one.
    return Sheet("2")
        .Text({Margin, 260},
              {"another when that one is half full. Room costs little, and a swarm takes",
               "half of the harvest with it."},
              Lines)
        .Text({Margin, 480}, {"<b>3. Autumn and winter</b>"}, Heading)
        .Paragraphs({Margin, 590},
                    {"Take the honey only when the combs are capped, and leave each colony at least twenty kilograms "
                     "of stores. Narrow the entrance against mice before the first frost.",
                     "After that the best thing to do is nothing at all. Mend frames, read your notes, and send "
                     "your records to www.example.org so that others may learn from them."},
                    Body);
}

} // namespace

int main()
{
    // The number in the file name and the one in the footer are set separately, here and in the
    // call of Sheet, and have to be kept in step.
    WritePageImage(FirstPage().Print(), "page-1.png");
    WritePageImage(SecondPage().Print(), "page-2.png");
}
