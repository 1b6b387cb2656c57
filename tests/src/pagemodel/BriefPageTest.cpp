/*
 * Checks that the brief page mirrors the text of its host page and that the two stay in step
 * through unloading, loading, splitting and inserting. The helpers turn a host text into plain
 * values, which a test takes before a change and compares afterwards, since links to the host are
 * dropped by Unload and texts are divided by a split. A split of an attached block reaches the
 * host at once, while a split of a detached one waits for Load. The last two tests cover the rule
 * that one batch exists at a time, also when several threads try together.
 */
#include "pagemodel/BriefPage.h"
#include "hostapi/textlayout/ElementStore.h"
#include "hostapi/textlayout/Paragraph.h"
#include "hostapi/textlayout/Text.h"
#include "pagemodel/BriefDaBlock.h"
#include "pagemodel/BriefLine.h"
#include "pagemodel/BriefPageElement.h"
#include "pagemodel/BriefParagraph.h"
#include "pagemodel/BriefText.h"
#include "pagemodel/results/PagePrimaryStructure.h"
#include "tessil/Errors.h"
#include "tessil/Registry.h"
#include "tests/support/BriefDocument.h"
#include "tools/typeset/PageBuilder.h"
#include "tools/typeset/PageFromText.h"

#include <gmock/gmock.h>

#include <atomic>
#include <latch>
#include <thread>

namespace Lumora {
namespace {

using testing::ElementsAre;

// The indents and the empty lines mark the paragraphs, which have 2, 2 and 1 lines. Tests rely on
// the first having two lines, so that it can be cut, and on there being several paragraphs to
// share between blocks.
Tsl::CPtr<Host::CPage> PageOfThreeParagraphs()
{
    return Analysed(Typeset::PageFromText({"   The harbour master keeps a", "record of every vessel.", "",
                                           "   Readings are taken twice", "a day.", "", "   The last one at dusk."}));
}

int HostCharCount(const TextLayout::IText& text)
{
    int count = 0;
    for (int index = 0; index < text.GetParagraphCount(); ++index) {
        count += text.GetParagraph(index).GetLength();
    }
    return count;
}

// Joins the paragraphs with nothing added between them, so the strings of two texts made by a
// split can be put together and compared with the string of the whole.
std::u16string HostChars(const TextLayout::IText& text)
{
    std::u16string chars;
    for (int index = 0; index < text.GetParagraphCount(); ++index) {
        chars += text.GetParagraph(index).GetChars();
    }
    return chars;
}

// Each character with the index of its recognised character and the first bookmark on it.
std::u16string Fingerprint(const TextLayout::IText& text)
{
    std::u16string print;
    for (int index = 0; index < text.GetParagraphCount(); ++index) {
        const TextLayout::IParagraph& paragraph = text.GetParagraph(index);
        for (int position = 0; position < paragraph.GetLength(); ++position) {
            // A line separator is printed as a paragraph mark, so the print stays the same if a
            // split puts one in place of the other.
            print += paragraph.GetChars()[position] == TextLayout::LineSeparatorChar ? TextLayout::ParagraphMarkChar
                                                                                     : paragraph.GetChars()[position];
            // The index is shifted by one, so index 0 is printed as code 1.
            print += static_cast<char16_t>(paragraph.GetRecognizedIndex(position) + 1);
            // Both names used below, MarkA and MarkB, begin with this string. The full name is
            // printed, so a bookmark that is lost, moved or swapped changes the result.
            if (const TextLayout::CBookmark* bookmark = paragraph.FindBookmarkAt(position, u"Mark")) {
                print += bookmark->name.View();
            }
        }
    }
    return print;
}

// Gives one count per paragraph and not a total, so that a line which slips from one paragraph
// into the next is noticed too.
std::vector<int> LineCounts(const CBriefText& text)
{
    std::vector<int> counts;
    for (const CBriefParagraph* paragraph : text.GetParagraphs()) {
        counts.push_back(paragraph->GetLineCount());
    }
    return counts;
}

TEST(BriefPage, MirrorsTheTextOfTheHostPage)
{
    const CBriefDocumentOfPages document({PageOfThreeParagraphs()});
    const CBriefPage& page = document.Page(0);
    ASSERT_TRUE(page.IsLoaded() && page.IsBuiltFromLoadedPage());
    EXPECT_EQ(page.GetResolution(), 300);
    ASSERT_EQ(page.GetTexts().size(), 1U);
    const CBriefText& text = *page.GetTexts()[0];
    const TextLayout::IText& host = *text.GetHostText();
    EXPECT_EQ(text.GetParagraphCount(), host.GetParagraphCount());
    EXPECT_EQ(text.GetChars().View(), HostChars(host));
    // The letter count takes in every character of the host paragraphs, not just the alphabetic
    // ones.
    EXPECT_EQ(text.GetLetterCount(), HostCharCount(host));
    EXPECT_FALSE(text.GetRect().IsEmpty());
    EXPECT_TRUE(page.GetContentRect().Contains(text.GetRect()));
    for (const CBriefLine* line : text.GetLines()) {
        EXPECT_TRUE(line->Has(BriefLineFlag::UprightRect));
        EXPECT_FALSE(line->GetLetterRect().IsEmpty());
        EXPECT_NE(line->GetMeanLetterMeasure(), 0);
    }
    EXPECT_NO_THROW(document.Batch().CheckTexts());
    EXPECT_EQ(page.GetPrimaryStructure()->GetPageNumber(), 1);
}

TEST(BriefPage, UnloadingAndLoadingLeavesTheHostAsItWas)
{
    CBriefDocumentOfPages document({PageOfThreeParagraphs()});
    CBriefPage& page = document.Page(0);
    const TextLayout::IText& host = *page.GetTexts()[0]->GetHostText();
    // A copy of the characters, because the host text is fetched anew after Load and the reference
    // above is not used again.
    const std::u16string before = HostChars(host);
    const int paragraphs = host.GetParagraphCount();

    page.Unload(true);
    EXPECT_FALSE(page.IsLoaded());
    // Unload keeps the brief blocks and texts and cuts only their links to the host, so they can
    // still be read here.
    EXPECT_FALSE(page.GetTexts()[0]->IsAttached());
    EXPECT_EQ(page.GetBlocks()[0]->GetHostBlock(), nullptr);
    page.Load();
    EXPECT_TRUE(page.GetTexts()[0]->IsAttached());
    EXPECT_EQ(HostChars(*page.GetTexts()[0]->GetHostText()), before);
    EXPECT_EQ(page.GetTexts()[0]->GetHostText()->GetParagraphCount(), paragraphs);
    // Load is not repeatable: a page that is already loaded throws.
    EXPECT_THROW(page.Load(), Tsl::CInternalError);
}

TEST(BriefPage, ABlockSplitWhileDetachedBecomesTwoHostBlocksWhenLoaded)
{
    CBriefDocumentOfPages document({PageOfThreeParagraphs()});
    CBriefPage& page = document.Page(0);
    TextLayout::IText& host = *page.GetTexts()[0]->GetHostText();
    host.GetParagraph(0).AddBookmark(u"MarkA", {3, 2});
    host.GetParagraph(1).AddBookmark(u"MarkB", {5, 1});
    const std::u16string before = Fingerprint(host);
    ASSERT_GE(page.GetTexts()[0]->GetParagraphCount(), 2);
    page.Unload(true);

    CBriefDaBlock& block = *page.GetBlocks()[0];
    // A split at paragraph 0 would leave the old part with nothing, so it throws.
    EXPECT_THROW(CBriefDaBlock::BuildSubBlock(block, 0, 0), Tsl::CInternalError);
    // Null is no failure here. A detached block has no host block to divide, so the split adds a
    // second element to the same block, and Load turns that element into a block of its own.
    EXPECT_EQ(CBriefDaBlock::BuildSubBlock(block, 0, 1), nullptr);
    ASSERT_EQ(block.GetElementCount(), 2);
    EXPECT_EQ(block.GetElement(1).GetIndex(), 1);
    EXPECT_EQ(block.GetElement(1).GetPartNumber(), 1);
    EXPECT_EQ(page.GetElements().size(), 2U);
    EXPECT_EQ(page.GetTexts().size(), 2U);
    // The same as bottom <= top for whole numbers: the two parts may touch but not overlap.
    EXPECT_LT(block.GetElement(0).GetRect().bottom, block.GetElement(1).GetRect().top + 1);

    page.Load();
    ASSERT_EQ(page.GetBlocks().size(), 2U);
    ASSERT_EQ(page.GetTexts().size(), 2U);
    const TextLayout::IText& upper = *page.GetTexts()[0]->GetHostText();
    const TextLayout::IText& lower = *page.GetTexts()[1]->GetHostText();
    // The prints of the two halves must add up to the old one. The lower text therefore keeps the
    // recognised indices it had and does not count again from 0, and both bookmarks stay on their
    // characters.
    EXPECT_EQ(Fingerprint(upper) + Fingerprint(lower), before);
    const Tsl::CRect upperRect = page.GetBlocks()[0]->GetHostBlock()->GetRegion().GetBoundingRect();
    const Tsl::CRect lowerRect = page.GetBlocks()[1]->GetHostBlock()->GetRegion().GetBoundingRect();
    EXPECT_FALSE(upperRect.Intersects(lowerRect));
    EXPECT_NO_THROW(document.Batch().CheckTexts());
}

TEST(BriefPage, AnAttachedBlockSplitsInTheHostAtOnce)
{
    CBriefDocumentOfPages document({PageOfThreeParagraphs()});
    CBriefPage& page = document.Page(0);
    const std::u16string before = HostChars(*page.GetTexts()[0]->GetHostText());
    const int paragraphs = page.GetTexts()[0]->GetParagraphCount();
    // Unlike the split of a detached block, this one returns the new block, because the host block
    // is divided during the call.
    CBriefDaBlock* added = CBriefDaBlock::BuildSubBlock(*page.GetBlocks()[0], 0, 1);
    ASSERT_NE(added, nullptr);
    ASSERT_EQ(page.GetTexts().size(), 2U);
    EXPECT_EQ(page.GetTexts()[0]->GetParagraphCount() + page.GetTexts()[1]->GetParagraphCount(), paragraphs);
    EXPECT_EQ(HostChars(*page.GetTexts()[0]->GetHostText()) + HostChars(*page.GetTexts()[1]->GetHostText()), before);
    // The old block gave up the region of the paragraphs that went, in the host and in its element.
    const Tsl::CRect upper = page.GetBlocks()[0]->GetElement(0).GetRect();
    const Tsl::CRect lower = added->GetElement(0).GetRect();
    EXPECT_FALSE(upper.Intersects(lower));
    // The element and the host block hold their own rectangles, and a split has to shrink both
    // alike.
    EXPECT_EQ(upper, page.GetBlocks()[0]->GetHostBlock()->GetRegion().GetBoundingRect());
    EXPECT_NO_THROW(document.Batch().CheckTexts());
}

TEST(BriefPage, SplittingAParagraphCutsTheHostParagraphAndKeepsListBookmarksOnBoth)
{
    CBriefDocumentOfPages document({PageOfThreeParagraphs()});
    CBriefText& text = *document.Page(0).GetTexts()[0];
    TextLayout::IParagraph& host = text.GetHostText()->GetParagraph(0);
    ASSERT_EQ(host.GetLineCount(), 2);
    // Both bookmarks stand at the start of the first line, so the second line has a bookmark after
    // the split only if it was carried over. The list bookmark is, the heading one is not.
    host.AddBookmark(u"SimpleListBookmark", {0, 3});
    host.AddBookmark(u"Heading:1", {0, 3});
    const int paragraphs = text.GetParagraphCount();

    EXPECT_EQ(CBriefText::SplitParagraph(text, 0, 0), nullptr);
    CBriefParagraph* added = CBriefText::SplitParagraph(text, 0, 1);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->GetIndex(), 1);
    EXPECT_EQ(text.GetParagraphCount(), paragraphs + 1);
    ASSERT_EQ(text.GetHostText()->GetParagraphCount(), paragraphs + 1);
    const TextLayout::IParagraph& rest = text.GetHostText()->GetParagraph(1);
    EXPECT_NE(rest.FindBookmarkAt(0, u"SimpleListBookmark"), nullptr);
    EXPECT_EQ(rest.FindBookmarkAt(0, u"Heading:"), nullptr);
    EXPECT_THROW(CBriefText::SplitParagraph(text, 0, 1), Tsl::CInternalError);
}

TEST(BriefPage, InsertedCharactersFollowTheHostText)
{
    CBriefDocumentOfPages document({PageOfThreeParagraphs()});
    CBriefText& text = *document.Page(0).GetTexts()[0];
    ASSERT_GE(text.GetParagraphCount(), 2);
    const std::vector<int> lineCounts = LineCounts(text);
    // Both insertions stand where the host puts them, the second one after the first.
    for (const auto& [paragraph, code] : {std::pair{0, u'*'}, std::pair{1, u'#'}}) {
        // The host is changed first, and InsertCharAt then brings the brief text into line with
        // it. InsertCharAt does not insert into the host, so both calls are needed.
        text.GetHostText()->GetParagraph(paragraph).InsertChar(
            0, code, *Tsl::CreateObject<TextLayout::ICharParams>(TextLayout::ICharParams::ClassName));
        // The first insertion moves everything behind it by one. If paragraph 0 had n characters,
        // paragraph 1 now starts at n + 1, and the second insertion must use that new start.
        CBriefText::InsertCharAt(text, code, paragraph, 0);
    }
    EXPECT_EQ(text.GetChars().View(), HostChars(*text.GetHostText()));
    // The new characters join the first line of their paragraph and do not make a line of their
    // own.
    EXPECT_EQ(LineCounts(text), lineCounts);
    EXPECT_NO_THROW(text.CheckConsistency());
}

TEST(BriefPage, OnlyOneBatchExistsAtATime)
{
    const CBriefDocumentOfPages document({PageOfThreeParagraphs()});
    EXPECT_THROW(const CBriefDocumentOfPages second({PageOfThreeParagraphs()}), Tsl::CInternalError);
    // The failed attempt must leave the first batch registered and usable.
    EXPECT_NO_THROW(document.Batch().CheckTexts());
}

TEST(BriefLineAllocator, OfBatchesMadeAtOnceOnThreadsOnlyOneIsRegistered)
{
    constexpr int ThreadCount = 8;
    // Each thread counts down exactly once, whether its batch was made or refused.
    std::latch attempted(ThreadCount);
    std::atomic<int> registered = 0;
    std::vector<std::thread> threads;
    for (int thread = 0; thread < ThreadCount; ++thread) {
        threads.emplace_back([&] {
            try {
                // No pages are needed, as making the batch is what registers it.
                const CBriefDocumentOfPages batch({});
                ++registered;
                attempted.count_down();
                // Holds the batch until all eight threads have tried. Without the wait it could be
                // gone before a slow thread starts, which would then register its own and make the
                // count 2.
                attempted.wait();
            } catch (const Tsl::CInternalError&) {
                // A refused thread counts down as well, or the one that holds the batch would wait
                // for ever.
                attempted.count_down();
            }
        });
    }
    // The threads use the latch and the counter by reference, so they must end before the counter
    // is read and before both go out of scope.
    for (std::thread& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(registered, 1);
}

} // namespace
} // namespace Lumora
