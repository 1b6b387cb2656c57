/*
 * Loads liblumora.so with dlopen and checks which of its classes the registry can create before,
 * during and after. The program defines GetTessilworkVersion itself and answers from a variable,
 * so a test can change the version that the library sees. The fixture collects messages in a
 * shared string and afterwards restores the handler and the version, so one test does not disturb
 * the next.
 */
#include "tessil/Module.h"
#include "lumora/LumoraParams.h"
#include "lumora/PatternsCollection.h"
#include "lumora/TextLumorizer.h"
#include "tessil/FileSystem.h"
#include "tessil/Registry.h"

#include <gmock/gmock.h>

#include <dlfcn.h>
#include <memory>

namespace {

constexpr int CurrentFoundationVersion = 12014;
int foundationVersion = CurrentFoundationVersion;

} // namespace

// The program's own definition wins over the shared library's, which lets a test pose as another foundation.
int Tsl::GetTessilworkVersion()
{
    return foundationVersion;
}

namespace Lumora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

constexpr std::string_view ClassNames[] = {
    "Lumora.TextLumorizer",           "Lumora.LumoraParams",       "Lumora.LumoraFontFactories",
    "Lumora.ModelPatterns",           "Lumora.PatternsCollection", "Lumora.TextStyles",
    "Lumora.CPdfFontStylesStorage",   "Lumora.InBlockStyles",      "Lumora.CFSSerializedPdfFontStylesStorage",
    "Lumora.PagesPrivateStorage.v15", "Lumora.ParagraphStylesInfo"};

class ModuleLoading : public testing::Test {
protected:
    using Library = std::unique_ptr<void, int (*)(void*)>;

    ModuleLoading()
    {
        // The string is static and would otherwise still hold the messages of the previous test.
        warnings.clear();
        Tsl::SetMessageHandler([](Tsl::MessageKind, std::string_view text) noexcept { warnings += text; });
    }
    ~ModuleLoading() override
    {
        Tsl::SetMessageHandler(nullptr);
        foundationVersion = CurrentFoundationVersion;
    }

    static Library LoadLibrary()
    {
        // The address of a variable in this program identifies the program's own module, so the
        // library is found relative to the executable and not to the working directory.
        const Tsl::CUnicodeString program = Tsl::GetModuleFileName(Tsl::GetModuleHandle(&foundationVersion));
        const std::string path = Tsl::ToUtf8(Tsl::FileSystem::GetDrivePath(program)) + "/../lib/liblumora.so";
        // RTLD_NOW resolves the functions at once, so a missing symbol fails here and not at some
        // later call. The deleter unloads the library.
        Library library(dlopen(path.c_str(), RTLD_NOW), dlclose);
        EXPECT_NE(library, nullptr) << dlerror();
        return library;
    }
    static std::vector<std::string_view> CreatableClasses()
    {
        std::vector<std::string_view> names;
        for (const std::string_view name : ClassNames) {
            try {
                // The object is dropped at once; only whether it can be made matters. Exceptions
                // other than CCheckException are let through and fail the test.
                Tsl::DoCreateObject(Tsl::FromUtf8(name));
                names.push_back(name);
            } catch (const Tsl::CCheckException&) {
            }
        }
        return names;
    }

    static inline std::string warnings;
};

TEST_F(ModuleLoading, OffersItsClassesExactlyWhileItIsLoaded)
{
    // The second round shows that unloading leaves nothing behind that would hinder loading again.
    for (int round = 0; round < 2; ++round) {
        EXPECT_THAT(CreatableClasses(), IsEmpty());
        // Declared before the objects made from it, so it is destroyed after them; their code must
        // still be loaded when they are released.
        const Library library = LoadLibrary();
        EXPECT_THAT(CreatableClasses(), SizeIs(std::size(ClassNames)));

        const auto params = Tsl::CreateObject<ILumoraParams>(ILumoraParams::ClassName);
        EXPECT_EQ(params->GetFlags().Bits(), 0x108FFC06U);
        const auto lumorizer = Tsl::CreateObject<ITextLumorizer>(ITextLumorizer::ClassName);
        EXPECT_THROW(lumorizer->ProcessPage(nullptr, {}, params.Get(), nullptr, nullptr), Tsl::CInternalError);
        // This starts the math engine, which unloading must release.
        Tsl::CreateObject<IPatternsCollection>(IPatternsCollection::ClassName)->AddRNNClassifier(u"Any", nullptr);
    }
    EXPECT_THAT(CreatableClasses(), IsEmpty());
    EXPECT_EQ(warnings, "");
}

TEST_F(ModuleLoading, LeavesNothingRegisteredOnAnotherFoundationVersion)
{
    ++foundationVersion;
    const Library library = LoadLibrary();
    EXPECT_THAT(CreatableClasses(), IsEmpty());
    EXPECT_THAT(warnings, HasSubstr("GetTessilworkVersion"));
}

TEST_F(ModuleLoading, LeavesOnlyTheOtherOwnersClassWhenOneOfItsNamesIsTaken)
{
    struct CSquatter : Tsl::IObject {};
    const Tsl::CClassRegistrar<CSquatter> squatter(u"Lumora.ModelPatterns");
    Library library = LoadLibrary();
    // One clash withdraws all classes of the library, not just the one whose name is taken.
    EXPECT_THAT(CreatableClasses(), ElementsAre("Lumora.ModelPatterns"));
    library.reset();
    // Unloading must not remove the registration that belongs to the test.
    EXPECT_THAT(CreatableClasses(), ElementsAre("Lumora.ModelPatterns"));
}

} // namespace
} // namespace Lumora
