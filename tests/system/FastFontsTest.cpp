/*
 * Checks what the page operation alone writes into the text as fonts, for each detection mode. A
 * page of three texts in different faces is typeset and analysed, the font of every character that
 * is not a space is read back, and neighbours in the same font are merged into runs of font label
 * and text. The tests compare those runs with a fixed list. The document operation is not called
 * here, so a font that is found was put there by the page operation.
 */
#include "hostapi/textlayout/CharParams.h"
#include "tessil/Registry.h"
#include "tests/system/LibraryTest.h"

namespace Lumora {
namespace {

using namespace TextLayout;
using testing::ElementsAre;
using testing::Pair;

// A font, such as "Arial 320 bold" with the size in twentieths of a point, and the text that is set in it.
using CRuns = std::vector<std::pair<std::string, std::string>>;

// Missing formatting becomes the label "none", so text without fonts can be compared like any
// other run.
std::string FontAt(const IParagraph& paragraph, int position)
{
    const auto params = Tsl::CreateObject<ICharParams>(ICharParams::ClassName);
    paragraph.GetCharParams(position, *params);
    const IFontFormatting* font = params->GetFontFormatting();
    if (font == nullptr) {
        return "none";
    }
    return Tsl::ToUtf8(font->GetFamilyName(FontSlot::All)) + " " + std::to_string(font->GetSize(FontSlot::All)) +
           (font->IsBold(FontSlot::All) ? " bold" : "");
}

// The last run stays open between calls: a paragraph or block that starts in the font the one
// before it ended in is added to the same run.
void AddRuns(const IParagraph& paragraph, CRuns& runs)
{
    const std::u16string_view chars = paragraph.GetChars();
    for (int position = 0; position < paragraph.GetLength(); position++) {
        // Spaces are skipped before their font is read, so the font of a space cannot split a run.
        if (Tsl::IsSpace(chars[position])) {
            continue;
        }
        if (const std::string font = FontAt(paragraph, position); runs.empty() || runs.back().first != font) {
            runs.emplace_back(font, "");
        } else if (position == 0 || Tsl::IsSpace(chars[position - 1])) {
            // One space stands for a gap inside a run or for a paragraph start. A run that has
            // just begun gets none, hence "Pilots must" and then "report each change" without a
            // leading space.
            runs.back().second += ' ';
        }
        runs.back().second += Tsl::ToUtf8(chars.substr(position, 1));
    }
}

class FastFonts : public CLibraryTest {
protected:
    CRuns FindFontRuns(FontDetectionMode mode, int resolution = 300) const
    {
        // The mode has to be set before the page is analysed, because it decides whether fonts are
        // written.
        params->SetFontDetectionMode(mode);
        const auto page =
            Analyse(Typeset::CPageBuilder(resolution)
                        .Text({300, 300}, {"Tides and harbours"}, {.family = "Arial", .size = 16})
                        .Text({300, 450},
                              {"The harbour master keeps a record of every vessel that passes.",
                               "Pilots must <b>report each change</b> in the banks before they leave."},
                              {.family = "Times New Roman", .size = 10})
                        .Text({300, 700}, {"for each station do measure depth"}, {.family = "Nimbus Mono", .size = 10})
                        .Build());

        CRuns runs;
        for (int block = 0; block < page->ListBlocks().Size(); block++) {
            const IText& text = TextOf(*page, block);
            for (int i = 0; i < text.GetParagraphCount(); i++) {
                AddRuns(text.GetParagraph(i), runs);
            }
        }
        return runs;
    }
};

TEST_F(FastFonts, ThePageOperationWritesFamilySizeAndWeight)
{
    // From 300 dpi the heading counts as large type, where a regular sans-serif face can pass for a serif page's bold.
    const std::pair<int, testing::Matcher<std::string>> headingFonts[] = {{200, "Arial 320"},
                                                                          {300, testing::StartsWith("Arial 320")}};
    // At 200 dpi the heading must be exactly "Arial 320", that is 16 points times 20; at 300 dpi
    // "Arial 320 bold" passes too.
    for (const auto& [resolution, headingFont] : headingFonts) {
        EXPECT_THAT(FindFontRuns(FontDetectionMode::Fast, resolution),
                    ElementsAre(Pair(headingFont, "Tides and harbours"),
                                Pair("Times New Roman 200",
                                     "The harbour master keeps a record of every vessel that passes. Pilots must"),
                                Pair("Times New Roman 200 bold", "report each change"),
                                Pair("Times New Roman 200", "in the banks before they leave."),
                                Pair("Courier New 200", "for each station do measure depth")))
            << resolution;
    }
}

TEST_F(FastFonts, TheOtherModesLeaveTheFontsUnwritten)
{
    for (const FontDetectionMode mode :
         {FontDetectionMode::None, FontDetectionMode::Full, FontDetectionMode::ExactPdf}) {
        // Runs join over blocks, so a single "none" entry means that no character of the whole
        // page has a font.
        EXPECT_THAT(FindFontRuns(mode), ElementsAre(Pair("none", testing::_)));
    }
}

} // namespace
} // namespace Lumora
