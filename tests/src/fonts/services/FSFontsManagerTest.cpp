/*
 * Checks how the manager turns the host's font factories into sorted lists of families, finds
 * families in them by either name, and measures the face of a formatting. The tests fill a fake
 * factory and then build a manager. What is added after that shows in the next manager built, so
 * the order of adding and building matters. When the factories give no family, the list still
 * holds a default one.
 */
#include "fonts/services/FSFontsManager.h"
#include "fonts/families/FSFontNames.h"
#include "host/fonts/FontClasses.h"
#include "lumora/LumoraFontFactories.h"
#include "pagemodel/results/FSFormattings.h"
#include "tessil/Registry.h"
#include "tests/src/fonts/services/FakeFonts.h"

#include <gmock/gmock.h>

namespace Lumora {
namespace {

using Face = CFakeFontFactory::Face;
using testing::ElementsAre;

struct FSFontsManager : testing::Test {
    Tsl::CPtr<CFakeFontFactory> normal = Tsl::MakeObject<CFakeFontFactory>();
    Tsl::CPtr<ILumoraFontFactories> factories =
        Tsl::CreateObject<ILumoraFontFactories>(ILumoraFontFactories::ClassName);
    Tsl::CHeapManager heap;

    FSFontsManager()
    {
        Host::RegisterFontClasses();
        factories->SetNormalFontFactory(normal);
    }

    // The factories object holds the same fake factory for the whole test, so a second call sees
    // the families added since the first.
    CFSFontsManager Build() { return CFSFontsManager(factories.Get(), heap); }
};

std::vector<std::string> NamesOf(const CFSFontList& list)
{
    std::vector<std::string> names;
    for (const CFSFontEntry* entry : list.Entries()) {
        names.push_back(Tsl::ToUtf8(entry->InternalName()));
    }
    return names;
}

// The factory lists Serifa twice, the second time without new faces, and not in alphabetical
// order; the manager must merge and sort the names.
TEST_F(FSFontsManager, ListsTheFamiliesOnceInOrderOfTheirNamesWithTheirFacesRegularFirst)
{
    normal->Add(u"Serifa", {Face::Regular, Face::Bold, Face::Italic, Face::BoldItalic})
        .Add(u"Ascender", {Face::Regular})
        .Add(u"Serifa", {});
    const CFSFontsManager manager = Build();
    const CFSFontList& list = manager.GetFontList(false);
    EXPECT_THAT(NamesOf(list), ElementsAre("Ascender", "Serifa"));
    const CFSFontEntry& ascender = *list.Entries()[0];
    const CFSFontEntry& serifa = *list.FindEntry(u"Serifa");
    // The faces follow their family in the order regular, italic, bold, bold italic, not in the
    // order of adding.
    EXPECT_THAT(std::vector(list.Fonts().begin(), list.Fonts().end()),
                ElementsAre(ascender.Regular(), ascender.Bold(), serifa.Regular(), serifa.Italic(), serifa.Bold(),
                            serifa.BoldItalic()))
        << "with the bold face derived from the regular one";
    EXPECT_EQ(list.FindEntry(u"serifa"), nullptr) << "internal names compare exactly";
}

TEST_F(FSFontsManager, AnEmptyOrMissingFactoryGivesTheDefaultFace)
{
    // The normal factory exists but lists nothing, and the fixture sets no PDF factory.
    const CFSFontsManager manager = Build();
    EXPECT_THAT(NamesOf(manager.GetFontList(false)), ElementsAre("Arial"));
    EXPECT_THAT(NamesOf(manager.GetFontList(true)), ElementsAre("Arial"));
    EXPECT_TRUE(manager.GetFontList(true).Entries()[0]->HasAllFaces());
    EXPECT_THAT(NamesOf(CFSFontsManager(nullptr, heap).GetFontList(false)), ElementsAre("Arial"));
}

TEST_F(FSFontsManager, TakesFamiliesWithoutAnUprightFaceOnlyWhenNoFamilyHasOne)
{
    normal->Add(u"Slanted", {Face::Italic}).Add(u"Slanted Bold", {Face::BoldItalic});
    const CFSFontsManager onlySlanted = Build();
    const CFSFontList& list = onlySlanted.GetFontList(false);
    EXPECT_THAT(NamesOf(list), ElementsAre("Slanted", "Slanted Bold"));
    EXPECT_EQ(list.FindEntry(u"Slanted")->Regular(), nullptr);
    EXPECT_NE(list.FindEntry(u"Slanted")->BoldItalic(), nullptr) << "derived from the italic";

    // One upright family is enough to drop both slanted ones from the list.
    normal->Add(u"Upright", {Face::Regular});
    EXPECT_THAT(NamesOf(Build().GetFontList(false)), ElementsAre("Upright"));
}

TEST_F(FSFontsManager, ALaterFamilyOfTheSameNormalisedDisplayNameHidesTheEarlierOne)
{
    normal->Add(u"Times New Roman", {Face::Regular}).Add(u"TimesNewRoman", {Face::Regular});
    const CFSFontsManager manager = Build();
    const CFSFontList& list = manager.GetFontList(false);
    // Both families stay in the list; the names clash in the lookup by display name alone. The
    // name looked up must be normalised by the caller.
    EXPECT_EQ(list.Entries().size(), 2);
    EXPECT_EQ(list.FindEntryByDisplayName(NormalizeFontName(u"Times New Roman"))->InternalName(), u"TimesNewRoman");
}

TEST_F(FSFontsManager, GivesTheAscentAndDescentOfTheFormattingsFaceInItsSize)
{
    normal->Add(u"Arial", {Face::Regular, Face::Bold});
    CFakeFont& bold = normal->Font(u"Arial", Face::Bold);
    // The new metrics also replace the bold trait that Add had set. The face is still found,
    // because the fake factory goes by the style asked for.
    bold.metrics = {.traits = Fonts::FontTrait::HasVerticalMetrics,
                    .unitsPerEm = 2048,
                    .clipAscent = 1854,
                    .clipDescent = 434,
                    .ascender = 1491,
                    .descender = -434,
                    .lineGap = 67};
    const CFSFontsManager manager = Build();

    CFSFormatting formatting;
    // The family name is left at its default, which must mean Arial, the one family listed.
    formatting.families[0].size = 1200;
    formatting.formatFlags = FSFormattingFlag::Bold;
    ASSERT_TRUE(manager.GetFontMetrics(formatting));
    // The clip values are scaled: 1854 * 1200 / 2048 is 1086 and 434 * 1200 / 2048 is 254. The
    // regular face keeps the metrics of a fresh fake and would give 1080 and 240, so the bold one
    // was used.
    EXPECT_EQ(formatting.ascent, 1086);
    EXPECT_EQ(formatting.descent, 254);
    EXPECT_EQ(formatting.fontFlag, 1);

    CFSFormatting unknown;
    unknown.families[0].name = u"Helvetica";
    // A family that is not listed gets no substitute here: the call fails and leaves the ascent at
    // 0.
    EXPECT_FALSE(manager.GetFontMetrics(unknown));
    EXPECT_EQ(unknown.ascent, 0);
}

TEST_F(FSFontsManager, IsMadeForABatchInTheFullFontModesOnly)
{
    const auto params = Tsl::CreateObject<ILumoraParams>(ILumoraParams::ClassName);
    // In the other modes the result is null, which a caller must expect.
    for (const auto& [mode, isMade] : {std::pair{FontDetectionMode::None, false},
                                       {FontDetectionMode::Fast, false},
                                       {FontDetectionMode::Full, true},
                                       {FontDetectionMode::ExactPdf, true}}) {
        params->SetFontDetectionMode(mode);
        EXPECT_EQ(CFSFontsManager::CreateForBatch(*params, factories.Get(), heap) != nullptr, isMade);
    }
}

} // namespace
} // namespace Lumora
