/*
 * Checks that a parameter object keeps its fields through defaults, archives of several versions
 * and overrides taken from the settings. StoredParams writes an archive by hand, and FieldsOf
 * flattens a parameter object into twelve numbers that the tests compare with tables, so the
 * helper and the tables must agree on one field order. The override tests first put text into the
 * shared settings store and then look at what the override makes of a host object.
 */
#include "entry/params/LumoraParams.h"
#include "entry/params/LumoraParamsOverride.h"
#include "tessil/Archive.h"
#include "tessil/SettingsStore.h"
#include "tests/support/Errors.h"
#include "tests/support/HandMadeArchive.h"

namespace Lumora {
namespace {

using TestSupport::CHandMadeArchive;

// Every field, in the order of the stored form; each colour record is a number with a bit for each option.
std::vector<int> FieldsOf(const ILumoraParams& params)
{
    // Text is bit 0 and word background is bit 5, so 0b010011, or 19, stands for text, background
    // and range.
    const auto colors = [&params](PageColorKind kind) {
        const auto [text, background, grayText, grayBackground, range, wordBackground] = params.GetColorOptions(kind);
        return text | background << 1 | grayText << 2 | grayBackground << 3 | range << 4 | wordBackground << 5;
    };
    return {int(params.GetFlags().Bits()),
            int(params.GetParagraphExtractionMode()),
            colors(PageColorKind::Photo),
            colors(PageColorKind::Scan),
            colors(PageColorKind::Synthetic),
            int(params.GetFontDetectionMode()),
            int(params.GetFontDetectionAttributes().Bits()),
            int(params.GetMonospaceDetectionMode()),
            params.GetPagePoolSize(),
            int(params.GetPageSizeAttributes().Bits()),
            int(params.GetPageSizeDetectionMode()),
            int(params.GetPdfOutlineProcessingMode())};
}

// No field has its default, and the flags have bits that have no name.
Tsl::CMemoryFile StoredParams(int version)
{
    CHandMadeArchive stored;
    stored.Bytes({version}).Ints({0x40000108}).Bytes({4});
    for (int record = 0; record < 3; ++record) {
        // Each record turns on a different option, so that swapped records show. With the sixth
        // byte they read as 1 + 32 = 33, 2 + 32 = 34 and 4 + 32 = 36.
        stored.Bytes({record == 0, record == 1, record == 2, 0, 0});
        if (version >= 4) {
            stored.Bytes({1});
        }
    }
    stored.Bytes({3}).Ints({0x100}).Bytes({1}).Ints({7});
    if (version >= 1) {
        stored.Ints({2});
    }
    if (version >= 2) {
        stored.Bytes({0});
    }
    if (version >= 3) {
        stored.Bytes({4});
    }
    return stored.File();
}

TEST(LumoraParams, StartWithTheDefaults)
{
    CLumoraParams params;
    EXPECT_EQ(FieldsOf(params), (std::vector{0x108FFC06, 0, 0, 0b010011, 0b001111, 2, 0x6FF, 0, 32, 3, 1, 2}));

    // The first argument chooses the flags to touch and the second gives their new state, so
    // QF_DetectToc is cleared here, not left alone.
    params.SetFlags(QF_DetectLists | QF_DetectToc, QF_DetectLists);
    EXPECT_TRUE(params.HasFlag(QF_DetectLists));
    EXPECT_FALSE(params.HasFlag(QF_DetectToc));

    // The setter replaces the whole set. The query wants all the attributes it is given, so having
    // one of two fails, while an empty question holds.
    params.SetPageSizeAttributes(PSA_UseInternationalSizes);
    EXPECT_FALSE(params.HasPageSizeAttributes(PSA_UseInternationalSizes | PSA_UseAmericanSizes));
    EXPECT_TRUE(params.HasPageSizeAttributes({}));
}

TEST(LumoraParams, LoadEveryArchiveVersionAndStoreTheLast)
{
    // Before version 5 the colour records come in the order scan, synthetic, photo, so the bytes
    // that version 5 reads as 33, 34, 36 give 36, 33, 34 in version 4. A field that a version
    // lacks gets its default, such as 3 for the page size attributes in version 0.
    const std::pair<int, std::vector<int>> cases[] = {{5, {0x40000108, 4, 33, 34, 36, 3, 0x100, 1, 7, 2, 0, 4}},
                                                      {4, {0x40000108, 4, 36, 33, 34, 3, 0x100, 1, 7, 2, 0, 4}},
                                                      {3, {0x40000108, 4, 4, 1, 2, 3, 0x100, 1, 7, 2, 0, 4}},
                                                      {2, {0x40000108, 4, 4, 1, 2, 3, 0x100, 1, 7, 2, 0, 2}},
                                                      {1, {0x40000108, 4, 4, 1, 2, 3, 0x100, 1, 7, 2, 1, 2}},
                                                      {0, {0x40000108, 4, 4, 1, 2, 3, 0x100, 1, 7, 3, 1, 2}}};
    // One object takes the loads from the newest version to the oldest, so a value left over from
    // the load before would be noticed.
    CLumoraParams params;
    for (const auto& [version, fields] : cases) {
        Tsl::LoadFromMemory(StoredParams(version), params);
        EXPECT_EQ(FieldsOf(params), fields) << "version " << version;
        EXPECT_EQ(FieldsOf(*CloneLumoraParams(params)), fields) << "version " << version;
    }
    // The loop has ended with version 0. Storing must give back the very bytes of version 5,
    // including the flag bits without a name.
    Tsl::LoadFromMemory(StoredParams(5), params);
    EXPECT_EQ(Tsl::StoreToMemory(params).bytes, StoredParams(5).bytes);
    EXPECT_THAT([&] { Tsl::LoadFromMemory(StoredParams(6), params); },
                TestSupport::Raises(Tsl::ERR_BAD_ARCHIVE_VERSION));
}

class ParamsOverride : public testing::Test {
protected:
    ~ParamsOverride() override { Tsl::ResetSettings(); }

    Tsl::CPtr<const ILumoraParams> With(std::initializer_list<std::pair<const char16_t*, const char16_t*>> settings)
    {
        // Each call starts from an empty store, so only the settings it is given count.
        Tsl::ResetSettings();
        for (const auto& [name, text] : settings) {
            Tsl::SetSettingText(u"Lumora\\LumoraParams_Final", name, text);
        }
        return CLumoraParamsOverride::Instance().Apply(host);
    }

    Tsl::CPtr<ILumoraParams> host = Tsl::MakeObject<CLumoraParams>();
};

TEST_F(ParamsOverride, DoesNothingUntilItIsSwitchedOn)
{
    EXPECT_EQ(With({{u"QF_DetectToc", u"False"}}), host);
}

TEST_F(ParamsOverride, AloneOnlySpreadsTheScanColorsOverEveryKindOfPage)
{
    // The scan record is 34, and it replaces both 33 and 36. "Default" leaves the font detection
    // mode at 3, and "Perhaps" is not taken for a true value.
    Tsl::LoadFromMemory(StoredParams(5), *host);
    EXPECT_EQ(
        FieldsOf(*With(
            {{u"ReplaceLumoraParams", u"True"}, {u"FontDetectionMode", u"Default"}, {u"QF_DetectToc", u"Perhaps"}})),
        (std::vector{0x40000108, 4, 34, 34, 34, 3, 0x100, 1, 7, 2, 0, 4}));
}

TEST_F(ParamsOverride, ReplacesTheNamedFieldsOfACopy)
{
    const auto params = With({{u"ReplaceLumoraParams", u"True"},
                              {u"QF_DetectToc", u"False"},
                              {u"QF_SaveMemory", u"True"},
                              {u"ParagraphExtractionMode", u"Space Formatting (Single Line)"},
                              {u"DetectTextColor", u"False"},
                              {u"DetectWordBackgroundColor", u"True"},
                              {u"FontDetectionMode", u"None"},
                              {u"FDA_DetectSpacing", u"True"},
                              {u"MonospaceDetectionMode", u"Force Monospace"},
                              {u"PagePoolSize", u"5"},
                              {u"PSA_UseAmericanSizes", u"False"},
                              {u"PageSizeDetectionMode", u"By Image Size"},
                              {u"PdfOutlineProcessingMode", u"Exact if not Empty"}});
    // The scan default 19 loses text (1) and gains word background (32), which makes 50 for each
    // kind of page. In the flags 0x8000 is cleared for QF_DetectToc and 0x20 is set for
    // QF_SaveMemory.
    EXPECT_EQ(FieldsOf(*params), (std::vector{0x108F7C26, 2, 50, 50, 50, 0, 0x7FF, 2, 5, 1, 0, 3}));
    // The host's own object must still have its defaults, since the changes belong in the copy.
    EXPECT_EQ(FieldsOf(*host), FieldsOf(CLumoraParams()));
}

} // namespace
} // namespace Lumora
