#include "tools/train/Corpus.h"

#include "tools/lumora/ParallelFor.h"
#include "tools/train/Scanner.h"
#include "tools/typeset/Random.h"
#include "tools/typeset/generator/Generator.h"
#include "tools/typeset/page/Recognition.h"

namespace Train {

namespace {

/// The least that has text running over a page break; for the same work, short documents show more house styles.
constexpr int PagesPerDocument = 2;
constexpr int ScansPerWithheldImage = 5;

} // namespace

CCorpus::CCorpus(std::uint64_t seed, CCorpusSize size, const std::filesystem::path& cacheFolder, int jobCount)
    : jobCount(jobCount)
{
    Typeset::CRandom random(seed);
    for (const auto& [source, count] :
         {std::pair(Source::Scanned, size.scannedCount), std::pair(Source::Simulated, size.simulatedCount)}) {
        Typeset::CRandom seeds = random.Fork();
        for (int index = 0; index < count; ++index) {
            entries.push_back({source, seeds.Next()});
        }
    }

    std::filesystem::create_directories(cacheFolder);
    Runner::ParallelFor(size.scannedCount, jobCount, [&](int index) {
        const PageImage imageUse = (index + 1) % ScansPerWithheldImage == 0 ? PageImage::Withheld : PageImage::Given;
        for (const Typeset::CDocumentPage& page : Generate(entries[index]).pages) {
            entries[index].scans.push_back(Scan(page.print, imageUse, cacheFolder));
        }
    });
}

void CCorpus::ForEach(const std::function<void(const CRecognisedDocument&, int)>& visit) const
{
    Runner::ParallelFor(Size(), jobCount, [&](int index) {
        const CEntry& entry = entries[index];
        CRecognisedDocument document{entry.source, entry.seed, Generate(entry), entry.scans};
        if (entry.source == Source::Simulated) {
            for (const Typeset::CDocumentPage& page : document.truth.pages) {
                document.pages.push_back(Typeset::Recognise(page.print));
            }
        }
        visit(document, index);
    });
}

Typeset::CDocument CCorpus::Generate(const CEntry& entry)
{
    return Typeset::GenerateDocument(entry.seed,
                                     {.pageCount = PagesPerDocument, .isEnglishOnly = entry.source == Source::Scanned});
}

} // namespace Train
