#include "hostapi/textlayout/CharParams.h"
#include "hostapi/textlayout/FontFormatting.h"
#include "hostapi/textlayout/Paragraph.h"
#include "hostapi/textlayout/Text.h"
#include "tessil/Registry.h"
#include "tests/system/LibraryTest.h"

#include <map>

namespace Lumora {
namespace {

using testing::ElementsAre;
using testing::Pair;
using TextLayout::FontSlot;

// The sizes of the letters of each block, in twentieths of a point, with how many letters have each.
std::map<int, int> SizesOf(const Host::CPage& page, int block)
{
    const TextLayout::IText& text = TextOf(page, block);
    const auto charParams = Tsl::CreateObject<TextLayout::ICharParams>(TextLayout::ICharParams::ClassName);
    std::map<int, int> sizes;
    for (int index = 0; index < text.GetParagraphCount(); ++index) {
        const TextLayout::IParagraph& paragraph = text.GetParagraph(index);
        for (int position = 0; position < paragraph.GetLength(); ++position) {
            paragraph.GetCharParams(position, *charParams);
            ++sizes[charParams->GetFontFormatting()->GetSize(FontSlot::Primary)];
        }
    }
    return sizes;
}

using FontSizes = CDocumentLibraryTest;

TEST_F(FontSizes, AreThoseOfTheTypeAtThreeHundredDpi)
{
    const Typeset::CTexts text = {"The harbour master keeps a record of every vessel",
                                  "that comes in, with its cargo and its master, and",
                                  "the book is kept in the office by the harbour."};
    ProcessDocument({Typeset::CPageBuilder()
                         .Text({300, 300}, text, {.family = "Times New Roman", .size = 8.5})
                         .Text({300, 900}, text, {.family = "Times New Roman", .size = 10})
                         .Text({300, 1500}, text, {.family = "Times New Roman", .size = 14})
                         .Build()});
    const Host::CPage& page = Page(0);
    EXPECT_THAT(SizesOf(page, 0), ElementsAre(Pair(170, testing::_)));
    EXPECT_THAT(SizesOf(page, 1), ElementsAre(Pair(200, testing::_)));
    EXPECT_THAT(SizesOf(page, 2), ElementsAre(Pair(280, testing::_)));
}

// The page operation measures every fixed-pitch face by the proportions of one whose letters are shorter than those
// of the host's "Courier New", and so finds them about a fifth too large; the document operation measures the letters
// against the host's font.
TEST_F(FontSizes, OfTheHostsCourierNewAreThoseOfTheType)
{
    const Typeset::CTexts text = {"The harbour master keeps a record of every",
                                  "vessel that enters the port and of the", "cargo that it brings in, with its crew."};
    ProcessDocument({Typeset::CPageBuilder()
                         .Text({300, 300}, {"The harbour"}, {.family = "Courier New", .size = 18})
                         .Text({300, 600}, text, {.family = "Courier New", .size = 12})
                         .Text({300, 1000}, {"Vessels"}, {.family = "Courier New", .size = 14})
                         .Build()});
    const Host::CPage& page = Page(0);
    EXPECT_THAT(SizesOf(page, 0), ElementsAre(Pair(360, testing::_)));
    EXPECT_THAT(SizesOf(page, 1), ElementsAre(Pair(240, testing::_)));
    EXPECT_THAT(SizesOf(page, 2), ElementsAre(Pair(280, testing::_)));
}

} // namespace
} // namespace Lumora
