/*
 * Runs generated documents through the trivial page structure and checks that nothing is lost or
 * doubled on the way out. For each seed the pages are generated, recognized and analysed; then the
 * structure is built, the reading order found and the host page's streams filled, in that order.
 * The streams are counted last, and the page's elements are compared with both the streams and the
 * block ids.
 */
#include "host/ocr/HostPageBuilder.h"
#include "hostapi/textlayout/PageStructure.h"
#include "layout/order/OrderFinderOnPage.h"
#include "layout/output/OutPageStructure.h"
#include "layout/structure/FakePageStructureBuilder.h"
#include "pagemodel/BriefDaBlock.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/BriefPageElement.h"
#include "pagemodel/BriefText.h"
#include "tests/support/BriefDocument.h"
#include "tests/support/PageStreams.h"
#include "tools/typeset/generator/Generator.h"
#include "tools/typeset/page/Recognition.h"

#include <gmock/gmock.h>

#include <map>

namespace Lumora {
namespace {

// The seeds run from 0 to 199, and the messages name the seed so that a failing document can be
// generated again.
constexpr int DocumentCount = 200;

// How often each host element stands in a stream of the written page.
std::map<const TextLayout::IPageElement*, int> CountPlaces(const TextLayout::IPageStructure& host)
{
    std::map<const TextLayout::IPageElement*, int> places;
    const auto count = [&](const TextLayout::IElementStream& stream) {
        for (const Tsl::CPtr<TextLayout::IPageElement>& element : stream.GetElements()) {
            // A new key starts at 0, so an element met for the first time counts 1 and one that
            // stands in two places counts 2.
            ++places[element.Get()];
        }
    };
    ForEachPageStream(host, count);
    return places;
}

// Every element of every page of generated documents, written in the trivial structure, stands once in the page's
// streams and once in its reading order, with all its letters.
TEST(GeneratedDocuments, PlaceEveryElementAndLetterOnceInTheTrivialStructure)
{
    for (int seed = 0; seed < DocumentCount; ++seed) {
        const Typeset::CDocument generated = Typeset::GenerateDocument(seed, {.pageCount = 2});
        std::vector<Tsl::CPtr<Host::CPage>> pages;
        for (std::size_t i = 0; i < generated.pages.size(); ++i) {
            pages.push_back(
                Analysed(Host::BuildHostPage(Typeset::Recognize(generated.pages[i].print), static_cast<int>(i))));
        }
        const CBriefDocumentOfPages document(pages);
        for (std::size_t i = 0; i < pages.size(); ++i) {
            CBriefPage& page = document.Page(static_cast<int>(i));
            CFakePageStructureBuilder::Build(page);
            Tsl::CArray<DocumentProcessing::CBlockId> blockIds;
            COrderFinderOnPage(page, false).FindOrder(blockIds);
            COutPageStructure(page).FillStreams(page.GetHostPageInfo());

            const std::map<const TextLayout::IPageElement*, int> places = CountPlaces(page.GetHostPageInfo());
            int letters = 0;
            int placedLetters = 0;
            for (const CBriefPageElement* element : page.GetElements()) {
                const auto found = places.find(element->GetHostElement());
                // An element missing from the streams counts as 0 and fails the check below, with
                // no access through the end iterator.
                const int count = found != places.end() ? found->second : 0;
                EXPECT_EQ(count, 1) << "seed " << seed << ", page " << i;
                const int elementLetters = element->GetText() != nullptr ? element->GetText()->GetLetterCount() : 0;
                letters += elementLetters;
                // Weighted by the count, so a text of 5 letters adds 0 when lost and 10 when
                // placed twice. Elements without text add nothing to either sum.
                placedLetters += count * elementLetters;
                EXPECT_EQ(std::ranges::count(blockIds, element->GetBlock().GetId()), 1);
            }
            EXPECT_EQ(placedLetters, letters) << "seed " << seed;
            EXPECT_EQ(blockIds.Size(), static_cast<int>(page.GetElements().size()));
            // Every element was looked up above, so equal sizes also rule out stream entries that
            // belong to no element of the page.
            EXPECT_EQ(places.size(), page.GetElements().size());
        }
    }
}

} // namespace
} // namespace Lumora
