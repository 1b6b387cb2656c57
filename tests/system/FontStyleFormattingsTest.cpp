/*
 * Runs the page operation and then the document operation on small typeset pages, and checks the
 * family, size, style and letter spacing that each character ends up with. Helpers load the pages,
 * walk their paragraphs and reduce the characters to words with one font each, which the tests
 * compare by position or by text. Several tests save and reload the document, or damage its bytes,
 * because the clusters stored among its named objects are used again by a later call. Detection
 * parameters and settings are changed before the pages are analysed, as both operations may read
 * them.
 */
#include "host/objects/archive/ArchivingPageStore.h"
#include "host/objects/archive/DocumentArchive.h"
#include "host/objects/document/Document.h"
#include "host/objects/document/DocumentStructure.h"
#include "hostapi/textlayout/CharParams.h"
#include "hostapi/textlayout/FontFormatting.h"
#include "hostapi/textlayout/Paragraph.h"
#include "hostapi/textlayout/Text.h"
#include "tessil/Archive.h"
#include "tessil/Errors.h"
#include "tessil/PropertySet.h"
#include "tessil/Registry.h"
#include "tessil/SettingsStore.h"
#include "tests/support/CharacterRuns.h"
#include "tests/system/LibraryTest.h"

#include "tools/typeset/PageBuilder.h"
#include "tools/typeset/Random.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace Lumora {
namespace {

using TextLayout::FontSlot;
using TextLayout::ICharParams;

// Calls the visitor with each paragraph of the first block of every page, each page loaded for it.
template<class Visit>
void ForEachParagraph(Host::CDocument& document, const Visit& visit)
{
    for (int pageIndex = 0; pageIndex < document.GetPageCount(); ++pageIndex) {
        Host::CDocumentPage& page = document.GetPage(pageIndex);
        // A page may have been unloaded since it was written, so it is loaded before its content
        // is read.
        document.GetStructure().LoadPage(page);
        const TextLayout::IText& text = TextOf(page.GetContent());
        for (int index = 0; index < text.GetParagraphCount(); ++index) {
            visit(text.GetParagraph(index));
        }
    }
}

// Holds the helpers for the test that goes through every detection mode; the other tests build
// their own documents and use the library, parameters and fonts of the base class.
class FontStyleFormattings : public CLibraryTest {
protected:
    // Two pages after the page operation, written by the document operation in the given mode.
    Tsl::CPtr<Host::CDocument> Process(FontDetectionMode mode) const
    {
        // Set before the pages are analysed, since the page operation depends on the mode as well.
        params->SetFontDetectionMode(mode);
        auto document = Tsl::MakeObject<Host::CDocument>();
        // The empty line parts two paragraphs, so together with the second page there are at least
        // the three that the census asks for.
        document->AddPage(Analyse(Typeset::PageFromText(
            {"The harbour master keeps a record", "of every vessel.", "", "Readings are taken twice a day."})));
        document->AddPage(Analyse(Typeset::PageFromText({"The book is kept in the office."})));
        library.ProcessDocument(*document, *params, nullptr, fonts.Get());
        return document;
    }

    // Unstyled is a part of paragraphs and withoutFont a part of characters; the totals show that
    // the two zeros were not reached on an empty document.
    struct CCensus {
        int paragraphs = 0;
        int unstyled = 0;
        int characters = 0;
        int withoutFont = 0;
    };

    static CCensus Count(Host::CDocument& document)
    {
        CCensus census;
        const auto charParams = Tsl::CreateObject<ICharParams>(ICharParams::ClassName);
        ForEachParagraph(document, [&](const TextLayout::IParagraph& paragraph) {
            ++census.paragraphs;
            census.unstyled += paragraph.GetStyle() == nullptr ? 1 : 0;
            for (int position = 0; position < paragraph.GetLength(); ++position) {
                paragraph.GetCharParams(position, *charParams);
                // The pointer is only tested for null here, unlike in LetterFont, because a
                // missing font is what is being counted.
                const TextLayout::IFontFormatting* font = charParams->GetFontFormatting();
                ++census.characters;
                census.withoutFont += font == nullptr ? 1 : 0;
            }
        });
        return census;
    }
};

// The font of a letter as the output gives it: its family, its size, and "b", "i" and "u" for bold, italic and
// underlined.
struct CLetterFont {
    std::string family;
    // In twentieths of a point, so type of 11 points has 220.
    int size = 0;
    // The marks stand in the order b, i, u, so bold italic is "bi"; empty means plain, and
    // AddWordFonts puts "?" here for a word of mixed fonts.
    std::string style;

    // Gives the order that std::set needs and the equality that the expectations use, by family,
    // then size, then style.
    auto operator<=>(const CLetterFont&) const = default;
};

// GoogleTest finds this by the argument's namespace and prints a readable font in a failure
// instead of raw bytes; it has to stay in the same namespace as the struct.
void PrintTo(const CLetterFont& font, std::ostream* out)
{
    *out << font.family << " " << font.size << " " << font.style;
}

using CWordFonts = std::vector<std::pair<std::string, CLetterFont>>;

// The caller passes one charParams object that is filled anew for each letter, which saves
// creating one per character. The letter must have font formatting, as the pointer is followed
// without a test.
CLetterFont LetterFont(const TextLayout::IParagraph& paragraph, int position, ICharParams& charParams)
{
    paragraph.GetCharParams(position, charParams);
    const TextLayout::IFontFormatting& font = *charParams.GetFontFormatting();
    return {Tsl::ToUtf8(font.GetFamilyName(FontSlot::Primary)), font.GetSize(FontSlot::Primary),
            std::string(font.IsBold(FontSlot::Primary) ? "b" : "") + (font.IsItalic() ? "i" : "") +
                (font.IsUnderlined() ? "u" : "")};
}

// Adds the words of the paragraph with their fonts; a word whose letters differ in font shows it as "?".
void AddWordFonts(const TextLayout::IParagraph& paragraph, ICharParams& charParams, CWordFonts& words)
{
    const std::u16string_view letters = paragraph.GetChars();
    // Starts afresh for each paragraph, so the last word of one and the first word of the next
    // never run together.
    bool inWord = false;
    for (int position = 0; position < paragraph.GetLength(); ++position) {
        const char16_t letter = letters[static_cast<std::size_t>(position)];
        // A space, any control character such as a line feed, and the line separator U+2028 end a
        // word; punctuation stays part of it, as in "day.".
        if (letter == u' ' || letter < u' ' || letter == u'\u2028') {
            inWord = false;
            continue;
        }
        const CLetterFont found = LetterFont(paragraph, position, charParams);
        if (!inWord) {
            // The word takes the font of its first letter, and keeps that family and size even if
            // later letters differ.
            words.emplace_back("", found);
            inWord = true;
        }
        // Once the style is "?" it equals no letter's style, so the mark stays to the end of the
        // word.
        if (words.back().second != found) {
            words.back().second.style = "?";
        }
        words.back().first += Tsl::ToUtf8(std::u16string(1, letter));
    }
}

// The font of every word of a page of the document, block after block, with the word's text in front.
CWordFonts WordFonts(Host::CDocument& document, int pageIndex)
{
    CWordFonts words;
    const auto charParams = Tsl::CreateObject<ICharParams>(ICharParams::ClassName);
    Host::CDocumentPage& page = document.GetPage(pageIndex);
    document.GetStructure().LoadPage(page);
    // Blocks are taken in the order in which the page lists them; tests that find a word by its
    // index rely on that.
    for (int block = 0; block < static_cast<int>(page.GetContent().ListBlocks().size()); ++block) {
        const TextLayout::IText& text = TextOf(page.GetContent(), block);
        for (int index = 0; index < text.GetParagraphCount(); ++index) {
            AddWordFonts(text.GetParagraph(index), *charParams, words);
        }
    }
    return words;
}

TEST_F(FontStyleFormattings, GiveAnEmphasisedWordTheFamilyAndSizeOfItsParagraph)
{
    auto document = Tsl::MakeObject<Host::CDocument>();
    document->AddPage(Analyse(
        Typeset::PageFromText({"The harbour master keeps a <b>record</b> of every",
                               "vessel that <i>enters</i> the port, and the", "readings are taken twice a day."},
                              {.family = "Times New Roman", .size = 11})));
    library.ProcessDocument(*document, *params, nullptr, fonts.Get());
    const auto words = WordFonts(*document, 0);
    // Has to come before the first word is used as the measure of the body, as there is no front
    // of an empty list.
    ASSERT_GT(words.size(), 10U);
    const CLetterFont& body = words.front().second;
    for (const auto& [word, font] : words) {
        EXPECT_EQ(font.family, body.family) << word;
        EXPECT_EQ(font.size, body.size) << word;
        // Each comparison works both ways: the emphasised word must have its mark and no other
        // word may have it. A "record" that is bold only in part shows "?" and fails.
        EXPECT_EQ(font.style.find('i') != std::string::npos, word == "enters") << word;
        EXPECT_EQ(font.style.find('b') != std::string::npos, word == "record") << word;
    }
}

TEST_F(FontStyleFormattings, GiveAHeadingABodyAndANoteTheirOwnFontsAlikeOnEveryPage)
{
    auto document = Tsl::MakeObject<Host::CDocument>();
    for (int page = 0; page < 3; ++page) {
        document->AddPage(
            Analyse(Typeset::CPageBuilder()
                        .Text({300, 300}, {"Harbour report " + std::to_string(page + 1)}, {.size = 18})
                        .Text({300, 600},
                              {"The harbour master keeps a record of every", "vessel that enters the port, and the",
                               "readings are taken twice a day by the clerk."},
                              {.size = 11})
                        .Text({300, 3000}, {"1 Since the year 1902, in the same book."}, {.size = 8})
                        .Build()));
    }
    library.ProcessDocument(*document, *params, nullptr, fonts.Get());
    std::set<CLetterFont> distinct;
    // For each page, the fonts in reading order with equal neighbours merged: a page that is right
    // has three entries, for heading, body and note.
    std::vector<std::vector<CLetterFont>> pageFonts;
    for (int page = 0; page < 3; ++page) {
        std::vector<CLetterFont>& found = pageFonts.emplace_back();
        for (const auto& [word, font] : WordFonts(*document, page)) {
            // Only a change of font adds an entry, so a font that comes back after another one is
            // listed again and makes the count wrong.
            if (found.empty() || found.back() != font) {
                found.push_back(font);
            }
            distinct.insert(font);
        }
    }
    // Counted over all pages together, so a body whose font differs on one page already gives a
    // fourth font.
    EXPECT_EQ(distinct.size(), 3U);
    ASSERT_EQ(pageFonts[0].size(), 3U);
    // The type is 18, 11 and 8 points; only the order of the sizes is checked here, not their
    // values.
    EXPECT_GT(pageFonts[0][0].size, pageFonts[0][1].size);
    EXPECT_GT(pageFonts[0][1].size, pageFonts[0][2].size);
    EXPECT_EQ(pageFonts[1], pageFonts[0]);
    EXPECT_EQ(pageFonts[2], pageFonts[0]);
}

TEST_F(FontStyleFormattings, GiveASansHeadingAndASerifBodyTheirFontsAndUnderlineOnlyTheUnderlinedWord)
{
    auto document = Tsl::MakeObject<Host::CDocument>();
    document->AddPage(Analyse(Typeset::CPageBuilder()
                                  .Text({300, 300}, {"Harbour report"}, {.family = "Arial", .size = 16})
                                  .Text({300, 600},
                                        {"The harbour master keeps a <u>record</u> of every",
                                         "vessel that enters the port, and the", "readings are taken twice a day."},
                                        {.family = "Times New Roman", .size = 11})
                                  .Build()));
    library.ProcessDocument(*document, *params, nullptr, fonts.Get());
    // Sizes are in twentieths of a point.
    const CLetterFont heading{"Arial", 320, ""};
    const CLetterFont body{"Times New Roman", 220, ""};
    const CLetterFont underlined{"Times New Roman", 220, "u"};
    const auto words = WordFonts(*document, 0);
    // Two words of heading, then 8, 7 and 6 in the lines of the body. The exact count matters
    // because the loop tells heading from body by index.
    ASSERT_EQ(words.size(), 23U);
    for (std::size_t index = 0; index < words.size(); ++index) {
        const auto& [word, font] = words[index];
        // The comparison takes in family, size and style at once, so an underline that spreads to
        // a neighbour of "record" fails on that neighbour.
        EXPECT_EQ(font, index < 2 ? heading : word == "record" ? underlined : body) << word;
    }
}

// Finding spaced-out text is asked for by the parameters; without them it is never looked for.
TEST_F(FontStyleFormattings, GiveNoLetterSpacingByDefaultEvenToASpacedOutPhrase)
{
    auto document = Tsl::MakeObject<Host::CDocument>();
    document->AddPage(Analyse(Typeset::PageFromText({"The harbour master keeps a record of every vessel",
                                                     "that comes in, and <spacing=3>never forgets</spacing> one of",
                                                     "them, with its cargo and its master."},
                                                    {.family = "Times New Roman", .size = 11})));
    library.ProcessDocument(*document, *params, nullptr, fonts.Get());
    const auto charParams = Tsl::CreateObject<ICharParams>(ICharParams::ClassName);
    document->GetStructure().LoadPage(document->GetPage(0));
    const TextLayout::IText& text = TextOf(document->GetPage(0).GetContent());
    ASSERT_GT(text.GetParagraphCount(), 0);
    // Counts the characters for each spacing; a single key of 0 means that not one character was
    // given added spacing.
    std::map<int, int> spacings;
    for (int index = 0; index < text.GetParagraphCount(); ++index) {
        const TextLayout::IParagraph& paragraph = text.GetParagraph(index);
        for (int position = 0; position < paragraph.GetLength(); ++position) {
            paragraph.GetCharParams(position, *charParams);
            ++spacings[charParams->GetFontFormatting()->GetSpacing(FontSlot::Primary)];
        }
    }
    EXPECT_THAT(spacings, testing::ElementsAre(testing::Pair(0, testing::_)));
}

// The words of every page that hold a letter set with added spacing, each once, with the largest spacing of its
// letters.
std::map<std::string, int> SpacedWords(Host::CDocument& document)
{
    std::map<std::string, int> spaced;
    const auto charParams = Tsl::CreateObject<ICharParams>(ICharParams::ClassName);
    ForEachParagraph(document, [&](const TextLayout::IParagraph& paragraph) {
        const std::u16string_view letters = paragraph.GetChars();
        std::string word;
        int spacing = 0;
        // Goes one position past the end, where a space is made up, so that a word that ends the
        // paragraph is closed like the others.
        for (int position = 0; position <= paragraph.GetLength(); ++position) {
            const char16_t letter =
                position < paragraph.GetLength() ? letters[static_cast<std::size_t>(position)] : u' ';
            if (letter > u' ' && letter != u'\u2028') {
                paragraph.GetCharParams(position, *charParams);
                // Starting from 0, the maximum ignores negative spacing, so tightened letters
                // never make a word count as spaced.
                spacing = std::max(spacing, charParams->GetFontFormatting()->GetSpacing(FontSlot::Primary));
                word += Tsl::ToUtf8(std::u16string(1, letter));
                continue;
            }
            if (spacing > 0) {
                // A spaced word that occurs again replaces its earlier entry, so the value is that
                // of its last occurrence.
                spaced[word] = spacing;
            }
            // Both are cleared even when the word was not spaced, or its letters would run into
            // the next word.
            word.clear();
            spacing = 0;
        }
    });
    return spaced;
}

// Over three pages of one body, the phrase set three points apart on the second page is the only spaced text, and
// only when the parameters ask for spacing to be found.
TEST_F(FontStyleFormattings, GiveLetterSpacingOnlyToTheSpacedOutPhraseWhenAskedToLookForIt)
{
    const std::vector<std::vector<std::string>> pages = {
        {"The harbour master keeps a record of every vessel", "that comes in, with its cargo and its master,",
         "and the readings are taken twice a day."},
        {"The clerk writes down the wind and the tide, and", "he <spacing=3>never forgets</spacing> one of the ships,",
         "with the name of its master as he gives it."},
        {"The book is kept in the office of the harbour", "master, and the clerk takes it home at night."}};
    // Taken once before the loop, so that the second pass adds the spacing flag to the original
    // attributes and changes nothing else.
    const auto defaults = params->GetFontDetectionAttributes();
    for (const bool isAsked : {false, true}) {
        SCOPED_TRACE(isAsked);
        params->SetFontDetectionAttributes(isAsked ? defaults | FDA_DetectSpacing : defaults);
        // Each pass analyses the pages afresh, so nothing stored in the document by the pass
        // without the flag can affect the one with it.
        auto document = Tsl::MakeObject<Host::CDocument>();
        for (const std::vector<std::string>& lines : pages) {
            document->AddPage(Analyse(Typeset::PageFromText(lines, {.family = "Times New Roman", .size = 11})));
        }
        library.ProcessDocument(*document, *params, nullptr, fonts.Get());
        const std::map<std::string, int> spaced = SpacedWords(*document);
        // Three points are 60 twentieths, so the accepted 50 to 58 leave between 2 and 10 for the
        // gap between letters.
        if (isAsked) {
            // Spacing is in twentieths of a point: three points less the gap that letters always leave.
            const auto nearly = testing::AllOf(testing::Ge(50), testing::Le(58));
            // The map sorts its keys, so "forgets" comes before "never" although the phrase reads
            // the other way round.
            EXPECT_THAT(spaced, testing::ElementsAre(testing::Pair("forgets", nearly), testing::Pair("never", nearly)));
        } else {
            EXPECT_THAT(spaced, testing::IsEmpty());
        }
    }
}

// For plain text the page operation writes fonts in the fast mode but leaves them out in the other
// three, so there it is the document operation that has to fill them in.
TEST_F(FontStyleFormattings, GiveEveryParagraphAStyleAndEveryCharacterAFontInEveryMode)
{
    for (const FontDetectionMode mode :
         {FontDetectionMode::None, FontDetectionMode::Fast, FontDetectionMode::Full, FontDetectionMode::ExactPdf}) {
        const auto document = Process(mode);
        const CCensus census = Count(*document);
        // The lower bounds on paragraphs and characters keep the zero counts below from passing on
        // a document that lost its text.
        EXPECT_GE(census.paragraphs, 3) << static_cast<int>(mode);
        EXPECT_GT(census.characters, 60) << static_cast<int>(mode);
        EXPECT_EQ(census.unstyled, 0) << static_cast<int>(mode);
        EXPECT_EQ(census.withoutFont, 0) << static_cast<int>(mode);
    }
}

// The words of a page of body text, with the given words bold.
Tsl::CPtr<Host::CPage> BodyPage(int number, const std::string& boldWord = "")
{
    // The space belongs to the emphasis, so without a bold word the line still reads "port and
    // the" with single spaces.
    const std::string emphasis = boldWord.empty() ? "" : " <b>" + boldWord + "</b>";
    return Typeset::PageFromText({"The harbour master keeps a record of every",
                                  "vessel that enters the port" + emphasis + " and the",
                                  "readings are taken twice a day on page " + std::to_string(number) + "."},
                                 {.family = "Times New Roman", .size = 11});
}

// The one font of the words of the page that are not the given one; none when they differ.
std::optional<CLetterFont> BodyFont(Host::CDocument& document, int pageIndex, const std::string& other = "")
{
    std::optional<CLetterFont> body;
    for (const auto& [word, font] : WordFonts(document, pageIndex)) {
        // Every string starts with the empty one, so without the second condition the default
        // argument would skip every word. Matching by the start also skips the word when
        // punctuation is attached to it.
        if (word.starts_with(other) && !other.empty()) {
            continue;
        }
        // Style counts too, so one bold or mixed word among the body gives none. A page without
        // words gives none as well, since nothing was ever assigned.
        if (body.has_value() && *body != font) {
            return std::nullopt;
        }
        body = font;
    }
    return body;
}

// The stored clusters of the earlier pages meet a page that changed after the document came back from its file.
TEST_F(FontStyleFormattings, GiveAPageChangedAfterSavingAndLoadingTheFormattingOfTheOtherPages)
{
    const auto original = Tsl::MakeObject<Host::CDocument>(Tsl::MakeObject<Host::CArchivingPageStore>());
    for (int page = 0; page < 3; ++page) {
        // Each page goes into the archiving store once it is analysed, so the document operation
        // has to bring it back from its archived form.
        original->GetStructure().UnloadPage(original->AddPage(Analyse(BodyPage(page + 1))));
    }
    library.ProcessDocument(*original, *params, nullptr, fonts.Get());
    const auto document =
        Host::LoadDocument(Host::StoreDocument(*original), Tsl::MakeObject<Host::CArchivingPageStore>());
    // Makes sure that the clusters came through the saving and loading; without them the second
    // call would have nothing stored to compare the new page with.
    ASSERT_NE(document->GetNamedObjects().GetValue(u"Lumora.FSClusters.v3"), nullptr);
    // The new page goes in at index 1, where the removed one was, so it lies between two pages
    // that were formatted by the first call.
    document->RemovePage(1);
    document->GetStructure().UnloadPage(
        document->AddPage(Analyse(Typeset::PageFromText({"The clerk writes down the wind, the tide and",
                                                         "the weather of the morning in the same book."},
                                                        {.family = "Times New Roman", .size = 11})),
                          1));
    // Only the inserted page counts as changed, so it alone is new to the second call.
    ASSERT_EQ(document->GetChangedPageIds().Size(), 1);
    library.ProcessDocument(*document, *params, nullptr, fonts.Get());

    const std::optional<CLetterFont> body = BodyFont(*document, 0);
    ASSERT_TRUE(body.has_value());
    // 11 points times 20; pinning the size keeps the two comparisons below from passing on three
    // pages that are wrong alike.
    EXPECT_EQ(body->size, 220);
    EXPECT_EQ(BodyFont(*document, 1), body);
    EXPECT_EQ(BodyFont(*document, 2), body);
}

// A damaged stored clusters object inside a saved document is refused as a damaged archive and as nothing else; what
// loads despite the damage is processed again without failing.
TEST_F(FontStyleFormattings, RefuseADamagedStoredClustersObjectAsADamagedArchive)
{
    const auto original = Tsl::MakeObject<Host::CDocument>();
    for (int page = 0; page < 2; ++page) {
        // Only the second page has a bold word, so the stored object describes more than plain
        // body text.
        original->AddPage(Analyse(BodyPage(page + 1, page == 1 ? "daily" : "")));
    }
    library.ProcessDocument(*original, *params, nullptr, fonts.Get());
    const Tsl::IObject* clusters = original->GetNamedObjects().GetValue(u"Lumora.FSClusters.v3");
    ASSERT_NE(clusters, nullptr);
    // The object stored by itself gives the byte pattern that is searched for in the saved
    // document, which shows where the damage has to go without knowing the document's layout.
    const Tsl::CMemoryFile object = Tsl::StoreToMemory(*clusters);
    const Tsl::CMemoryFile saved = Host::StoreDocument(*original);
    const auto* found = std::search(saved.bytes.begin(), saved.bytes.end(), object.bytes.begin(), object.bytes.end());
    // The search works only while the document stores the object as the very same bytes in one
    // piece; if that changes, the test stops here.
    ASSERT_NE(found, saved.bytes.end());
    const int start = static_cast<int>(found - saved.bytes.begin());

    // A fixed seed gives the same damage in every run, so a failing attempt can be repeated.
    Typeset::CRandom random(25);
    int refused = 0;
    for (int attempt = 0; attempt < 60; ++attempt) {
        // Each attempt starts from the intact bytes, so damage does not pile up.
        Tsl::CMemoryFile damaged = saved;
        const int at = start + random.Between(0, object.bytes.Size() - 1);
        // Attempts 0, 3, 6 and so on, 20 of the 60, change a single byte; the other 40 overwrite
        // up to four.
        if (attempt % 3 == 0) {
            damaged.bytes[at] = static_cast<std::uint8_t>(random.Next());
        } else {
            // A huge, a negative or a zero count or index, wherever one may stand.
            const std::uint32_t value = random.OneOf({0x7fffffffU, 0xffffffffU, 0x80000000U, 0U});
            // Writes the lowest byte first, so 0x80000000 becomes 00 00 00 80, and stops at the
            // end of the object so that the damage stays inside it.
            for (int byte = 0; byte < 4 && at + byte < start + object.bytes.Size(); ++byte) {
                damaged.bytes[at + byte] = static_cast<std::uint8_t>(value >> (8 * byte));
            }
        }
        // The refusal may come from the loading or only from the document operation, so both are
        // inside the try. An exception of another type is not caught here and fails the test.
        try {
            const auto loaded = Host::LoadDocument(damaged, Tsl::MakeObject<Host::CArchivingPageStore>());
            library.ProcessDocument(*loaded, *params, nullptr, fonts.Get());
        } catch (const Tsl::CCheckException& error) {
            ASSERT_TRUE(error.Is(Tsl::ERR_BAD_ARCHIVE) || error.Is(Tsl::ERR_BAD_ARCHIVE_VERSION)) << error.what();
            ++refused;
        }
    }
    // Shows that the damage is really noticed: if every attempt loaded quietly, the check in the
    // handler would never have run.
    EXPECT_GT(refused, 10);
}

// The records name the PDF font styles by their places in another stored object of the document.
TEST_F(FontStyleFormattings, RefuseStoredClustersOfAPdfFontStyleThatTheDocumentLacks)
{
    const auto original = Tsl::MakeObject<Host::CDocument>();
    const auto page = BodyPage(1);
    // Every letter in a text layer of one font.
    EditRecognizedChars(*page, [](DocumentProcessing::CRecognizedChar& read) {
        const auto run = Tsl::MakeObject<DocumentProcessing::CPdfTextRun>();
        run->fontName = "TimesNewRomanPSMT";
        // 11 points in pixels at 300 dpi, where a point is 25/6 pixels: 275/6, or about 45.8.
        run->size = Tsl::rational(11 * 25, 6);
        run->scaling = 100;
        // Each letter has a run of its own with one rectangle, which is why its glyph index is 0.
        run->glyphRects = {read.rect};
        read.pdfRun = run;
        read.glyphIndex = 0;
    });
    original->AddPage(Analyse(page));
    library.ProcessDocument(*original, *params, nullptr, fonts.Get());
    const Tsl::CMemoryFile object = Tsl::StoreToMemory(*original->GetNamedObjects().GetValue(u"Lumora.FSClusters.v3"));
    Tsl::CMemoryFile saved = Host::StoreDocument(*original);
    const auto* found = std::search(saved.bytes.begin(), saved.bytes.end(), object.bytes.begin(), object.bytes.end());
    ASSERT_NE(found, saved.bytes.end());
    // The first PDF font style of the first record comes after the one-byte versions and writing and the 32-bit
    // values before it: the length of the records, the record's place, its id, its style and its count of styles.
    constexpr int FirstPdfStyleOffset = 1 + 4 + 4 + 1 + 4 + 4 + 1 + 4;
    // The parts add up to 23 bytes from the start of the object. A change to the fields stored
    // before the style moves this place, and the constant has to follow.
    const int at = static_cast<int>(found - saved.bytes.begin()) + FirstPdfStyleOffset;
    // The text layer has one font, so its style is at place 0. Finding that value here also guards
    // against an offset that no longer fits the format.
    ASSERT_EQ(saved.bytes[at], 0);
    // Place 1 would be a second PDF font style, which this document does not have.
    saved.bytes[at] = 1;
    // Loading stands outside the expectation and has to succeed: the bad place shows only when the
    // document operation looks it up among the document's PDF font styles.
    const auto loaded = Host::LoadDocument(saved, Tsl::MakeObject<Host::CArchivingPageStore>());
    EXPECT_THAT(
        [&] { library.ProcessDocument(*loaded, *params, nullptr, fonts.Get()); },
        testing::Throws<Tsl::CCheckException>(testing::Property(&Tsl::CCheckException::ErrorName, "ERR_BAD_ARCHIVE")));
}

// Page 70 is clustered in the second batch, against the stored clusters of the first 64 pages.
TEST_F(FontStyleFormattings, GiveTheBodyOfTheLastOfSeventyPagesTheFormattingOfTheFirst)
{
    constexpr int PageCount = 70;
    const auto document = Tsl::MakeObject<Host::CDocument>(Tsl::MakeObject<Host::CArchivingPageStore>());
    for (int page = 0; page < PageCount; ++page) {
        // Only the last page has the bold word, so that emphasis first appears after the clusters
        // of the first batch were stored.
        document->GetStructure().UnloadPage(
            document->AddPage(Analyse(BodyPage(page + 1, page == PageCount - 1 ? "daily" : ""))));
    }
    library.ProcessDocument(*document, *params, nullptr, fonts.Get());

    const std::optional<CLetterFont> body = BodyFont(*document, 0);
    ASSERT_TRUE(body.has_value());
    // The bold word is left out by name, as its different style would otherwise make the result
    // none and hide whether the body agrees.
    EXPECT_EQ(BodyFont(*document, PageCount - 1, "daily"), body);
    const auto words = WordFonts(*document, PageCount - 1);
    // Searches the pairs by their text through the projection to the first member.
    const auto bold = std::ranges::find(words, std::string("daily"), &CWordFonts::value_type::first);
    ASSERT_NE(bold, words.end());
    // Bold may change nothing but the style: family and size have to be those of the body on the
    // first page.
    EXPECT_EQ(bold->second, (CLetterFont{body->family, body->size, "b"}));
}

// The families that the words of every page of the document were given.
std::set<std::string> FamiliesOf(Host::CDocument& document)
{
    // A set sorts the families, so expected lists are in alphabetical order, whatever the order on
    // the pages.
    std::set<std::string> families;
    for (int page = 0; page < document.GetPageCount(); ++page) {
        for (const auto& [word, font] : WordFonts(document, page)) {
            families.insert(font.family);
        }
    }
    return families;
}

// For tests that change the font list settings or depend on their defaults. The settings are reset
// before and after each test, so that a list set by one does not reach the next.
class FontFamilies : public FontStyleFormattings {
protected:
    FontFamilies() { Tsl::ResetSettings(); }
    ~FontFamilies() override { Tsl::ResetSettings(); }

    // A heading, a body and a listing in three families of the host, on two pages.
    Tsl::CPtr<Host::CDocument> AnalyseThreeFamilies() const
    {
        // The document is returned after the page operation only, so each test chooses which fonts
        // the document operation gets.
        auto document = Tsl::MakeObject<Host::CDocument>();
        for (int page = 0; page < 2; ++page) {
            document->AddPage(Analyse(
                Typeset::CPageBuilder()
                    .Text({300, 300}, {"Harbour report " + std::to_string(page + 1)}, {.family = "Arial", .size = 16})
                    .Text({300, 600},
                          {"The harbour master keeps a record of every", "vessel that enters the port, and the",
                           "readings are taken twice a day by the clerk."},
                          {.family = "Times New Roman", .size = 11})
                    .Text({300, 1200}, {"vessel = registry.find(name);", "vessel.log(reading, clerk);"},
                          {.family = "Courier New", .size = 11})
                    .Build()));
        }
        return document;
    }
};

TEST_F(FontFamilies, AreAllTheDefaultFamilyWithoutTheHostsFonts)
{
    const auto document = AnalyseThreeFamilies();
    // The last argument is null, so the document operation gets no fonts of the host, and even the
    // serif body and the fixed-pitch listing come out as Arial.
    library.ProcessDocument(*document, *params, nullptr, nullptr);
    EXPECT_THAT(FamiliesOf(*document), testing::ElementsAre("Arial"));
}

TEST_F(FontFamilies, GiveEachOfThreeFamiliesOfTheHostItsOwn)
{
    const auto document = AnalyseThreeFamilies();
    library.ProcessDocument(*document, *params, nullptr, fonts.Get());
    // The heading's three words, the body's 24 and the listing's 5, block after block.
    std::vector<std::string> expected(3, "Arial");
    // The lines of the body have 8, 7 and 9 words, those of the listing 3 and 2, as a word ends
    // only at a space or a line end.
    expected.insert(expected.end(), 24, "Times New Roman");
    expected.insert(expected.end(), 5, "Courier New");
    for (int page = 0; page < 2; ++page) {
        std::vector<std::string> found;
        for (const auto& [word, font] : WordFonts(*document, page)) {
            found.push_back(font.family);
        }
        // Compares whole lists, so a family on the wrong word fails even if the totals for each
        // family are right.
        EXPECT_EQ(found, expected) << "page " << page;
    }
}

// Program words set inside the lines of a proportional body keep their fixed-pitch face on every page, where they
// share a few letters with the body to be compared by. (A short word whose few letters the two faces draw alike at
// this size, such as "ls" or "sed", is still taken into the body's line.)
TEST_F(FontFamilies, KeepProgramWordsWithinTheLinesOfABodyInTheirOwnFace)
{
    auto document = Tsl::MakeObject<Host::CDocument>();
    for (int page = 0; page < 2; ++page) {
        document->AddPage(
            Analyse(Typeset::PageFromText({"The harbour master keeps a record of every vessel that",
                                           "enters the port; run <tt>harbour --list vessels</tt> to see them,",
                                           "and the readings are taken twice a day by the clerk.",
                                           "Call <tt>record_vessel(name)</tt> for each new ship, then <tt>fsck</tt>."},
                                          {.family = "Arial", .size = 10})));
    }
    library.ProcessDocument(*document, *params, nullptr, fonts.Get());
    // The full stop after "fsck" is set in the body's face, but with no space between it belongs
    // to the word, which is judged by the family of its first letter.
    const std::set<std::string> program = {"harbour", "--list", "vessels", "record_vessel(name)", "fsck."};
    for (int page = 0; page < 2; ++page) {
        SCOPED_TRACE(page);
        const auto words = WordFonts(*document, page);
        // The lines have 10, 10, 11 and 8 words; a lost or split word would shift the indices used
        // below.
        ASSERT_EQ(words.size(), 39U);
        for (std::size_t index = 0; index < words.size(); ++index) {
            const auto& [word, font] = words[index];
            // The first "harbour" of the page is the body's.
            const bool isProgram = index > 1 && program.contains(word);
            EXPECT_EQ(font.family, isProgram ? "Courier New" : "Arial") << index << " " << word;
            EXPECT_EQ(font.size, 200) << word;
        }
    }
}

TEST_F(FontFamilies, AreOnlyThoseOfTheReplacingFontList)
{
    // Both settings are made before the pages are analysed, so the page operation already runs
    // with the replaced list.
    Tsl::SetSettingText(u"Lumora\\DebugOptions_Final", u"ReplaceFontList", u"true");
    Tsl::SetSettingText(u"Lumora\\DebugOptions_Final", u"FontList", u"Times New Roman,Courier New");
    const auto document = AnalyseThreeFamilies();
    library.ProcessDocument(*document, *params, nullptr, fonts.Get());
    // Arial is not in the list, so the heading set in it has to take one of the two listed
    // families; the set gives them in alphabetical order.
    EXPECT_THAT(FamiliesOf(*document), testing::ElementsAre("Courier New", "Times New Roman"));
}

// The stand-in of Cambria has no Greek letters. Detection shuns a family for the letters that it lacks, so the list
// holds only one other, a default face of the replacements that has Greek but fits the body worse.
TEST_F(FontFamilies, ReplaceOnlyTheGreekLettersThatTheFamilyLacks)
{
    Tsl::SetSettingText(u"Lumora\\DebugOptions_Final", u"ReplaceFontList", u"true");
    // The page is set in Caladea while the list names Cambria, which is why either name is
    // accepted for the body below.
    Tsl::SetSettingText(u"Lumora\\DebugOptions_Final", u"FontList", u"Cambria,SimHei");
    auto document = Tsl::MakeObject<Host::CDocument>();
    document->AddPage(Analyse(Typeset::PageFromText({"The surveyor measures the angle \xCE\xB1\xCE\xB2 between the",
                                                     "two walls of the harbour, and the ratio \xCF\x80 of",
                                                     "its circle, and writes both into the book."},
                                                    {.family = "Caladea", .size = 11})));
    library.ProcessDocument(*document, *params, nullptr, fonts.Get());
    const auto words = WordFonts(*document, 0);
    ASSERT_GT(words.size(), 20U);
    // The first word is "The", in Latin letters, so its family stands for the body.
    const std::string body = words.front().second.family;
    EXPECT_THAT(body, testing::AnyOf("Cambria", "Caladea"));
    for (const auto& [word, font] : words) {
        // Compares the UTF-8 bytes of the whole word, so the Greek letters must stand between
        // spaces in the text, without punctuation.
        const bool isGreek = word == "\xCE\xB1\xCE\xB2" || word == "\xCF\x80";
        // Holds both ways: a Greek word that kept the body's family fails, and so does a Latin
        // word that was moved to the replacement.
        EXPECT_EQ(font.family != body, isGreek) << word << " in " << font.family;
    }
}

// Prose that fills a page as a body does, so that the bar for bold follows the measured boldness of its text.
std::vector<std::string> FullPageOfProse()
{
    // 26 lines of 9 words each; the indices in the test that uses them are computed from these two
    // numbers.
    return std::vector<std::string>(26, "The harbour master keeps a record of every vessel");
}

TEST_F(FontStyleFormattings, MarkOnlyTheBoldHeadingAndTheBoldWordBoldOnPagesOfBodyText)
{
    auto document = Tsl::MakeObject<Host::CDocument>();
    document->AddPage(Analyse(Typeset::CPageBuilder()
                                  .Text({300, 300}, {"<b>Harbour report</b>"}, {.family = "Arial", .size = 16})
                                  .Text({300, 600}, FullPageOfProse(), {.family = "Times New Roman", .size = 11})
                                  .Build()));
    std::vector<std::string> listing = FullPageOfProse();
    // The new line also has nine words, so those after it keep their places.
    listing[3] = "The harbour master keeps a <b>record</b> of every vessel";
    document->AddPage(Analyse(Typeset::PageFromText(listing, {.family = "Courier New", .size = 11})));
    library.ProcessDocument(*document, *params, nullptr, fonts.Get());

    const auto headed = WordFonts(*document, 0);
    // Two words of heading and 26 times 9 of body make 236.
    ASSERT_EQ(headed.size(), 2U + 26U * 9U);
    for (std::size_t index = 0; index < headed.size(); ++index) {
        const CLetterFont expected =
            index < 2 ? CLetterFont{"Arial", 320, "b"} : CLetterFont{"Times New Roman", 220, ""};
        EXPECT_EQ(headed[index].second, expected) << headed[index].first << " " << index;
    }
    const auto typewritten = WordFonts(*document, 1);
    ASSERT_EQ(typewritten.size(), 26U * 9U);
    for (std::size_t index = 0; index < typewritten.size(); ++index) {
        const bool isBoldWord = index == 3 * 9 + 5;
        EXPECT_EQ(typewritten[index].second, (CLetterFont{"Courier New", 220, isBoldWord ? "b" : ""}))
            << typewritten[index].first << " " << index;
    }
}

// A listing set in a fixed-pitch face between two paragraphs of prose keeps its face after the document operation,
// whether the trained model or the rule-based detector judges the pitch.
TEST_F(FontStyleFormattings, SetACodeListingInProseInCourierNewWithTheModelAndWithTheOldDetector)
{
    for (const bool isOldDetector : {false, true}) {
        // Clears the settings at the start of each pass, so that the first one runs with the
        // default way of judging the pitch.
        Tsl::ResetSettings();
        if (isOldDetector) {
            Tsl::SetSettingText(u"Lumora\\DebugOptions_Final", u"UseOldMonospaceDetection", u"true");
        }
        // In this mode the page operation leaves the fonts of plain text unwritten, so the
        // families checked below come from the document operation.
        params->SetFontDetectionMode(FontDetectionMode::Full);
        auto document = Tsl::MakeObject<Host::CDocument>();
        document->AddPage(Analyse(
            Typeset::CPageBuilder()
                .Text({300, 300},
                      {"The gauge is read by a short routine that the clerk", "runs every morning at the gate:"},
                      {.family = "Times New Roman", .size = 11})
                .Text({300, 600},
                      {"for each station in harbour do", "    depth := measure(station)",
                       "    write(log, station, depth)", "end"},
                      {.family = "Courier New", .size = 10})
                .Text({300, 1000}, {"The log is kept in the office and checked", "by the harbour master once a week."},
                      {.family = "Times New Roman", .size = 11})
                .Build()));
        library.ProcessDocument(*document, *params, nullptr, fonts.Get());
        const auto words = WordFonts(*document, 0);
        // The first prose has 11 and 6 words, the listing 6, 3, 3 and 1, the last prose 9 and 7:
        // 46 in all.
        ASSERT_EQ(words.size(), 17U + 13U + 16U) << isOldDetector;
        for (std::size_t index = 0; index < words.size(); ++index) {
            // The listing's 13 words follow the first 17, so they have the indices 17 to 29.
            const bool isListing = index >= 17 && index < 30;
            EXPECT_EQ(words[index].second.family, isListing ? "Courier New" : "Times New Roman")
                << words[index].first << " " << isOldDetector;
        }
    }
    // This fixture does not reset the settings itself, as FontFamilies does, so the detector
    // chosen in the second pass is cleared here for the tests that follow.
    Tsl::ResetSettings();
}

} // namespace
} // namespace Lumora
