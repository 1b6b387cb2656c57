#include "tools/lumora/Runner.h"

#include "tessil/FileSystem.h"
#include "tessil/MemoryFile.h"
#include "tessil/SettingsStore.h"
#include "tools/lumora/CommandLine.h"
#include "tools/lumora/DocumentAnalysis.h"
#include "tools/lumora/Messages.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <utility>

namespace Runner {

namespace {

namespace fs = std::filesystem;

std::u16string ToUnicode(const fs::path& path)
{
    try {
        return path.u16string();
    } catch (const fs::filesystem_error&) {
        throw std::runtime_error(path.string() + ": the name is not valid UTF-8");
    }
}

// The folder may be the one that holds the model files, or the one above it.
void UseModels(const fs::path& folder)
{
    constexpr std::u16string_view ModelsFolderName = u"Lumora.Patterns";
    if (!fs::is_directory(folder)) {
        throw std::runtime_error(folder.string() + ": there is no such folder");
    }
    const fs::path inner = folder / ModelsFolderName;
    Tsl::SetSharedFilesFolder(ModelsFolderName, ToUnicode(fs::is_directory(inner) ? inner : folder));
}

using CWriter = std::function<void(std::ostream&)>;

void WriteToStream(std::ostream& stream, const std::string& name, const CWriter& write)
{
    write(stream);
    if (!(stream << std::flush)) {
        throw std::runtime_error(name + ": cannot be written");
    }
}

void WriteToFile(const std::string& path, const CWriter& write)
{
    // A device or a pipe has nothing to keep, and must not be replaced by a file.
    if (fs::is_other(path)) {
        std::ofstream stream(path, std::ios::binary);
        WriteToStream(stream, path, write);
        return;
    }
    const fs::path target = fs::is_symlink(path) ? fs::weakly_canonical(path) : fs::path(path);
    Tsl::WriteFile(ToUnicode(target), write);
}

void Analyse(const COptions& options, const CConsole& console)
{
    if (!options.settingsFile.empty()) {
        Tsl::LoadSettings(ToUnicode(options.settingsFile));
    }
    if (!options.modelsFolder.empty()) {
        UseModels(options.modelsFolder);
    }
    const CWriter analyse = [&](std::ostream& output) { AnalyseDocument(options, console, output); };
    if (options.outputFile.empty()) {
        WriteToStream(console.output, "standard output", analyse);
    } else {
        WriteToFile(options.outputFile, analyse);
    }
}

} // namespace

ExitStatus Run(std::vector<std::string> arguments, const CConsole& console)
{
    // The parse uses the arguments up, so that the names of thousands of pages are not held twice for the whole run.
    const std::variant<COptions, ExitStatus> parsed = ParseCommandLine(std::move(arguments), console);
    if (const auto* status = std::get_if<ExitStatus>(&parsed)) {
        return *status;
    }
    try {
        Analyse(std::get<COptions>(parsed), console);
        return ExitStatus::Done;
    } catch (const std::exception& error) {
        console.errors << "lumora: " << WithoutControls(error.what()) << '\n';
        return ExitStatus::Failed;
    }
}

} // namespace Runner
