/*
 * Fills a temporary folder with links to the installed models, except the one to be replaced, and
 * points the library at it until destruction.
 */
#include "tests/support/StandInModelFolder.h"

#include "tessil/FileSystem.h"
#include "tessil/UnicodeString.h"

namespace TestSupport {

namespace {

namespace fs = std::filesystem;

constexpr std::u16string_view ModelsFolderName = u"Lumora.Patterns";

fs::path InstalledModels()
{
    // A program at /opt/x/bin/tests gives /opt/x/share/lumora/Lumora.Patterns.
    const fs::path program = fs::read_symlink("/proc/self/exe");
    return program.parent_path().parent_path() / "share" / "lumora" / fs::path(Tsl::ToUtf8(ModelsFolderName));
}

} // namespace

CStandInModelFolder::CStandInModelFolder(const std::string& ownFile) : ownFile(ownFile)
{
    for (const fs::directory_entry& entry : fs::directory_iterator(InstalledModels())) {
        if (entry.path().filename() != ownFile) {
            fs::create_symlink(fs::canonical(entry.path()), folder.PathOf(entry.path().filename().string()));
        }
    }
    Tsl::SetSharedFilesFolder(ModelsFolderName, Tsl::FromUtf8(folder.PathOf("")));
}

CStandInModelFolder::~CStandInModelFolder()
{
    // This body runs before the members are destroyed, so the setting is changed before the folder
    // disappears.
    Tsl::SetSharedFilesFolder(ModelsFolderName, u"");
}

} // namespace TestSupport
