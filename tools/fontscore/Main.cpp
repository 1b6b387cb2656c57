// Measures how often the page operation finds the right font, on clean specimens of all the host's families and on
// generated documents, which also have tables, program text within sentences, spread ink and misread letters.

#include "host/fonts/FontFamilies.h"
#include "tools/fontscore/FontScore.h"
#include "tools/fontscore/Specimen.h"
#include "tools/typeset/generator/Generator.h"

#include <cstdio>
#include <exception>
#include <map>

namespace {

using FontScore::CScore;

// The lowest comes first, because ScoreDocuments takes the first element as the least resolution
// that it scores.
constexpr int Resolutions[] = {200, 300, 400, 600};
constexpr double Sizes[] = {9, 10, 11, 12};
constexpr double HeadingSizes[] = {13, 16, 20};
constexpr int DocumentCount = 300;

// The order of the pairs must match the headings that main prints. Each share has its own base:
// bold is taken over the bold words and serifs over the proportional ones, so 3 of 4 bold words
// found give 75.0% however many regular words there are.
void PrintRow(const std::string& name, const CScore& score)
{
    std::printf("| %-28s | %6d |", name.c_str(), score.wordCount);
    for (const auto& [right, all] : {std::pair(score.sizeCount, score.wordCount),
                                     {score.weightCount, score.wordCount},
                                     {score.foundBoldCount, score.boldWordCount},
                                     {score.serifCount, score.proportionalWordCount},
                                     {score.pitchCount, score.wordCount}}) {
        // Without words to divide by, the cell is left blank at the same width, which also avoids
        // a division by zero.
        all > 0 ? std::printf(" %5.1f%% |", 100. * right / all) : std::printf("        |");
    }
    std::puts("");
}

// Every family is set at four resolutions and four sizes, 16 pages in all, and each page counts
// both for its family and for its resolution.
void ScoreSpecimens(const Host::CLibrary& library)
{
    // The fixed seed repeats the same texts from run to run. All the pages draw from this one
    // generator, so a change to the families, sizes or resolutions also changes the texts of the
    // pages after it.
    Typeset::CRandom random(1);
    std::map<int, CScore> byResolution;
    for (const Host::CFontFamily& family : Host::GetFontFamilies()) {
        CScore familyScore;
        for (const int resolution : Resolutions) {
            for (const double size : Sizes) {
                const CScore score =
                    FontScore::ScorePage(library, FontScore::SetSpecimen(family.name, size, resolution, random));
                familyScore += score;
                byResolution[resolution] += score;
            }
        }
        PrintRow(std::string(family.name), familyScore);
    }

    // Summing the resolutions alone counts each page once; adding the family scores as well would
    // count it twice.
    CScore total;
    for (const auto& [resolution, score] : byResolution) {
        PrintRow(std::to_string(resolution) + " dpi", score);
        total += score;
    }
    PrintRow("all specimens", total);
}

// Headings are few of a page's words, but the only ones whose weight is not found by comparison with others.
void ScoreHeadings(const Host::CLibrary& library, const std::string& bodyFamily, bool isBold)
{
    // Each call starts from the same seed and the draws do not depend on the style, so the regular
    // and bold rows are measured on the same words.
    Typeset::CRandom random(1);
    CScore total;
    for (const Host::CFontFamily& family : Host::GetFontFamilies()) {
        for (const int resolution : Resolutions) {
            for (const double size : HeadingSizes) {
                const Typeset::CTextStyle style{.family = family.name, .size = size, .isBold = isBold};
                // Passing the heading's size as the least size leaves out the body, which is set
                // at 10 points while the smallest heading has 13.
                total += FontScore::ScorePage(
                    library, FontScore::SetHeadingSpecimen(style, bodyFamily, resolution, random), size);
            }
        }
    }
    PrintRow((isBold ? "bold over " : "regular over ") + bodyFamily, total);
}

// The seeds run from 1 to DocumentCount, so a larger count keeps the earlier documents and adds
// new ones. Pages below 200 dpi are skipped, and so the number of pages scored can be less than
// two for each document.
void ScoreDocuments(const Host::CLibrary& library)
{
    CScore total;
    for (int seed = 1; seed <= DocumentCount; seed++) {
        const Typeset::CDocument document = Typeset::GenerateDocument(seed, {.pageCount = 2});
        for (const Typeset::CDocumentPage& page : document.pages) {
            if (page.print.resolution >= Resolutions[0]) {
                total += FontScore::ScorePage(library, page.print);
            }
        }
    }
    PrintRow("generated documents", total);
}

} // namespace

int main()
{
    try {
        // The library is created inside the try block, so that a failure to load it is reported
        // like any other error and ends with status 1.
        const Host::CLibrary library;
        // These columns follow the field widths and the order in PrintRow, and must change
        // together with them.
        std::puts("| pages                        |  words |   size | weight |   bold | serifs |  pitch |\n"
                  "|------------------------------|-------:|-------:|-------:|-------:|-------:|-------:|");
        ScoreSpecimens(library);
        ScoreDocuments(library);
        for (const char* bodyFamily : {"Times New Roman", "Arial"}) {
            ScoreHeadings(library, bodyFamily, false);
            ScoreHeadings(library, bodyFamily, true);
        }
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "lumora-fontscore: %s\n", error.what());
        return 1;
    }
}
