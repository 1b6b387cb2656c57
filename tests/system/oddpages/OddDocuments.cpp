/*
 * Makes a document of odd pages from an oddity and a number. Each page is printed, perhaps turned,
 * recognised and then distorted; its edits wait until Build makes the host page. All choices come
 * from seeded random streams, so one more draw anywhere changes what follows it.
 */
#include "tests/system/oddpages/OddDocuments.h"

#include "host/ocr/HostPageBuilder.h"
#include "tools/typeset/generator/Generator.h"
#include "tools/typeset/page/PageTransforms.h"
#include "tools/typeset/page/Recognition.h"

#include <algorithm>
#include <cmath>

namespace Lumora {

using namespace Typeset;

namespace {

constexpr double ChanceOfOtherOddity = 0.1;
constexpr double ChanceOfTurnedPage = 0.1;

// Compares names, not addresses, since the caller may hold a copy of the oddity. The result keeps
// the order of AllOddities and points into its static list, which outlives the pages.
std::vector<const COddity*> ChooseOddities(const COddity& certain, CRandom& random)
{
    std::vector<const COddity*> chosen;
    for (const COddity& oddity : AllOddities()) {
        if (random.Chance(ChanceOfOtherOddity) || std::string_view(oddity.name) == certain.name) {
            chosen.push_back(&oddity);
        }
    }
    return chosen;
}

CPrintedPage PrintPatchwork(std::vector<const COddity*> oddities, CRandom& random)
{
    std::erase_if(oddities, [](const COddity* oddity) { return oddity->print == nullptr; });
    if (oddities.empty()) {
        // Works only while AllOddities puts the printed ones first: with 8 of them, indexes 0 to 7
        // all have a print function.
        oddities.push_back(&AllOddities()[random.Between(0, static_cast<int>(PrintedOddities().size()) - 1)]);
    }
    CPageBuilder builder;
    builder.Report(random.OneOf({ReportedStyles::AllButBold, ReportedStyles::All}));
    for (const COddity* oddity : oddities) {
        for (int left = random.MostlyLow(1, 4); left > 0; --left) {
            oddity->print(builder, random);
        }
    }
    return builder.Print();
}

void TurnNowAndThen(CPrintedPage& page, CRandom& random)
{
    const auto isUpright = [](const CPrintedText* text) { return text->top == TextTop::Up; };
    if (random.Chance(ChanceOfTurnedPage) && std::ranges::all_of(page.Texts(), isUpright)) {
        TurnPage(page, random.OneOf({TextTop::Left, TextTop::Down, TextTop::Right}));
    }
}

} // namespace

std::span<const COddity> AllOddities()
{
    static const std::vector<COddity> all = [] {
        std::vector<COddity> oddities;
        for (const auto& group : {PrintedOddities(), DistortingOddities(), EditingOddities()}) {
            oddities.insert(oddities.end(), group.begin(), group.end());
        }
        return oddities;
    }();
    return all;
}

Tsl::CPtr<Host::CPage> COddPage::Build() const
{
    Tsl::CPtr<Host::CPage> page = Host::BuildHostPage(recognized);
    // Started afresh from the stored seed on each call, which makes repeated builds alike.
    CRandom random(seed);
    for (const COddity* oddity : oddities) {
        if (oddity->edit != nullptr) {
            oddity->edit(*page, random);
        }
    }
    return page;
}

std::vector<COddPage> GenerateOddDocument(const COddity& oddity, int number)
{
    // The name's hash fills the upper 32 bits and the number the lower. Widening the hash before
    // the shift keeps its bits, and the unsigned cast keeps a negative number out of the upper
    // half.
    CRandom random(std::uint64_t{Tsl::FromUtf8(oddity.name).HashKey()} << 32 | static_cast<std::uint32_t>(number));
    const CDocument ordinary = GenerateDocument(random.Next(), {.pageCount = PagesPerOddDocument / 2});

    std::vector<COddPage> pages(PagesPerOddDocument);
    for (std::size_t index = 0; index < pages.size(); ++index) {
        COddPage& page = pages[index];
        page.oddities = ChooseOddities(oddity, random);
        page.seed = random.Next();
        // A copy, so turning it leaves the ordinary document as it was. Indexes 0, 2, 4, 6 and 8
        // take its pages 0 to 4; odd ones get patchworks.
        CPrintedPage print = index % 2 == 0 ? ordinary.pages[index / 2 % ordinary.pages.size()].print
                                            : PrintPatchwork(page.oddities, random);
        TurnNowAndThen(print, random);
        page.recognized = Recognize(print);
        for (const COddity* each : page.oddities) {
            if (each->distort != nullptr) {
                each->distort(page.recognized, random);
            }
        }
    }
    return pages;
}

Tsl::CRect RandomBox(Tsl::CSize pageSize, CRandom& random)
{
    // A random exponent favours small boxes: for a limit of 2500, 0 gives 1, 0.5 gives 50 and 1
    // gives 2500, so half the lengths are below 50.
    const auto length = [&](int limit) { return static_cast<int>(std::pow(limit, random.Uniform(0, 1))); };
    const Tsl::CSize size{length(pageSize.width), length(pageSize.height)};
    return Tsl::CRect::FromSize(
        size, {random.Between(0, pageSize.width - size.width), random.Between(0, pageSize.height - size.height)});
}

} // namespace Lumora
