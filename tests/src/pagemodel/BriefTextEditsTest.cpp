/*
 * Runs 300 random edits on a text whose brief form and host form must stay in step, and compares
 * both with a plain list of expected characters after each edit. RecordsOf reads the host text
 * into that list once, after the bookmarks are set; from then on just an insertion changes it,
 * because cuts and joins move paragraph bounds without touching what a character carries. Detached
 * edits change one of the two forms alone, and attaching has to reconcile them.
 */
#include "hostapi/textlayout/Paragraph.h"
#include "hostapi/textlayout/Text.h"
#include "kelpa/dnn/Random.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/BriefParagraph.h"
#include "pagemodel/BriefText.h"
#include "tessil/Registry.h"
#include "tests/support/BriefDocument.h"
#include "tools/typeset/PageFromText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>

#include <string>
#include <vector>

namespace Lumora {
namespace {

// What a character of the host text carries, which edits must leave on it.
struct CCharRecord {
    char16_t code = 0;
    int recognizedIndex = TextLayout::NoRecognizedIndex;
    std::u16string bookmark;
    Glotta::LanguageId language = 0;
    bool hasFont = false;

    bool operator==(const CCharRecord&) const = default;
};

constexpr std::u16string_view MarkPrefix = u"Mark";

// A cut turns a line break into a paragraph mark and a join does the opposite, so the two count as one here.
char16_t Normalized(char16_t code)
{
    return code == TextLayout::LineSeparatorChar ? TextLayout::ParagraphMarkChar : code;
}

// Walks the paragraphs in order and flattens them into one list, so that a place in the list does
// not depend on where paragraphs are cut. One params object is filled anew for each character, and
// its values are taken into the record before the next call.
std::vector<CCharRecord> RecordsOf(const TextLayout::IText& text)
{
    const auto params = Tsl::CreateObject<TextLayout::ICharParams>(TextLayout::ICharParams::ClassName);
    std::vector<CCharRecord> records;
    for (int index = 0; index < text.GetParagraphCount(); ++index) {
        const TextLayout::IParagraph& paragraph = text.GetParagraph(index);
        for (int position = 0; position < paragraph.GetLength(); ++position) {
            const TextLayout::CBookmark* bookmark = paragraph.FindBookmarkAt(position, MarkPrefix);
            paragraph.GetCharParams(position, *params);
            records.push_back({Normalized(paragraph.GetChars()[position]), paragraph.GetRecognizedIndex(position),
                               bookmark != nullptr ? std::u16string(bookmark->name.View()) : u"", params->GetLanguage(),
                               params->GetFontFormatting() != nullptr});
        }
    }
    return records;
}

void MarkEveryTenthChar(TextLayout::IText& text)
{
    int count = 0;
    for (int index = 0; index < text.GetParagraphCount(); ++index) {
        TextLayout::IParagraph& paragraph = text.GetParagraph(index);
        // The last character of a paragraph gets no bookmark: a paragraph of 11 characters is
        // marked at 0 alone, one of 12 at 0 and 10.
        for (int position = 0; position + 1 < paragraph.GetLength(); position += 10) {
            paragraph.AddBookmark(u"Mark" + std::u16string(1, static_cast<char16_t>(u'A' + count++ % 26)),
                                  {position, 1});
        }
    }
}

// Gives 0 to bound - 1. The bound must be above zero, since the remainder of a division by zero is
// undefined.
int RandomBelow(Kelpa::CRandom& random, int bound)
{
    return static_cast<int>(random.Next() % static_cast<std::uint64_t>(bound));
}

// Random cuts, joins and insertions of characters, on attached and detached texts, against a plain list of what each
// host character carries: its code, recognised character, bookmark, language and font.
TEST(BriefTextEdits, RandomEditsKeepEveryCharacterWithWhatItCarries)
{
    std::vector<std::string> lines;
    for (int paragraph = 0; paragraph < 4; ++paragraph) {
        lines.insert(lines.end(), {"   The harbour master keeps a", "record of every vessel that comes",
                                   "in, and of every one that leaves.", ""});
    }
    CBriefDocumentOfPages document({Analysed(Typeset::PageFromText(lines))});
    CBriefText& text = *document.Page(0).GetTexts()[0];
    MarkEveryTenthChar(*text.GetHostText());
    std::vector<CCharRecord> expected = RecordsOf(*text.GetHostText());
    const auto params = Tsl::CreateObject<TextLayout::ICharParams>(TextLayout::ICharParams::ClassName);
    // Most characters can be told from an inserted one by what they carry.
    const CCharRecord inserted{u'*', -1, u"", params->GetLanguage(), params->GetFontFormatting() != nullptr};
    // Were fewer characters distinguishable, an edit that gave moved characters the parameters of
    // an inserted one could pass unnoticed.
    ASSERT_GT(std::ranges::count_if(expected,
                                    [&inserted](const CCharRecord& record) {
                                        return record.language != inserted.language ||
                                               record.hasFont != inserted.hasFont;
                                    }),
              static_cast<std::ptrdiff_t>(expected.size() / 2));

    Kelpa::CRandom random(15);
    for (int edit = 0; edit < 300; ++edit) {
        const int paragraphIndex = RandomBelow(random, text.GetParagraphCount());
        const CBriefParagraph& paragraph = text.GetParagraph(paragraphIndex);
        switch (RandomBelow(random, 4)) {
        case 0:
            CBriefText::SplitParagraph(text, paragraphIndex, RandomBelow(random, paragraph.GetLineCount()));
            break;
        case 1: {
            const int offset = RandomBelow(random, paragraph.GetCharCount());
            // The host text and the brief text each take the character at the same paragraph and
            // offset. The expected list takes it once, at the paragraph's first character plus the
            // offset: 40 + 3 = 43 for offset 3 in a paragraph that starts at 40.
            text.GetHostText()->GetParagraph(paragraphIndex).InsertChar(offset, u'*', *params);
            CBriefText::InsertCharAt(text, u'*', paragraphIndex, offset);
            expected.insert(expected.begin() + paragraph.GetFirstChar() + offset, inserted);
            break;
        }
        case 2: {
            // Cut the host paragraph behind the back of the detached text: attaching joins it again.
            TextLayout::IText& host = text.DetachHostText();
            TextLayout::IParagraph& hostParagraph = host.GetParagraph(paragraphIndex);
            if (hostParagraph.GetLineCount() > 1) {
                hostParagraph.SplitAfterLines(1 + RandomBelow(random, hostParagraph.GetLineCount() - 1));
            }
            CBriefText::AttachHostText(text, host);
            break;
        }
        default: {
            // The opposite of the case above: the brief paragraph is cut while the host text is
            // detached, and the host has not seen that cut when it is attached.
            TextLayout::IText& host = text.DetachHostText();
            CBriefText::SplitParagraph(text, paragraphIndex, RandomBelow(random, paragraph.GetLineCount()));
            CBriefText::AttachHostText(text, host);
            break;
        }
        }
        // A fatal assertion ends the test at the first bad edit, so that later edits do not run on
        // a text that is already out of step.
        ASSERT_NO_THROW(text.CheckConsistency()) << edit;
        ASSERT_EQ(RecordsOf(*text.GetHostText()), expected) << edit;
        std::u16string briefChars(text.GetChars().View());
        for (char16_t& code : briefChars) {
            code = Normalized(code);
        }
        std::u16string hostChars;
        for (const CCharRecord& record : expected) {
            hostChars += record.code;
        }
        ASSERT_EQ(briefChars, hostChars) << edit;
    }
    // The text is made of four blocks, so a larger count shows that some cuts lasted to the end.
    EXPECT_GT(text.GetParagraphCount(), 4);
}

} // namespace
} // namespace Lumora
