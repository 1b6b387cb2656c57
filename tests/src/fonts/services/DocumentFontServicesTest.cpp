/*
 * Checks two services for a document: replacing the host's font factories by a fixed list of
 * families, and making the default character parameters. The first is steered by settings of the
 * whole process, which a test writes before it asks for the override. The second reads the
 * detection attributes of a parameters object and tells which fields are to be reset because they
 * are not detected.
 */
#include "fonts/services/DocumentFontServices.h"
#include "fonts/services/FSDefaultCharParams.h"
#include "host/fonts/FontClasses.h"
#include "host/objects/HostClasses.h"
#include "hostapi/fonts/FontServices.h"
#include "tessil/Registry.h"
#include "tessil/SettingsStore.h"

#include <gmock/gmock.h>

namespace Lumora {
namespace {

using testing::ElementsAre;
using TextLayout::FontField;
using TextLayout::FontSlot;

constexpr std::u16string_view DebugOptions = u"Lumora\\DebugOptions_Final";

// The settings outlive a test, so they are cleared both before and after it; otherwise a font list
// set here would reach the tests that follow.
struct DocumentFontServices : testing::Test {
    DocumentFontServices()
    {
        // Objects are created by their class name, so the classes must be registered before a test
        // calls CreateObject. This runs anew for each test of the fixture.
        Host::RegisterHostClasses();
        Host::RegisterFontClasses();
        Tsl::ResetSettings();
    }
    ~DocumentFontServices() override { Tsl::ResetSettings(); }

    Tsl::CPtr<const ILumoraFontFactories> HostFactories() const
    {
        return Tsl::CreateObject<ILumoraFontFactories>(ILumoraFontFactories::ClassName);
    }
};

std::vector<std::string> NamesOf(const Fonts::IFontFactory& factory)
{
    std::vector<std::string> names;
    for (const Tsl::CUnicodeString& name : factory.GetFontNames()) {
        names.push_back(Tsl::ToUtf8(name));
    }
    return names;
}

TEST_F(DocumentFontServices, KeepTheHostsFactoriesUnlessTheFontListReplacesThem)
{
    const auto host = HostFactories();
    // The list alone changes nothing: without ReplaceFontList the very same object comes back.
    Tsl::SetSettingText(DebugOptions, u"FontList", u"Arial");
    EXPECT_EQ(ApplyFontListOverride(host), host);
}

TEST_F(DocumentFontServices, OfferOnlyTheFamiliesOfTheFontList)
{
    Tsl::SetSettingText(DebugOptions, u"ReplaceFontList", u"true");
    Tsl::SetSettingText(DebugOptions, u"FontList", u"Times New Roman,Arial,No Such Family");
    const auto host = HostFactories();
    const auto replaced = ApplyFontListOverride(host);
    ASSERT_NE(replaced, host);
    // The order is that of the setting, not of the alphabet, and the family that the host lacks is
    // dropped without an error.
    EXPECT_THAT(NamesOf(*replaced->GetNormalFontFactory()), ElementsAre("Times New Roman", "Arial"));
    EXPECT_THAT(NamesOf(*replaced->GetPdfFontFactory()), ElementsAre("Times New Roman", "Arial"))
        << "after the fonts of PDF text layers, of which the host has none";
    EXPECT_EQ(replaced->GetNormalFontFactory()->CreateFont(u"Courier New", {}), nullptr);
    EXPECT_EQ(replaced->GetPdfFontFactory()->CreateFont(u"Arial", {})->GetFamilyName(), u"Arial");
}

// The attributes that are detected, and the font and character fields that must then be reset.
struct CDefaultsCase {
    FontDetectionAttributes detected;
    Tsl::CFlags<FontField> fontFields;
    TextLayout::CharFlags charFields;
};

TEST_F(DocumentFontServices, ResetTheFontAttributesThatAreNotDetected)
{
    const auto params = Tsl::CreateObject<ILumoraParams>(ILumoraParams::ClassName);
    // Eleven bits are set, as many as the nine font fields and the two scripts below together.
    const auto all = FontDetectionAttributes::FromBits(0x7FF);
    const auto everyFont = FontField::Bold | FontField::Italic | FontField::Underline | FontField::StrikeOut |
                           FontField::SmallCapitals | FontField::Scaling | FontField::Spacing | FontField::Size |
                           FontField::Family;
    const auto scripts = TextLayout::CharFlag::Subscript | TextLayout::CharFlag::Superscript;
    // The first case reads the attributes of the fresh object while the list is built, before the
    // loop overwrites them.
    for (const CDefaultsCase& test : {CDefaultsCase{params->GetFontDetectionAttributes(), FontField::Spacing, {}},
                                      CDefaultsCase{all, {}, {}}, CDefaultsCase{{}, everyFont, scripts}}) {
        params->SetFontDetectionAttributes(test.detected);
        const CFSDefaultCharParams defaults = CreateCharParams(*params);
        EXPECT_EQ(defaults.fontFields, test.fontFields);
        EXPECT_EQ(defaults.charFields, test.charFields);
        EXPECT_EQ(defaults.params, params.Get());
    }
    // The last case left no attribute detected, so these are the values that stand in for all of
    // them. The getters ask different slots in turn, so that all three slots are touched.
    const CFSDefaultCharParams defaults = CreateCharParams(*params);
    const TextLayout::IFontFormatting& font = *defaults.charParams->GetFontFormatting();
    EXPECT_EQ(font.GetFamilyName(FontSlot::Pdf), u"Arial");
    EXPECT_EQ(font.GetFontClass(FontSlot::Primary), TextLayout::FontClass::SansSerif);
    EXPECT_EQ(font.GetSize(FontSlot::Secondary), 200);
    EXPECT_EQ(font.GetScaling(FontSlot::Primary), 1000);
}

} // namespace
} // namespace Lumora
