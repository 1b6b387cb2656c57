#include "host/objects/archive/DocumentArchive.h"
#include "host/objects/document/Document.h"
#include "host/objects/document/PageStore.h"
#include "hostapi/document/Lists.h"
#include "tessil/Archive.h"
#include "tessil/Registry.h"
#include "tests/support/Errors.h"
#include "tests/support/HandMadeArchive.h"
#include "tests/system/LibraryTest.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <string_view>
#include <vector>

namespace Lumora {
namespace {

using TestSupport::CHandMadeArchive;

// A field whose meaning is lost; none of its bytes is a valid version, so a reader out of step fails at once.
constexpr int Any = 0x63636363;

// A document saved by an earlier version names the style records of that version. The library reads past them by
// their registered names, so that such a document still loads.
class LegacyStyles : public CLibraryTest {
protected:
    // Reads what the library's object of the class makes of the bytes, and returns how many bytes it left.
    static int BytesLeftAfterLoading(std::u16string_view className, const CHandMadeArchive& stored)
    {
        Tsl::CArchive archive = Tsl::CArchive::ForLoading(stored.File());
        Tsl::DoCreateObject(className)->Serialize(archive);
        return archive.BytesLeft();
    }
};

// The three records as an earlier version stored them, with contents.
std::vector<std::pair<std::u16string_view, CHandMadeArchive>> StoredRecords()
{
    // Three PDF styles, one of each layout that the records had.
    CHandMadeArchive pdfStyles;
    pdfStyles.Bytes({0}).Ints({1000, 0}).Bytes({2, 1});
    pdfStyles.Ints({3}).Bytes({0, 0}).Narrow("Serif").Ints({Any}).Bytes({99, 99});
    pdfStyles.Ints({4}).Bytes({1, 0}).Narrow("Serif").Narrow("Bold").Ints({Any}).Bytes({99, 99}).Ints({1000});
    // Two styles of a block, then a PDF style of the latest layout.
    CHandMadeArchive inBlockStyles;
    inBlockStyles.Bytes({1}).Ints({2}).Bytes({0}).Ints({Any, Any}).Bytes({99, 1}).Ints({Any, Any, Any}).Ints({1, Any});
    inBlockStyles.Bytes({2, 0}).Narrow("Serif").Narrow("Bold").Ints({Any}).Bytes({99, 99}).Ints({Any});
    return {{u"Lumora.CPdfFontStylesStorage", pdfStyles},
            {u"Lumora.TextStyles", CHandMadeArchive().Bytes({2}).Ints({0, 0, 0})},
            {u"Lumora.InBlockStyles", inBlockStyles}};
}

TEST_F(LegacyStyles, AreReadPastByTheirRegisteredNames)
{
    for (const auto& [className, stored] : StoredRecords()) {
        EXPECT_EQ(BytesLeftAfterLoading(className, stored), 0) << Tsl::ToUtf8(className);
    }
}

// A saved document of an earlier version keeps the records among its named objects, each behind its class name and
// length; the named object stored after them comes back whole.
TEST_F(LegacyStyles, ASavedDocumentHoldingThemLoadsWithTheObjectAfterThemWhole)
{
    const auto document = Tsl::MakeObject<Host::CDocument>();
    for (const auto& [className, stored] : StoredRecords()) {
        document->GetNamedObjects().SetValue(className, Tsl::DoCreateObject(className));
    }
    auto after = Tsl::CreateObject<TextLayout::ISimpleListFinderData>(TextLayout::ISimpleListFinderData::ClassName);
    after->SetWordCount(7);
    after->AddMarker().SetPrefix(u"Art. ");
    document->GetNamedObjects().SetValue(u"After", after);
    Tsl::CMemoryFile saved = Host::StoreDocument(*document);

    // This version stores the records empty: put the earlier contents in their place, behind their own length.
    const auto entry = [](std::u16string_view className, const Tsl::CMemoryFile& contents) {
        CHandMadeArchive stored;
        stored.Narrow(Tsl::ToUtf8(className)).Bytes({contents.bytes.Size()}).Append(contents);
        return stored;
    };
    for (const auto& [className, stored] : StoredRecords()) {
        const CHandMadeArchive empty = entry(className, Tsl::StoreToMemory(*Tsl::DoCreateObject(className)));
        const std::span<const std::uint8_t> bytes = saved.bytes.Span();
        const auto found = std::ranges::search(bytes, empty.File().bytes.Span());
        ASSERT_FALSE(found.empty()) << Tsl::ToUtf8(className);
        const int at = static_cast<int>(found.begin() - bytes.begin());
        saved.bytes.DeleteAt(at, empty.File().bytes.Size());
        saved.bytes.InsertArrayAt(entry(className, stored.File()).File().bytes.Span(), at);
    }

    const auto loaded = Host::LoadDocument(saved, Tsl::MakeObject<Host::CPageStoreInMemory>());
    for (const auto& [className, stored] : StoredRecords()) {
        EXPECT_NE(loaded->GetNamedObjects().GetValue(className), nullptr) << Tsl::ToUtf8(className);
    }
    const auto* read =
        dynamic_cast<const TextLayout::ISimpleListFinderData*>(loaded->GetNamedObjects().GetValue(u"After"));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetWordCount(), 7);
    ASSERT_EQ(read->GetMarkerCount(), 1);
    EXPECT_EQ(read->GetMarker(0).GetPrefix(), u"Art. ");
}

TEST_F(LegacyStyles, RefuseCountsThatTheBytesCannotHold)
{
    const std::pair<std::u16string_view, CHandMadeArchive> cases[] = {
        {u"Lumora.CPdfFontStylesStorage", CHandMadeArchive().Bytes({0}).Ints({-1, -1})},
        {u"Lumora.InBlockStyles", CHandMadeArchive().Bytes({1}).Ints({0, INT32_MAX})}};
    for (const auto& [className, stored] : cases) {
        EXPECT_THAT([&] { BytesLeftAfterLoading(className, stored); }, TestSupport::Raises(Tsl::ERR_BAD_ARCHIVE))
            << Tsl::ToUtf8(className);
    }
}

} // namespace
} // namespace Lumora
