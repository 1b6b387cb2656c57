/*
 * Turns the arguments into options, or into an exit status when the run should end there. The
 * options are declared to the parser with references to the fields of one COptions, which parsing
 * fills in. Help, the version and complaints all leave the parser as exceptions, and are printed
 * before the status is returned.
 */
#include "tools/lumora/CommandLine.h"

#include "tools/lumora/Messages.h"
#include "tools/lumora/ParallelFor.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <sstream>

namespace Runner {

std::variant<COptions, ExitStatus> ParseCommandLine(std::vector<std::string> arguments, const CConsole& console)
{
    constexpr int MaxJobCount = 1024;
    // The fields hold their defaults before parsing, and an option that is not given leaves its
    // field as it is.
    COptions options{.jobCount = CoreCount()};

    // The parser takes an empty string for success and any other for the complaint. An empty path
    // has to be refused because it would look like an option that was not given.
    const auto isNamed = [](const std::string& path) { return std::string(path.empty() ? "the name is empty" : ""); };

    CLI::App app("Finds the structure of recognised pages and prints it as JSON.", "lumora");
    app.add_option("PAGE.hocr", options.pageFiles,
                   "The pages of one document, in order; - reads one from standard input")
        ->required()
        ->type_name("");
    app.add_option("-o,--output", options.outputFile, "Write the result to this file")
        ->type_name("FILE")
        ->check(isNamed);
    app.add_option("--settings", options.settingsFile, "Read the library's settings from this INI file")
        ->type_name("FILE")
        ->check(isNamed);
    app.add_option("--models", options.modelsFolder, "Take the trained models from this folder")
        ->type_name("DIR")
        ->check(isNamed);
    // Numbers outside 1 to 1024 are refused while parsing. The empty description keeps the range
    // out of the help text.
    app.add_option("--jobs", options.jobCount,
                   "Work on this many pages at once (default: one for each core that the process may use)")
        ->type_name("N")
        ->check(CLI::Range(1, MaxJobCount).description(""));
    app.add_flag("--strict", options.isStrict,
                 "Fail where the result would be degraded: a missing image or dictionary, an unusable setting");
    app.set_version_flag("--version", "lumora " LUMORA_VERSION);
    app.footer("Make a page with:  tesseract page.png page -c hocr_char_boxes=1 hocr\n"
               "Keep its image beside it, or fonts and colours cannot be found. The image of a page\n"
               "from standard input is looked for in the working folder.\n\n"
               "Exit status: 0 done, 1 bad input or a failed analysis, 2 wrong usage.");
    try {
        // Only the arguments belong in this list, without the program's name, which would be taken
        // for a page.
        std::ranges::reverse(arguments); // The parser takes them from the back.
        app.parse(arguments);
    } catch (const CLI::ParseError& error) {
        // The parser quotes the arguments that it refuses.
        std::ostringstream errors;
        // Help and the version go straight to the output with status 0, while complaints are held
        // back in a string to be filtered.
        const int status = app.exit(error, console.output, errors);
        std::istringstream lines(errors.str());
        for (std::string line; std::getline(lines, line);) {
            console.errors << WithoutControls(line) << '\n';
        }
        // The parser has a different code for each kind of error; all but 0 become the one status
        // for wrong usage.
        return status == 0 ? ExitStatus::Done : ExitStatus::WrongUsage;
    }
    return options;
}

} // namespace Runner
