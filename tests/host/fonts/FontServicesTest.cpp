/*
 * Checks how font factories are obtained and combined: by registered class name, from the plain
 * and the cached services, through a filter by family name, and as a composite of several
 * factories. Most expectations compare the family names a factory lists and the font, or null,
 * that it creates for a name. Installed supplies the real fonts on which the filter and composite
 * tests build, so these need the font packages to be present.
 */
#include "host/fonts/FontServices.h"
#include "host/fonts/CachedFontServices.h"
#include "host/fonts/CompositeFontFactory.h"
#include "host/fonts/FilteredFontFactory.h"
#include "host/fonts/FontClasses.h"
#include "host/fonts/FontFamilies.h"
#include "hostapi/fonts/FontServices.h"
#include "tessil/Registry.h"

#include <gmock/gmock.h>

namespace Host {
namespace {

using namespace Fonts;
using testing::ElementsAre;

// Converts to UTF-8 so that the names can be matched with plain literals and are readable when a
// test fails.
std::vector<std::string> NamesOf(const IFontFactory& factory)
{
    std::vector<std::string> names;
    for (const Tsl::CUnicodeString& name : factory.GetFontNames()) {
        names.push_back(Tsl::ToUtf8(name));
    }
    return names;
}

Tsl::CPtr<IFontFactory> Installed()
{
    // The services object is a temporary, so the factory has to outlive it.
    return CCachedFontServices().GetFontFactory(FontKind::Installed);
}

int AdvanceOf(const IFont& font, char32_t character)
{
    return font.GetGlyphBox(font.FindGlyph(character, WritingMode::Horizontal)).horizontalAdvance;
}

TEST(FontServices, AreMadeByTheirRegisteredNames)
{
    RegisterFontClasses();
    // The second call checks that registering again does no harm.
    RegisterFontClasses();
    for (const std::u16string_view name :
         {IFontServices::ClassName, ICachedFontServices::ClassName, IFilteredFontFactory::ClassName,
          ICompositFontFactory::ClassName, IInternalNamesManager::ClassName}) {
        EXPECT_TRUE(Tsl::IsRegisteredClassName(name)) << Tsl::ToUtf8(name);
    }
    // Goes through the registry and the interface alone, which shows that the name leads to a
    // class that can be made.
    EXPECT_EQ(Tsl::CreateObject<IInternalNamesManager>(IInternalNamesManager::ClassName)->GetDisplayName(u"Arial"),
              u"Arial");
}

TEST(FontServices, TheDefaultFactoryGivesArialInAllFourStylesWhateverIsAsked)
{
    const auto factory = CFontServices().GetDefaultFontFactory();
    EXPECT_THAT(NamesOf(*factory), ElementsAre("Arial"));
    for (const auto style : {Tsl::CFlags<FontStyle>{}, Tsl::CFlags(FontStyle::Bold), Tsl::CFlags(FontStyle::Italic),
                             FontStyle::Bold | FontStyle::Italic}) {
        const auto font = factory->CreateFont(u"No Such Family", style);
        // Stops the test here, as the lines below would dereference null.
        ASSERT_NE(font, nullptr);
        EXPECT_EQ(font->GetFamilyName(), u"Arial");
        // No flags means that the bold and italic faces are real ones, not simulated.
        EXPECT_TRUE(font->GetStyleFlags().IsEmpty());
        // Compares both ways: the trait must be there when bold is asked for and absent when it is
        // not.
        EXPECT_EQ(font->GetMetrics().traits.Has(FontTrait::Bold), style.Has(FontStyle::Bold));
    }
}

TEST(FontServices, OfferTheInstalledFamiliesAndNoFontsOfPdfTextLayers)
{
    const auto installed = Installed();
    // Compares the pointers from two separate services objects, so the factory must be shared
    // between them.
    EXPECT_EQ(installed, Installed()) << "made once";
    EXPECT_EQ(std::ssize(NamesOf(*installed)), std::ssize(GetOfferedFontFamilies()));
    // A factory is still returned for this kind; it just lists no names.
    EXPECT_THAT(NamesOf(*CCachedFontServices().GetFontFactory(FontKind::PdfTextLayer)), ElementsAre());
}

TEST(FontServices, AStandInHasTheMetricsOfTheFamilyThatServesForItUnderItsOwnName)
{
    const auto calibri = Installed()->CreateFont(u"Calibri", {});
    const auto carlito = Installed()->CreateFont(u"Carlito", {});
    ASSERT_NE(calibri, nullptr);
    EXPECT_EQ(calibri->GetFamilyName(), u"Calibri");
    EXPECT_EQ(calibri->GetMetrics().traits, FontTrait::SansSerif);
    // Equal advances show that Carlito serves for Calibri, while the font above still reports the
    // name that was asked for.
    EXPECT_EQ(AdvanceOf(*calibri, U'm'), AdvanceOf(*carlito, U'm'));
    EXPECT_EQ(Installed()->CreateFont(u"Courier", {})->GetMetrics().traits, FontTrait::FixedPitch);
}

TEST(FontServices, AFilteredFactoryOffersOnlyTheNamedFamiliesOfItsBase)
{
    CFilteredFontFactory filtered;
    // Before a base and names are set, the filter lists nothing and creates nothing, without
    // failing.
    EXPECT_THAT(NamesOf(filtered), ElementsAre());
    EXPECT_EQ(filtered.CreateFont(u"Arial", {}), nullptr);
    filtered.SetBaseFactory(Installed());
    // The names are deliberately out of order and include one that the base lacks, which must drop
    // out of the list.
    filtered.SetFontNames({u"Courier New", u"Arial", u"No Such Family"});
    EXPECT_THAT(NamesOf(filtered), ElementsAre("Arial", "Courier New")) << "in the order of the base";
    // The base has this family, so the null comes from the filter.
    EXPECT_EQ(filtered.CreateFont(u"Times New Roman", {}), nullptr);
    EXPECT_EQ(filtered.CreateFont(u"Arial", FontStyle::Bold)->GetFamilyName(), u"Arial");
}

TEST(FontServices, ACompositeFactoryOffersEveryFamilyOnceFromTheFirstFactoryThatHasIt)
{
    auto first = Tsl::MakeObject<CFilteredFontFactory>();
    first->SetBaseFactory(Installed());
    first->SetFontNames({u"Arial"});
    auto second = Tsl::MakeObject<CFilteredFontFactory>();
    second->SetBaseFactory(Installed());
    // Arial is in both factories, so the composite has a duplicate to leave out.
    second->SetFontNames({u"Times New Roman", u"Arial"});

    CCompositeFontFactory composite;
    EXPECT_THAT(NamesOf(composite), ElementsAre());
    composite.AddFactory(first);
    composite.AddFactory(second);
    EXPECT_THAT(NamesOf(composite), ElementsAre("Arial", "Times New Roman"));
    EXPECT_EQ(composite.CreateFont(u"Times New Roman", {})->GetFamilyName(), u"Times New Roman");
    // Installed, but let through by neither filter: the composite does not look behind its
    // factories.
    EXPECT_EQ(composite.CreateFont(u"Courier New", {}), nullptr);
}

} // namespace
} // namespace Host
