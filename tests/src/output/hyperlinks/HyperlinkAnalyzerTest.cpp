/*
 * Runs the hyperlink analyzer over small typeset pages and compares the written text, links
 * included, with a string. A CLinkedBlock typesets lines into a host page, lets a test change the
 * text model or the page context, writes the paragraphs, analyzes them and reads the links back.
 * Braces enclose a link's characters, a bar stands for a line break, and an arrow leads to an
 * address that differs from the characters. Edits to the model must come before the writing, edits
 * to a written paragraph between writing and analyzing.
 */
#include "output/hyperlinks/HyperlinkAnalyzer.h"

#include "entry/params/LumoraParams.h"
#include "host/objects/services/PageContext.h"
#include "hostapi/textlayout/Hyperlink.h"
#include "output/hyperlinks/WebLinks.h"
#include "output/writer/TextWriter.h"
#include "tests/support/WrittenLinks.h"
#include "tests/support/WrittenText.h"
#include "textmodel/IPreOutText.h"
#include "tools/typeset/PageFromText.h"

#include <gmock/gmock.h>

namespace Lumora {
namespace {

using namespace DocumentProcessing;
using namespace TextLayout;
using namespace Typeset;
using testing::ElementsAre;

// The first block of a page, as one paragraph unless its model is changed before it is written.
struct CLinkedBlock {
    explicit CLinkedBlock(Tsl::CPtr<Host::CPage> hostPage) : page(std::move(hostPage)) {}
    explicit CLinkedBlock(const CTexts& lines) : CLinkedBlock(PageFromText(lines)) {}

    // Writes from the model first, so a test that changes a written paragraph calls
    // WriteParagraphs itself and then only Analyze.
    std::vector<std::string> WriteAndAnalyze()
    {
        writer.WriteParagraphs();
        return Analyze();
    }
    std::vector<std::string> Analyze()
    {
        // The analyzer gets the writer of the first block alone; other texts are within its reach
        // only through the page.
        CTextWriter* const writers[] = {&writer};
        CHyperlinkAnalyzer(*page, writers).Analyze(params, context.Get());
        return LinksOf(writer.GetHostText());
    }

    // Members are initialized in the order of declaration, and the writer's initializer reads page
    // and params, so both must stay above it.
    const Tsl::CPtr<Host::CPage> page;
    Tsl::CPtr<Host::CPageContext> context = Tsl::MakeObject<Host::CPageContext>();
    CLumoraParams params;
    CTextWriter writer{*page, Tsl::CheckCast<ITextBlock>(*page->ListBlocks()[0]), nullptr, params};
};

// In characters and lines of PageFromText.
Tsl::CRect Cells(int column, int line, int width, int height = 1)
{
    // The shrinking keeps an area off the neighbouring cells: Cells(3, 0, 5) spans 90 to 240
    // pixels from the corner and ends up as 98 to 232, well inside columns 3 to 7.
    return Tsl::CRect::FromSize({30 * width, 60 * height}, TextCorner + Tsl::CPoint(30 * column, 60 * line))
        .Inflated(-8, -5);
}

TEST(HyperlinkAnalyzer, LinksAddressesAndNothingElse)
{
    // The short ab.it is linked only with a path behind it, while shop.it is linked as it stands.
    // Angle brackets or an underline hold an address together across a space, which turns into an
    // underscore in the target. At the end of a line a hyphen stays in the target, while the ¬
    // sign drops out of it.
    const std::pair<CTexts, const char*> cases[] = {
        {{"(WWW.Example.io), HTTP://localhost!"}, "({WWW.Example.io}), {HTTP://localhost}!"},
        {{"at a.com or shop.it or ab.it/x"}, "at {a.com} or {shop.it} or {ab.it/x}"},
        {{"e.g. ab.it main.cpp 3.14 and/or"}, "e.g. ab.it main.cpp 3.14 and/or"},
        {{"http://www ftp:// www.1 a@b .com"}, "http://www ftp:// www.1 a@b .com"},
        {{"<http://a.com/x y?>"}, "<{http://a.com/x y? -> http://a.com/x_y?}>"},
        {{"see <u>http://a.com/my file</u> too"}, "see {http://a.com/my file -> http://a.com/my_file} too"},
        {{"see www.well-", "known.org"}, "see {www.well-|known.org -> www.well-known.org}"},
        {{"see www.exam¬", "ple.org"}, "see {www.exam¬|ple.org -> www.example.org}"},
    };
    for (const auto& [lines, expected] : cases) {
        EXPECT_THAT(CLinkedBlock(lines).WriteAndAnalyze(), ElementsAre(expected));
    }
}

TEST(HyperlinkAnalyzer, JoinsTheTwoPartsOfAnAddress)
{
    // The space or line break between the parts is deleted from the written text itself, so no
    // arrow appears. A deletion moves the characters behind it by one, which the last case checks
    // with an underline further on.
    const std::pair<CTexts, const char*> cases[] = {
        {{"www.exam ple.com b.org"}, "{www.example.com} {b.org}"},
        {{"www.exam", "ple.com"}, "{www.example.com}"},
        // Nothing stands between these parts, so nothing is deleted.
        {{"<u>www.exam</u>ple.com"}, "{www.example.com}"},
        // The underlines further on stay with their characters.
        {{"www.exam ple.com or <u>http://a.com/b c</u> d"},
         "{www.example.com} or {http://a.com/b c -> http://a.com/b_c} d"},
    };
    for (const auto& [lines, expected] : cases) {
        EXPECT_THAT(CLinkedBlock(lines).WriteAndAnalyze(), ElementsAre(expected));
    }
}

TEST(HyperlinkAnalyzer, KeepsNeighbouringAddressesApart)
{
    // The counterpart of the joined parts: here the space or line break must survive, and two
    // links must come out.
    const std::pair<CTexts, const char*> cases[] = {
        // The first is complete.
        {{"www.a.com b.com"}, "{www.a.com} {b.com}"},
        {{"a@b.io c.com"}, "{a@b.io} {c.com}"},
        // The second begins anew.
        {{"http://a.com/x.html www.b.com"}, "{http://a.com/x.html} {www.b.com}"},
        {{"https://a.io", "https://b.io"}, "{https://a.io}|{https://b.io}"},
        {{"www.a.io me@b.org"}, "{www.a.io} {me@b.org}"},
        // More than a space lies between them.
        {{"www.a.io, b.com"}, "{www.a.io}, {b.com}"},
    };
    for (const auto& [lines, expected] : cases) {
        EXPECT_THAT(CLinkedBlock(lines).WriteAndAnalyze(), ElementsAre(expected));
    }
}

TEST(HyperlinkAnalyzer, DoesNotBeginAnAddressInAnotherLanguage)
{
    CLinkedBlock block({"xx1shop.com"});
    // Letter 1 is the second x. The address starts right behind it, at the digit, although no
    // space parts them.
    block.writer.GetModel().GetLine(0).GetLetter(1).SetLanguageName(u"Russian");

    EXPECT_THAT(block.WriteAndAnalyze(), ElementsAre("xx{1shop.com}"));
}

TEST(HyperlinkAnalyzer, FitsExistingLinksToTheirText)
{
    CLinkedBlock block({"(a@b.org), <www.c.", "com/d> ..."});
    block.writer.WriteParagraphs();
    IParagraph& paragraph = block.writer.GetWrittenParagraph(0);
    for (const CTextRange range : {CTextRange{0, 10}, CTextRange{11, 5}, CTextRange{26, 3}}) {
        CreateWebLink(paragraph, range, u"www.old.com");
    }

    EXPECT_THAT(block.Analyze(), ElementsAre("({a@b.org}), <{www.c.|com/d -> www.c.com/d}> {... -> www.old.com}"));
    // The link was created as a web link, so its kind has to follow the new text as well.
    EXPECT_EQ(paragraph.GetHyperlink(1)->GetKind(), HyperlinkKind::Email);
}

TEST(HyperlinkAnalyzer, LinksTheCharactersInASourcesArea)
{
    const std::pair<std::vector<CLinkSource>, const char*> cases[] = {
        {{{Cells(0, 5, 3), u"x", {}}}, "one two six|ten"},
        {{{Cells(0, 1, 3) | Tsl::CRect(310, 335, 320, 340), u"x", {}}}, "one two six|{ten -> x}"},
        {{{Cells(0, 0, 3), u"x", {}}, {Cells(8, 0, 3), u"x", {}}, {Cells(3, 0, 5), u"x", {}}},
         "{one two six -> x}|ten"},
        {{{Cells(0, 0, 4), {}, u"x"}, {Cells(4, 0, 3), u"x", {}}}, "{one  -> AuxDocumentBookmark:x}{two -> x} six|ten"},
    };
    for (const auto& [sources, expected] : cases) {
        CLinkedBlock block({"one two six", "ten"});
        for (const CLinkSource& source : sources) {
            block.context->AddLinkSource(source);
        }
        EXPECT_THAT(block.WriteAndAnalyze(), ElementsAre(expected));
    }
}

TEST(HyperlinkAnalyzer, TakesTheUpperOfEqualLinesAndRunsOverUnrecognizedCharacters)
{
    CLinkedBlock block({"one two", "one two"});
    // The area covers both lines alike, and only the upper one gets the link.
    block.context->AddLinkSource({Cells(-1, 0, 9, 2).Inflated(0, 20), u"x", {}});
    block.writer.WriteParagraphs();
    // Position 3 is the space between the words; without a recognized character behind it, it must
    // not split the link. The index belongs to the written paragraph, hence the writing before
    // this step.
    block.writer.GetWrittenParagraph(0).SetRecognizedIndex(3, NoRecognizedIndex);

    EXPECT_THAT(block.Analyze(), ElementsAre("{one two -> x}|one two"));
}

TEST(HyperlinkAnalyzer, FindsSourcesAndTargetsBehindEmptyParagraphs)
{
    CLinkedBlock block({"first", "", "second", "third"});
    // Areas and points go by the rows of the page, where the blank one counts: second is row 2 and
    // third is row 3. The model has only two paragraphs, so GetWrittenParagraph(1) below is the
    // last one, although an empty paragraph is written before it.
    block.writer.GetModel().SplitParagraph(0, 1, {});
    block.writer.GetModel().GetParagraph(0).SetEmptyParagraphsAfter(1);
    block.context->AddLinkSource({Cells(0, 3, 5), u"x", {}});
    block.context->AddLinkTarget({Cells(1, 3, 1).CenterPoint(), u"point"});
    block.context->AddLinkTarget({{CLinkTarget::UnknownCoordinate, Cells(0, 2, 1).CenterPoint().y}, u"row"});
    block.context->AddLinkTarget({{2000, 3000}, u"far"});

    EXPECT_THAT(block.WriteAndAnalyze(), ElementsAre("first", "", "second|{third -> x}"));
    const IParagraph& paragraph = block.writer.GetWrittenParagraph(1);
    // The point falls on the h of third: six letters and a separator come before the word, so it
    // is position 8. With only a height known, the bookmark covers the whole line at that height,
    // and a point far from the text gets the whole paragraph, 12 characters and its mark.
    for (const auto& [name, range] : {std::pair{u"AuxDocumentBookmark:point", CTextRange{8, 1}},
                                      std::pair{u"AuxDocumentBookmark:row", CTextRange{0, 6}},
                                      std::pair{u"AuxDocumentBookmark:far", CTextRange{0, 13}}}) {
        const CBookmark* bookmark = paragraph.FindBookmarkAt(range.start, name);
        ASSERT_NE(bookmark, nullptr) << Tsl::ToUtf8(name);
        EXPECT_EQ(bookmark->range, range) << Tsl::ToUtf8(name);
    }
}

TEST(HyperlinkAnalyzer, LeavesOutATargetThatAnotherTextHolds)
{
    CLinkedBlock block(CPageBuilder().Text({300, 300}, {"written"}).Text({300, 900}, {"other"}).Build());
    // The other text holds the name without the prefix, and that is enough to keep the target out
    // of the first text.
    TextOf(*block.page, 1).GetParagraph(0).AddBookmark(u"held", {0, 1});
    block.context->AddLinkTarget({{}, u"held"});
    block.context->AddLinkTarget({{}, u"new"});

    block.WriteAndAnalyze();

    EXPECT_EQ(TextOf(*block.page).FindBookmark(u"AuxDocumentBookmark:held"), Tsl::NotFound);
    EXPECT_EQ(TextOf(*block.page).FindBookmark(u"AuxDocumentBookmark:new"), 0);
}

// It promises one source more than it has.
struct CDamagedContext : Host::CPageContext {
    int GetLinkSourceCount() const override { return CPageContext::GetLinkSourceCount() + 1; }
    CLinkSource GetLinkSource(int index) const override
    {
        // With one source added the count is 2: index 0 is answered and index 1 throws as a
        // damaged file would. With isHostAtFault set, index 1 goes on to the base class, which has
        // no such source.
        if (index == CPageContext::GetLinkSourceCount() && !isHostAtFault) {
            throw Tsl::CFileException(u"source.pdf", "damaged");
        }
        return CPageContext::GetLinkSource(index);
    }

    bool isHostAtFault = false;
};

TEST(HyperlinkAnalyzer, KeepsWhatADamagedSourceFileGaveButPassesOnInternalErrors)
{
    CLinkedBlock block({"one two"});
    const auto context = Tsl::MakeObject<CDamagedContext>();
    context->AddLinkSource({Cells(0, 0, 3), {}, u"t"});
    context->AddLinkTarget({{}, u"t"});
    block.context = context;

    // The exception ends the reading of the sources, but the one already read becomes a link, and
    // its target is still placed.
    EXPECT_THAT(block.WriteAndAnalyze(), ElementsAre("{one -> AuxDocumentBookmark:t} two"));
    EXPECT_EQ(TextOf(*block.page).FindBookmark(u"AuxDocumentBookmark:t"), 0);

    // The block shares this context, so the switch takes effect without building a new block.
    context->isHostAtFault = true;
    EXPECT_THROW(block.WriteAndAnalyze(), Tsl::CInternalError);
}

} // namespace
} // namespace Lumora
