#include "tessil/Archive.h"
#include "tessil/Registry.h"
#include "tests/support/Errors.h"
#include "tests/support/HandMadeArchive.h"
#include "tests/system/LibraryTest.h"

#include <gmock/gmock.h>

#include <string_view>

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

TEST_F(LegacyStyles, AreReadPastByTheirRegisteredNames)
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
    const std::pair<std::u16string_view, CHandMadeArchive> cases[] = {
        {u"Lumora.CPdfFontStylesStorage", pdfStyles},
        {u"Lumora.TextStyles", CHandMadeArchive().Bytes({2}).Ints({0, 0, 0})},
        {u"Lumora.InBlockStyles", inBlockStyles}};
    for (const auto& [className, stored] : cases) {
        EXPECT_EQ(BytesLeftAfterLoading(className, stored), 0) << Tsl::ToUtf8(className);
    }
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
