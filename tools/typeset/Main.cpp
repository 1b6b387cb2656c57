/*
 * Generates a document from a seed given on the command line and writes its pages as numbered PNG
 * images. The options are parsed first, then the whole document is generated, and only then are
 * the pages written in order. Wrong usage and later errors end with different exit statuses.
 */
#include "tools/typeset/generator/Generator.h"
#include "tools/typeset/page/PageImage.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>

namespace {

constexpr int FailureStatus = 1;
constexpr int UsageStatus = 2;

using Typeset::Genre;

// Serves twice: its keys are the values that --genre accepts, and main looks the chosen one up in
// it.
std::map<std::string, Genre> GenreNames()
{
    return {{"tex-manual", Genre::TexManual}, {"web-manual", Genre::WebManual}, {"paper", Genre::Paper},
            {"textbook", Genre::Textbook},    {"novel", Genre::Novel},          {"report", Genre::Report},
            {"contract", Genre::Contract},    {"letter", Genre::Letter},        {"form", Genre::Form},
            {"newspaper", Genre::Newspaper},  {"typescript", Genre::Typescript}};
}

void WriteImages(const Typeset::CDocument& document, const std::filesystem::path& folder)
{
    std::filesystem::create_directories(folder);
    int number = 0;
    for (const Typeset::CDocumentPage& page : document.pages) {
        // Room for the largest int and the closing zero, so no page number is cut off.
        char name[sizeof "2147483647.png"];
        // Three digits at least: page 7 becomes 007.png, page 1000 would be 1000.png.
        std::snprintf(name, sizeof name, "%03d.png", ++number);
        Typeset::WritePageImage(page.print, folder / name);
    }
}

} // namespace

int main(int argc, char** argv)
try {
    std::uint64_t seed = 0;
    std::string folder;
    std::string genre;
    Typeset::CDocumentOptions options;

    CLI::App app("Writes the page images of a generated document.", "lumora-typeset");
    app.add_option("SEED", seed, "Decides everything about the document")->required();
    app.add_option("FOLDER", folder, "Where 001.png, 002.png and so on go")->required();
    app.add_option("--pages", options.pageCount, "How many pages")->check(CLI::Range(1, 999))->capture_default_str();
    app.add_option("--genre", genre, "What kind of document")->check(CLI::IsMember(GenreNames()));
    app.add_flag("--english", options.isEnglishOnly, "Never write in another language");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // A request for help also arrives as a ParseError, but exit returns 0 for it.
        return app.exit(error) == 0 ? 0 : UsageStatus;
    }

    if (!genre.empty()) {
        // The parser has already refused unknown names, so at finds this one.
        options.genre = GenreNames().at(genre);
    }
    WriteImages(Typeset::GenerateDocument(seed, options), folder);
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "lumora-typeset: %s\n", error.what());
    return FailureStatus;
}
