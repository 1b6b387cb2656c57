/*
 * Generates a document from one seed: it chooses genre, design and wear, composes the text into a
 * galley, paginates that and turns the sheets into printed pages with scan faults and misreadings.
 * The random choices descend from one generator by drawing, copying or forking, so the order of
 * the draws decides what a seed yields. The main text is paginated before the contents are
 * composed, because their entries need its page numbers, although the contents pages come first in
 * the document.
 */
#include "tools/typeset/generator/Generator.h"

#include "tessil/Errors.h"
#include "tools/typeset/generator/compose/Contents.h"
#include "tools/typeset/generator/compose/Manuscript.h"
#include "tools/typeset/generator/design/DesignChooser.h"
#include "tools/typeset/generator/pages/BlockCutter.h"
#include "tools/typeset/generator/pages/Misreader.h"
#include "tools/typeset/generator/pages/RunningTitles.h"
#include "tools/typeset/page/PageTransforms.h"
#include "tools/typeset/text/TypeCase.h"

namespace Typeset {

namespace {

constexpr int PagesPerContentsPage = 12;
// Tells the sequence of the wear's rarer faults from the document's own.
constexpr std::uint64_t WearSalt = 0xBF58476D1CE4E5B9ULL;

// What happens to a document between the press and the recogniser.
struct CWear {
    // In points.
    double inkSpread = 0;
    double maxSlope = 0;
    CScanFaults faults;
};

// The weights add up to 100, so each reads as a percentage. Weighted subtracts them in this order
// from one draw, so reordering the entries changes what a seed gives.
Genre ChooseGenre(CRandom& random)
{
    using enum Genre;
    return random.Weighted<Genre>({{TexManual, 16},
                                   {WebManual, 20},
                                   {Paper, 9},
                                   {Textbook, 12},
                                   {Novel, 7},
                                   {Report, 15},
                                   {Contract, 4},
                                   {Letter, 4},
                                   {Form, 2},
                                   {Newspaper, 4},
                                   {Typescript, 7}});
}

CWear ChooseWear(CRandom& random)
{
    // Seeded through a copy, so this sequence takes no draw from the document's own. The salt
    // keeps it apart from what a Fork at the same point would give.
    CRandom rareFaults(CRandom(random).Next() ^ WearSalt);
    // Many documents never were on paper.
    if (random.Chance(0.55)) {
        return {};
    }
    // A braced list is evaluated from left to right, which gives these draws a fixed order that
    // the arguments of a call would not have.
    CWear wear{.inkSpread = random.Uniform(-0.04, 0.2),
               .maxSlope = random.OneOf({0., 0.002, 0.004, 0.008}),
               .faults = {.isBlurred = random.Chance(0.5),
                          .grain = random.Between(0, 90),
                          .speckCount = random.MostlyLow(0, 150),
                          .isBinarized = random.Chance(0.35)}};
    wear.faults.lineSpeckShare = rareFaults.OneOf({0., 0.005, 0.01, 0.02, 0.04});
    return wear;
}

std::map<int, int> FindPageNumbers(const std::vector<CSheet>& sheets)
{
    std::map<int, int> numbers;
    for (const CSheet& sheet : sheets) {
        for (const CGalley& region : sheet.regions) {
            for (const CRow& row : region) {
                // emplace keeps the first entry, so a paragraph that runs on to the next sheet is
                // listed under the page where it starts.
                numbers.emplace(row.line.paragraph, sheet.number);
            }
        }
    }
    numbers.erase(NoParagraph);
    return numbers;
}

// Members are initialised in the order of their declaration, and that order matters: later ones
// refer to earlier ones, as the composer does to the document's paragraphs, and several draw from
// random in turn. Moving a member changes the documents that seeds give.
class CGenerator {
public:
    CGenerator(std::uint64_t seed, const CDocumentOptions& options)
        : random(seed),
          design(CDesignChooser::Choose(options.genre ? *options.genre : ChooseGenre(random),
                                        options.isEnglishOnly ? Languages::EnglishOnly : Languages::Any, random))
    {
    }

    CDocument Generate(int pageCount);

private:
    CRandom random;
    const CDesign design;
    const CWear wear = ChooseWear(random);
    const std::shared_ptr<CTypeCase> typeCase = std::make_shared<CTypeCase>(design.resolution, wear.inkSpread);
    CDocument document;
    CComposer composer{design, *typeCase, document.paragraphs, random.Fork()};
    COutline outline{composer};
    CRunningTitles runningTitles{composer, outline};
    CBlockCutter cutter{design, random.Fork()};
    CMisreader misreader{document.paragraphs, random.Fork()};

    void AddPages(std::vector<CSheet> sheets, Numerals numerals);
};

CDocument CGenerator::Generate(int pageCount)
{
    // With 30 pages, 1 + 30 / 12 gives 3 for the contents and leaves 27 for the text. A single
    // page goes to the text.
    const int contentsPageCount = design.hasContents && pageCount > 1 ? 1 + pageCount / PagesPerContentsPage : 0;
    const int mainPageCount = pageCount - contentsPageCount;
    const int firstNumber = design.hasContents ? 1 : random.MostlyLow(1, 180);
    AddMainText(composer, outline, mainPageCount);
    std::vector<CSheet> mainSheets = Paginate(composer.TakeGalley(), design, firstNumber, mainPageCount, random);

    if (contentsPageCount > 0) {
        AddContents(composer, outline, FindPageNumbers(mainSheets), contentsPageCount);
        AddPages(Paginate(composer.TakeGalley(), design, 1, contentsPageCount, random), Numerals::SmallRoman);
    }
    AddPages(std::move(mainSheets), Numerals::Decimal);
    // A member is not moved implicitly, so a plain return would copy the whole document.
    return std::move(document);
}

void CGenerator::AddPages(std::vector<CSheet> sheets, Numerals numerals)
{
    for (CSheet& sheet : sheets) {
        const std::string number = CNumbering{numerals}.Label(sheet.number);
        if (design.hasRunningTitles) {
            runningTitles.AddTo(sheet, number);
        }
        CPrintedPage page{.size = design.PageSize(),
                          .resolution = design.resolution,
                          .shades = sheet.shades,
                          .faults = wear.faults,
                          .typeCase = typeCase};
        // The sheet is given away here, so its running titles must be added and its shades read
        // before.
        page.blocks = cutter.Cut(std::move(sheet));
        // The wear is common to the document, but each page draws a seed of its own for its
        // faults.
        page.faults.seed = random.Next();
        SkewPage(page, random.Uniform(-wear.maxSlope, wear.maxSlope));
        SpeckLineStarts(page);
        misreader.Misread(page);
        document.pages.push_back({std::move(page), number});
    }
}

} // namespace

CDocument GenerateDocument(std::uint64_t seed, const CDocumentOptions& options)
{
    TSL_ASSERT(options.pageCount >= 1);
    return CGenerator(seed, options).Generate(options.pageCount);
}

} // namespace Typeset
