#include "entry/Module.h"

#include "entry/TextLumorizer.h"
#include "entry/document/PagesPrivateStorage.h"
#include "entry/params/LumoraFontFactories.h"
#include "entry/params/LumoraParams.h"
#include "entry/patterns/MathEngine.h"
#include "entry/patterns/ModelPatterns.h"
#include "entry/patterns/PatternsCollection.h"
#include "fonts/legacy/OldStyleStorages.h"
#include "fonts/pdf/FSSerializedPdfFontStylesStorage.h"
#include "fontstyles/clusters/FSSerializedClustersStorage.h"
#include "paragraphs/styles/ParagraphStylesPrivateInfoStorage.h"
#include "tessil/FileSystem.h"
#include "tessil/Module.h"
#include "tessil/Registry.h"

namespace Lumora {

namespace {

constexpr int RequiredTessilworkVersion = 12014;

// Every class that the host, or an archive, can ask for by name.
template<class... Classes>
struct CRegistrations : Tsl::CClassRegistrar<Classes>... {
    CRegistrations() : Tsl::CClassRegistrar<Classes>(Classes::ClassName)... {}
};
using CRegisteredClasses =
    CRegistrations<CTextLumorizer, CLumoraParams, CLumoraFontFactories, CModelPatterns, CPatternsCollection,
                   CFSSerializedPdfFontStylesStorage, COldPdfFontStylesStorage, COldSerializedFontStylesCollection,
                   COldLumoraInBlockStyles, CPagesPrivateStorage, CFSSerializedClustersStorage,
                   CParagraphStylesPrivateInfoStorage>;

void TerminateModule()
{
    ReleaseMathEngine();
}

// Starts the library when it is loaded and stops it when it is unloaded. The loader cannot be made to fail, so a
// start that goes wrong is undone at once: the host then finds none of the library's classes.
class CModule {
public:
    CModule()
    {
        Tsl::BeginStaticPart();
        try {
            Start();
        } catch (const std::exception& error) {
            Tsl::ReportStaticPartError(error);
        }
        Tsl::EndStaticPart();
        if (Tsl::HasStaticPartError()) {
            Stop();
        }
    }
    CModule(const CModule&) = delete;
    CModule& operator=(const CModule&) = delete;
    ~CModule() { Stop(); }

    const Tsl::CUnicodeString& Folder() const { return folder; }

private:
    Tsl::CModuleHandle handle;
    Tsl::CUnicodeString folder;
    std::optional<CRegisteredClasses> classes;

    void Start()
    {
        handle = Tsl::GetModuleHandle(this);
        // The library may have been loaded by a relative path, which a change of directory would spoil.
        folder = Tsl::FileSystem::GetDrivePath(Tsl::GetModuleFileName(handle));
        classes.emplace();
        TSL_ASSERT(Tsl::GetTessilworkVersion() == RequiredTessilworkVersion);
        Tsl::RegisterModule(handle, nullptr, TerminateModule);
    }

    void Stop()
    {
        Tsl::BeginStaticPart();
        Tsl::UnregisterModule(handle);
        classes.reset();
        Tsl::EndStaticPart();
    }
};

// Built before, and so destroyed after, any other static of a program that links the library's code directly.
[[gnu::init_priority(101)]] CModule ownModule;

} // namespace

const Tsl::CUnicodeString& GetOwnModuleFolder()
{
    return ownModule.Folder();
}

} // namespace Lumora
