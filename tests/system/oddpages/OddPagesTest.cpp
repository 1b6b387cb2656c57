/*
 * Runs the library over odd pages and checks two things: that analysis keeps the letters of a page
 * under changing parameters, and that eight threads give the same JSON as one. Both tests build
 * each page anew from its COddPage for each analysis, so no run sees the results of another.
 */
#include "host/json/PageJson.h"
#include "tests/support/LetterCensus.h"
#include "tests/support/ParamsVariants.h"
#include "tests/system/LibraryTest.h"
#include "tests/system/oddpages/OddDocuments.h"
#include "tools/lumora/ParallelFor.h"

#include <cstdlib>

namespace Lumora {

// Googletest finds this by its argument's namespace and, through PrintToStringParamName, takes the
// test names from it. Oddity names must therefore be unique and made of letters, digits or
// underscores.
void PrintTo(const COddity& oddity, std::ostream* stream)
{
    *stream << oddity.name;
}

namespace {

// For each oddity. A longer run sets LUMORA_ODD_DOCUMENTS.
int DocumentCount()
{
    const char* count = std::getenv("LUMORA_ODD_DOCUMENTS");
    return count != nullptr ? std::atoi(count) : 1;
}

std::string JsonOf(const Host::CPage& page)
{
    return Host::FormatJson(Host::PageToJson(page, 0));
}

class OddPages : public CLibraryTest, public testing::WithParamInterface<COddity> {
protected:
    // Returns an empty string for a good page. An exception becomes the fault's text, so the test
    // goes on to the next page. The census must be taken before the analysis, to have the letters
    // as they were; the JSON is made only to see that it can be.
    std::string FindFaults(const Tsl::CPtr<Host::CPage>& page) const
    {
        try {
            const CLetterCensus census(*page);
            JsonOf(*Analyse(page));
            return census.FindFaults(*page);
        } catch (const std::exception& error) {
            return error.what();
        }
    }
};

// Each page is analysed twice, with opposite flags, which takes a document through all pairs of modes.
TEST_P(OddPages, KeepTheirLettersInEveryMode)
{
    static_assert(2 * PagesPerOddDocument == ParagraphModeCount * FontModeCount);
    for (int number = 0; number < DocumentCount(); ++number) {
        int variant = number;
        for (int index = 0; const COddPage& page : GenerateOddDocument(GetParam(), number)) {
            for (const std::uint64_t switches : {page.seed, ~page.seed}) {
                SetParamsVariant(*params, variant++, static_cast<std::uint32_t>(switches));
                EXPECT_EQ(FindFaults(page.Build()), "") << "document " << number << ", page " << index;
            }
            ++index;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, OddPages, testing::ValuesIn(AllOddities().begin(), AllOddities().end()),
                         testing::PrintToStringParamName());

using Threads = CLibraryTest;

TEST_F(Threads, EightGiveTheSameBytesAsOne)
{
    std::vector<COddPage> pages;
    for (const COddity& oddity : PrintedOddities()) {
        for (int number = 0; number < DocumentCount(); ++number) {
            const std::vector<COddPage> document = GenerateOddDocument(oddity, number);
            pages.insert(pages.end(), document.begin(), document.end());
        }
    }
    // As in a host, the threads share their parameters.
    std::vector<Tsl::CPtr<ILumoraParams>> variants = {params};
    // Adds one variant for each pair of modes to the fixture's own parameters, 21 in all if there
    // are 20 pairs.
    for (int variant = 0; variant < ParagraphModeCount * FontModeCount; ++variant) {
        SetParamsVariant(*variants.emplace_back(library.CreateParams()), variant,
                         ~ProcessingFlags(QF_KeepBlocksOrder).Bits());
    }
    const auto analyseOn = [&](int threadCount) {
        std::vector<std::string> results(pages.size());
        Runner::ParallelFor(static_cast<int>(pages.size()), threadCount, [&](int index) {
            const Tsl::CPtr<Host::CPage> page = pages[index].Build();
            // Chosen by index and not by thread, so a page meets the same parameters in both runs.
            // Each call writes only its own slot of results, which needs no lock.
            library.ProcessPage(*page, *variants[index % variants.size()]);
            results[index] = JsonOf(*page);
        });
        return results;
    };

    // The eight go first, so that they race for all that is loaded or built on first use.
    const std::vector<std::string> together = analyseOn(8);
    const std::vector<std::string> alone = analyseOn(1);
    for (std::size_t index = 0; index < pages.size(); ++index) {
        EXPECT_EQ(together[index], alone[index]) << "page " << index;
    }
}

} // namespace
} // namespace Lumora
