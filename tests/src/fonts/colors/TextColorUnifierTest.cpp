/*
 * Builds pages with a line of body text and one coloured word, unifies the colours over the batch
 * and reads back what was written. The recognised colours go in through the host text, and the
 * results come out in two places: the character formatting of the paragraphs, and the colour lists
 * in the host page entry, which later batches take up. A page that is away takes part through its
 * kept list alone.
 */
#include "fonts/colors/TextColorUnifier.h"

#include "hostapi/textlayout/CharParams.h"
#include "hostapi/textlayout/Paragraph.h"
#include "hostapi/textlayout/RecognizedText.h"
#include "hostapi/textlayout/Text.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/BriefText.h"
#include "tessil/Registry.h"
#include "tests/support/BriefDocument.h"
#include "tools/typeset/PageBuilder.h"

#include <gmock/gmock.h>

#include <functional>
#include <map>
#include <set>
#include <string>

namespace Lumora {
namespace {

using Image::CColor;
using Typeset::CPageBuilder;

// The text colour of each letter of the page as it was written, as the letters of each colour in reading order.
std::map<std::uint32_t, std::string> LettersByColor(const CBriefPage& page)
{
    // The keys are sorted by colour value, so black, which is 0, comes first.
    std::map<std::uint32_t, std::string> letters;
    const auto params = Tsl::CreateObject<TextLayout::ICharParams>(TextLayout::ICharParams::ClassName);
    for (const CBriefText* text : page.GetTexts()) {
        const TextLayout::IText& hostText = *text->GetHostText();
        for (int index = 0; index < hostText.GetParagraphCount(); ++index) {
            const TextLayout::IParagraph& paragraph = hostText.GetParagraph(index);
            for (int position = 0; position < paragraph.GetLength(); ++position) {
                const char16_t code = paragraph.GetChars()[position];
                paragraph.GetCharParams(position, *params);
                const TextLayout::IFontFormatting* font = params->GetFontFormatting();
                // A letter without font formatting gets a key that no 24-bit colour has, so it
                // shows up as an extra entry and is not mistaken for white.
                const std::uint32_t color = font != nullptr ? font->GetTextColor().Value() : 0xFFFFFFFFU;
                // Spaces and characters outside ASCII are left out, which is why the expected
                // strings run their words together.
                if (code > u' ' && code < 0x80) {
                    letters[color] += static_cast<char>(code);
                }
            }
        }
    }
    return letters;
}

constexpr std::uint32_t Black = 0x000000;
constexpr std::uint32_t White = 0xFFFFFF;

// The body is the first text of the page and the word the second. Tests that change only the
// word's block rely on this order.
Tsl::CPtr<Host::CPage> PageWithWord(const char* body, const char* word, CColor color,
                                    CColor background = Image::WhiteColor)
{
    return Analysed(CPageBuilder()
                        .Text({300, 300}, {body}, {.family = "Arial"})
                        .Text({300, 500}, {word}, {.family = "Arial", .color = color, .background = background})
                        .Build());
}

TEST(TextColorUnifier, GivesSlightlyDifferentRedsOfAllPagesOneRedAndLeavesTheRestBlack)
{
    const CBriefDocumentOfPages document({PageWithWord("Plain words in black", "Warning", CColor(200, 10, 10)),
                                          PageWithWord("More words in black", "Danger", CColor(215, 20, 5)),
                                          PageWithWord("Dark grey words", "Caution", CColor(225, 0, 12))});
    CTextColorUnifier::Unify(document.Batch());
    const auto first = LettersByColor(document.Page(0));
    // Has to stop the test here on a wrong count, because the next line steps back from the end of
    // the map and would be undefined on an empty one.
    ASSERT_EQ(first.size(), 2U);
    // With two entries the last one is the colour that is not black. Its exact value is left open;
    // the test asks only that the other pages use the same one.
    const std::uint32_t red = std::prev(first.end())->first;
    EXPECT_EQ(first.at(Black), "Plainwordsinblack");
    EXPECT_EQ(first.at(red), "Warning");
    EXPECT_EQ(LettersByColor(document.Page(1)),
              (std::map<std::uint32_t, std::string>{{Black, "Morewordsinblack"}, {red, "Danger"}}));
    EXPECT_EQ(LettersByColor(document.Page(2)),
              (std::map<std::uint32_t, std::string>{{Black, "Darkgreywords"}, {red, "Caution"}}));
    // Each page keeps what it wrote, for the batches to come.
    EXPECT_THAT(document.Page(2).GetHostPageEntry().textColors,
                testing::ElementsAre(static_cast<std::int32_t>(Black), static_cast<std::int32_t>(red)));
}

TEST(TextColorUnifier, TakesTheColoursThatAPageAwayKeptAsTheyAre)
{
    const CBriefDocumentOfPages document({PageWithWord("Plain words in black", "Warning", CColor(200, 10, 10)),
                                          PageWithWord("More words in black", "Danger", CColor(215, 20, 5))},
                                         {1});
    // The lowest byte holds red: 0xCC is 204, with 10 in the other two channels. That is near the
    // measured (200, 10, 10) of "Warning" but not equal to it, so the test can tell that the kept
    // value won.
    constexpr std::uint32_t KeptRed = 0x0A0ACC;
    document.Page(1).GetHostPageEntry().textColors = {static_cast<std::int32_t>(KeptRed)};
    CTextColorUnifier::Unify(document.Batch());
    EXPECT_EQ(LettersByColor(document.Page(0)),
              (std::map<std::uint32_t, std::string>{{Black, "Plainwordsinblack"}, {KeptRed, "Warning"}}));
    // The list of the page that is away must come out as it went in, without the black of its own
    // text.
    EXPECT_THAT(document.Page(1).GetHostPageEntry().textColors,
                testing::ElementsAre(static_cast<std::int32_t>(KeptRed)));
}

// Changes what the recogniser says of every character of the page's texts.
void EditRecognizedChars(const CBriefPage& page, const std::function<void(TextLayout::CRecognizedCharParams&)>& edit)
{
    for (const CBriefText* text : page.GetTexts()) {
        TextLayout::IRecognizedText& recognized = text->GetHostText()->GetRecognizedText();
        for (int index = 0; index < recognized.GetLength(); ++index) {
            // The parameters are a copy, so an edit takes effect only once it is set back.
            TextLayout::CRecognizedCharParams params = recognized.GetParams(index);
            edit(params);
            recognized.SetParams(index, params);
        }
    }
}

TEST(TextColorUnifier, DrawsLettersOfNoKnownColourBlackOnPaperAndWhiteInAnInvertedBlock)
{
    const CBriefDocumentOfPages document(
        {PageWithWord("Plain words", "Inverted", Image::WhiteColor, Image::BlackColor)});
    const CBriefPage& page = document.Page(0);
    // Wipes the colours that the typeset page brought along, so that only the kind of block is
    // left to decide between black and white.
    EditRecognizedChars(page, [](TextLayout::CRecognizedCharParams& params) { params.color = Image::UndefinedColor; });
    // Index 1 is the block of the word. The body keeps its properties and so stands for ordinary
    // text on paper.
    TextLayout::IRecognizedText& inverted = page.GetTexts()[1]->GetHostText()->GetRecognizedText();
    TextLayout::CRecognizedTextProperties properties = inverted.GetProperties();
    properties.isInverted = true;
    inverted.SetProperties(properties);
    CTextColorUnifier::Unify(document.Batch());
    EXPECT_EQ(LettersByColor(page), (std::map<std::uint32_t, std::string>{{Black, "Plainwords"}, {White, "Inverted"}}));
}

TEST(TextColorUnifier, WritesAndKeepsAnUndefinedBackgroundAsNone)
{
    const CBriefDocumentOfPages document({PageWithWord("Plain words", "Shaded", Image::BlackColor)});
    const CBriefPage& page = document.Page(0);
    EditRecognizedChars(page, [](TextLayout::CRecognizedCharParams& params) {
        // Characters at even positions lose their background and those at odd positions get a pale
        // yellow, so both kinds occur within the same word.
        params.backgroundColor = params.charIndex % 2 == 0 ? Image::UndefinedColor : CColor(250, 250, 200);
    });
    CTextColorUnifier::Unify(document.Batch());
    const auto params = Tsl::CreateObject<TextLayout::ICharParams>(TextLayout::ICharParams::ClassName);
    // A set is enough, since the test asks which values occur and not where.
    std::set<std::uint32_t> written;
    for (const CBriefText* text : page.GetTexts()) {
        // Each text was built from a single line, so its first paragraph holds all of it.
        const TextLayout::IParagraph& paragraph = text->GetHostText()->GetParagraph(0);
        for (int position = 0; position < paragraph.GetLength(); ++position) {
            paragraph.GetCharParams(position, *params);
            written.insert(params->GetFontFormatting()->GetBackgroundColor().Value());
        }
    }
    // The undefined value must be gone from the formatting: what is left is "no colour" and the
    // pale yellow, unchanged.
    EXPECT_THAT(written, testing::UnorderedElementsAre(Image::NoColor.Value(), CColor(250, 250, 200).Value()));
    // A later batch rejects an undefined colour that a page kept.
    EXPECT_THAT(page.GetHostPageEntry().backgroundColors,
                testing::UnorderedElementsAre(static_cast<std::int32_t>(Image::NoColor.Value()),
                                              static_cast<std::int32_t>(CColor(250, 250, 200).Value())));
}

} // namespace
} // namespace Lumora
