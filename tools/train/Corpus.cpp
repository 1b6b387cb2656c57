/*
 * Makes the training documents from seeds and pairs each with what a recogniser read. The
 * constructor fixes a kind and a seed for each entry and scans the pages of the scanned ones in
 * parallel. ForEach then generates each document again from its seed and either attaches the
 * stored scans or simulates the reading, so a visit depends on the entry and the page count alone.
 */
#include "tools/train/Corpus.h"

#include "tools/lumora/ParallelFor.h"
#include "tools/train/Scanner.h"
#include "tools/typeset/Random.h"
#include "tools/typeset/generator/Generator.h"
#include "tools/typeset/page/Recognition.h"

#include <algorithm>
#include <utility>

namespace Train {

namespace {

// The least that has text running over a page break; for the same work, short documents show more house styles.
constexpr int PagesPerDocument = 2;
// Counted from one: the scanned documents at indexes 4, 9, 14 and so on go without their image.
constexpr int ScansPerWithheldImage = 5;
constexpr int SimulationsPerExactOne = 4;

// Generated pages are full, but users also bring notes, labels and clippings.
constexpr double ClippingShare = 0.25;
constexpr int MinClippingLineCount = 3;
constexpr int MaxClippingLineCount = 16;

// Joins the boxes of the letters; a line without letters leaves the box as it was constructed.
Tsl::CRect BoxOf(const Host::COcrLine& line)
{
    Tsl::CRect box;
    for (const Host::COcrWord& word : line.words) {
        for (const Host::COcrLetter& letter : word.letters) {
            box |= letter.box;
        }
    }
    return box;
}

// Leaves the page with a few consecutive lines of its text blocks, and nothing else.
void Clip(Host::COcrPage& page, Typeset::CRandom& random)
{
    int lineCount = 0;
    for (const Host::COcrBlock& block : page.blocks) {
        lineCount += static_cast<int>(block.text.lines.size());
    }
    // A page with 2 lines keeps both even if 9 are drawn, so the range for the first line cannot
    // end below zero.
    const int keptCount = std::min(random.Between(MinClippingLineCount, MaxClippingLineCount), lineCount);
    const int first = random.Between(0, lineCount - keptCount);

    int index = 0;
    for (Host::COcrBlock& block : page.blocks) {
        block.box = {};
        // The block's list is emptied first, so that the kept lines can go back into it while the
        // old ones are walked.
        for (Host::COcrLine& line : std::exchange(block.text.lines, {})) {
            if (first <= index && index < first + keptCount) {
                block.box |= BoxOf(line);
                block.text.lines.push_back(std::move(line));
            }
            ++index;
        }
    }
    // This also drops the blocks that had no text lines to begin with.
    std::erase_if(page.blocks, [](const Host::COcrBlock& block) { return block.text.lines.empty(); });
}

void UndoMisreadings(Typeset::CPrintedText& text)
{
    for (Typeset::CPrintedLine& line : text.lines) {
        if (line.speckBefore) {
            line.speckBefore->readAs = Typeset::Unread;
        }
        for (Typeset::CPrintedWord& word : line.words) {
            word.runsIntoNext = false;
            for (Typeset::CPrintedLetter& letter : word.letters) {
                letter.readAs = letter.code;
            }
        }
    }
}

// Changes the document itself, so it has to run before Simulate, which reads the pages from the
// same prints.
void UndoMisreadings(Typeset::CDocument& document)
{
    for (Typeset::CDocumentPage& page : document.pages) {
        page.print.reportedStyles = Typeset::ReportedStyles::AllButBold;
        for (Typeset::CPrintedText* text : page.print.Texts()) {
            UndoMisreadings(*text);
        }
    }
}

std::vector<Host::COcrPage> Simulate(const Typeset::CDocument& document, Typeset::CRandom random)
{
    std::vector<Host::COcrPage> pages;
    for (const Typeset::CDocumentPage& page : document.pages) {
        pages.push_back(Typeset::Recognize(page.print));
        if (random.Chance(ClippingShare)) {
            Clip(pages.back(), random);
        }
    }
    return pages;
}

} // namespace

CCorpus::CCorpus(std::uint64_t seed, CCorpusSize size, const std::filesystem::path& cacheFolder, int jobCount)
    : jobCount(jobCount)
{
    Typeset::CRandom random(seed);
    // The scanned documents draw from a generator of their own, so asking for more of them leaves
    // the seeds of the simulated ones unchanged.
    Typeset::CRandom scannedSeeds = random.Fork();
    for (int index = 0; index < size.scannedCount; ++index) {
        entries.push_back({Source::Scanned, scannedSeeds.Next()});
    }
    for (int index = 0; index < size.simulatedCount; ++index) {
        // Of the simulated documents, those at indexes 3, 7, 11 and so on are exact. The index
        // leaves out the scanned entries, so their number does not change which ones.
        entries.push_back(
            {(index + 1) % SimulationsPerExactOne == 0 ? Source::Exact : Source::Simulated, random.Next()});
    }

    std::filesystem::create_directories(cacheFolder);
    // The entries are complete by now and each job adds scans to its own entry only, so the jobs
    // need no lock.
    Runner::ParallelFor(size.scannedCount, jobCount, [&](int index) {
        const PageImage imageUse = (index + 1) % ScansPerWithheldImage == 0 ? PageImage::Withheld : PageImage::Given;
        for (const Typeset::CDocumentPage& page : Generate(entries[index]).pages) {
            entries[index].scans.push_back(Scan(page.print, imageUse, cacheFolder));
        }
    });
}

// The visitor is called from several threads at once and must guard whatever it shares. The
// document it is given lives only until it returns.
void CCorpus::ForEach(const std::function<void(const CRecognizedDocument&, int)>& visit, int count, int pageCount) const
{
    Runner::ParallelFor(std::min(Size(), count), jobCount, [&](int index) {
        const CEntry& entry = entries[index];
        CRecognizedDocument document{entry.source, entry.seed, Generate(entry, pageCount), entry.scans};
        if (entry.source == Source::Exact) {
            UndoMisreadings(document.truth);
        }
        if (entry.source != Source::Scanned) {
            // Seeded from the entry, so that every visit clips the same pages in the same way.
            document.pages = Simulate(document.truth, Typeset::CRandom(entry.seed).Fork());
        }
        visit(document, index);
    });
}

// The scans were made of documents of the corpus's own length. Documents of a longer length come in all lengths up to
// it, one page included, decided by their seed.
Typeset::CDocument CCorpus::Generate(const CEntry& entry, int pageCount)
{
    const bool isScanned = entry.source == Source::Scanned;
    // With a page count of 5, seed 13 gives 1 + 13 % 5 = 4 pages. Scanned documents ignore the
    // page count, or their truth would no longer match the stored scans page for page.
    const int pages = pageCount > 0 && !isScanned
                          ? 1 + static_cast<int>(entry.seed % static_cast<std::uint64_t>(pageCount))
                          : PagesPerDocument;
    return Typeset::GenerateDocument(entry.seed, {.pageCount = pages, .isEnglishOnly = isScanned});
}

} // namespace Train
