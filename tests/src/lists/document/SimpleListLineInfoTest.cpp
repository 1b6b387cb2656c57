/*
 * Tests the records that stand for possible list lines and the marker entries they carry. A marker
 * entry is filled from a parser's reading of a line, then the queries over finder data are asked
 * about the entries gathered so far. Two further tests build whole records, one from an item saved
 * in the host and one from the analysed lines of a drawn page. The finder data comes from a class
 * registry, so the fixture registers the host classes before a test body runs.
 */
#include "pagemodel/results/SimpleListLineInfo.h"

#include "lists/document/FinderDataQueries.h"
#include "lists/markers/EnumerationParsers.h"

#include "entry/params/LumoraParams.h"
#include "host/objects/HostClasses.h"
#include "host/objects/document/Lists.h"
#include "pagemodel/BriefLine.h"
#include "pagemodel/BriefLineAllocator.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/BriefText.h"
#include "tessil/Registry.h"
#include "tests/support/AnalyseThrough.h"
#include "tests/support/DrawnDocument.h"

#include <gmock/gmock.h>

#include <vector>

namespace Lumora {
namespace {

using testing::ElementsAre;
using TextLayout::ISimpleListFinderData;

class SimpleListLineInfo : public testing::Test {
protected:
    SimpleListLineInfo() { Host::RegisterHostClasses(); }
};

Tsl::CPtr<ISimpleListFinderData> NewFinderData()
{
    return Tsl::CreateObject<ISimpleListFinderData>(ISimpleListFinderData::ClassName);
}

// The entry that the parser of the type makes of the line, or null when it reads no marker there.
const TextLayout::IListMarkerEntry* EntryOf(ISimpleListFinderData& data, std::u16string_view line,
                                            TEnumerationParserType type)
{
    // The line is parsed before an entry is added, so a line without a marker of this type leaves
    // the finder data as it was.
    const CEnumerationParser& parser = GetEnumerationParser(type);
    if (!parser.ParseMarker(line, MarkerBoundary::Separator)) {
        return nullptr;
    }
    // AddMarker appends, so the new entry is the last one. Entries from several calls on the same
    // data pile up there, and the queries in the tests count them together.
    CSimpleListLineInfo::FillMarkerEntry(line, &parser, &data.AddMarker());
    return &data.GetMarker(data.GetMarkerCount() - 1);
}

TEST_F(SimpleListLineInfo, RecordsHowAParserReadsTheMarker)
{
    const auto data = NewFinderData();
    const auto* composite = EntryOf(*data, u"2.3.1) Text", EP_Parser123);
    ASSERT_NE(composite, nullptr);
    EXPECT_EQ(composite->GetParserName(), u"EP_Parser123");
    // One entry holds the whole composite number: 2.3.1) gives the components 2, 3 and 1, and the
    // closing bracket goes to the suffix.
    EXPECT_THAT(composite->GetComponents(), ElementsAre(2, 3, 1));
    EXPECT_EQ(composite->GetNumeratorSuffix(), u")");
    EXPECT_EQ(composite->GetPrefix(), u"");

    const auto* bullet = EntryOf(*data, u"\u2022 Item", EP_Bullet);
    ASSERT_NE(bullet, nullptr);
    EXPECT_EQ(bullet->GetParserName(), u"EP_Bullet");
    // A bullet has no number, but its component list is not empty: it holds a single -1.
    EXPECT_THAT(bullet->GetComponents(), ElementsAre(-1));
    EXPECT_EQ(bullet->GetBullet(), u"\u2022");
    EXPECT_EQ(bullet->GetPrefix(), u"");

    // From here both entries count: one bullet among two markers gives 0.5, and the longest
    // component list, that of 2.3.1, gives 3.
    EXPECT_FLOAT_EQ(ShareOfBulletMarkers(data.Get()), 0.5F);
    EXPECT_FLOAT_EQ(MaxComponentCount(data.Get()), 3);
    EXPECT_FLOAT_EQ(MarkerTextAgreement(data.Get(), MarkerText::NumeratorSuffix), 0);
    // Of the two markers only 2.3.1) ends in a one, which gives one half. Asked of all components,
    // the result is minus one half, so that value can fall below zero and must not be read as a
    // plain share.
    EXPECT_FLOAT_EQ(LastComponentFirstNumber(data.Get()), 1.0F / 2);
    EXPECT_FLOAT_EQ(AllComponentsFirstNumber(data.Get()), -1.0F / 2);
    EXPECT_EQ(ParserTypesOf(data.Get()), CParserTypeSet().set(EP_Parser123).set(EP_Bullet));
}

TEST_F(SimpleListLineInfo, DropsTheSpaceAfterAPrefixCharacter)
{
    const auto data = NewFinderData();
    const auto* entry = EntryOf(*data, u"( 1) Text", EP_Parser123);
    ASSERT_NE(entry, nullptr);
    // The space between the bracket and the number stays in the numerator prefix, while the prefix
    // keeps the bracket alone.
    EXPECT_EQ(entry->GetNumeratorPrefix(), u" ");
    EXPECT_EQ(entry->GetPrefix(), u"(");
}

TEST_F(SimpleListLineInfo, FindsTypesByNameWithoutRegardToCase)
{
    const auto data = NewFinderData();
    TextLayout::IListMarkerEntry& entry = data->AddMarker();
    entry.SetParserName(u"ep_abc");
    EXPECT_EQ(GetMarkerParserType(&entry), EP_abc);
    // Every name finds its own type, however it is spelt, so no two names may differ only in case.
    for (const CParserTypeName& name : GetParserTypeNames()) {
        // Each name is tried as the table spells it and in lower case. The same entry serves for
        // all of them, since setting a name replaces the one before.
        for (const Tsl::CUnicodeString& spelling : {Tsl::CUnicodeString(name.name), Tsl::ToLower(name.name)}) {
            entry.SetParserName(spelling);
            EXPECT_EQ(GetMarkerParserType(&entry), name.type) << Tsl::ToUtf8(spelling);
        }
    }
    entry.SetParserName(u"EP_Nothing");
    // A name that is not in the table gives EP_Unknown instead of failing.
    EXPECT_EQ(GetMarkerParserType(&entry), EP_Unknown);
    // Missing finder data counts as data without markers and gives a share of zero.
    EXPECT_FLOAT_EQ(ShareOfNumberMarkers(nullptr), 0);
    // The only entry now bears the unknown name, so the search by type finds nothing and returns
    // null.
    EXPECT_EQ(FindMarkerOfType(data.Get(), EP_abc), nullptr);
}

TEST_F(SimpleListLineInfo, KeepsTheMainFlowFlagOfASavedItem)
{
    const auto saved = Tsl::MakeObject<Host::CListItem>();
    Host::CListItem& item = *saved;
    item.SetName(u"SimpleListBookmark7");
    item.SetPage(4);
    item.SetInMainFlow(false);
    const auto data = NewFinderData();
    data->SetWordCount(3);
    item.SetFinderData(data.Get());

    const CSimpleListLineInfo record = CSimpleListLineInfo::FromSavedItem(&item);
    EXPECT_FALSE(record.isMainFlow);
    EXPECT_FALSE(record.isFromModel);
    // A record made from a saved item has no page line behind it, so code that takes records from
    // both sources must check for null here.
    EXPECT_EQ(record.line, nullptr);
    EXPECT_EQ(record.pageIndex, 4);
    EXPECT_EQ(record.bookmarkName, u"SimpleListBookmark7");
    ASSERT_NE(record.finderData, nullptr);
    // The record holds another object than the one handed to the item, with the same word count.
    // Finder data must therefore be compared by content and not by address.
    EXPECT_NE(record.finderData.Get(), data.Get());
    EXPECT_EQ(record.finderData->GetWordCount(), 3);
}

TEST_F(SimpleListLineInfo, MeasuresTheLinesAboveTheListProbabilityBound)
{
    const auto document = DocumentFromText({{"B|1. First item of the list:", "B|Some text", "B|"}});
    auto analysed = AnalyseThrough(DocumentStep::SectionSpaces, document);
    const CBriefText& text = *analysed.Batch().GetPages()[0]->GetTexts()[0];
    ASSERT_GE(text.GetLineCount(), 2);
    text.GetLine(0).SetListProbability(0.9F);
    // This line lies exactly on the bound and still yields no record below, so a line needs a
    // probability strictly above it.
    text.GetLine(1).SetListProbability(CSimpleListLineInfo::MinListProbability);

    Tsl::CArray<CSimpleListLineInfo> records;
    CTextColumnRects columns;
    const Tsl::CRect& first = text.GetLine(0).GetLetterRect();
    // The column reaches 10 beyond the letters on the left and 20 on the right, and these margins
    // come back as the two indents.
    columns.Set(&text, Tsl::CRect(first.left - 10, 0, first.right + 20, 10000));
    CSimpleListLineInfo::AppendTextLines(columns, text, true, records);

    ASSERT_EQ(records.Size(), 1);
    const CSimpleListLineInfo& record = records[0];
    // The record refers to the text's own line, not to a copy of it.
    EXPECT_EQ(record.line, &text.GetLine(0));
    EXPECT_TRUE(record.isFromModel);
    EXPECT_TRUE(record.isMainFlow);
    const ISimpleListFinderData& data = *record.finderData;
    EXPECT_FLOAT_EQ(data.GetListProbability(), 0.9F);
    // The marker counts as a word: "1.", "First", "item", "of", "the" and "list:" make six.
    EXPECT_EQ(data.GetWordCount(), 6);
    EXPECT_TRUE(data.IsLastLetterColon());
    EXPECT_EQ(data.GetLeftIndent(), 10);
    EXPECT_EQ(data.GetRightIndent(), 20);
    // The height is that of the letters, but at least one, even for a flat rectangle.
    EXPECT_EQ(data.GetLineHeight(), std::max(1, first.bottom - first.top));
    ASSERT_NE(FindMarkerOfType(&data, EP_Parser123), nullptr);
    EXPECT_THAT(FindMarkerOfType(&data, EP_Parser123)->GetComponents(), ElementsAre(1));
}

} // namespace
} // namespace Lumora
