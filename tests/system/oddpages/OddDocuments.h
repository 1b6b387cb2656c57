#pragma once

#include "host/objects/Page.h"
#include "host/ocr/OcrPage.h"
#include "tools/typeset/PageBuilder.h"
#include "tools/typeset/Random.h"

#include <span>
#include <vector>

// Pages that a host may hand over although nobody would print them. All keep the promises of docs/host.md.

namespace Lumora {

/// One way to be odd. It acts at one of the three stages in which a page comes about.
struct COddity {
    const char* name = nullptr;
    void (*print)(Typeset::CPageBuilder&, Typeset::CRandom&) = nullptr;
    void (*distort)(Host::COcrPage&, Typeset::CRandom&) = nullptr;
    void (*edit)(Host::CPage&, Typeset::CRandom&) = nullptr;
};

std::vector<COddity> PrintedOddities();
std::vector<COddity> DistortingOddities();
std::vector<COddity> EditingOddities();
std::span<const COddity> AllOddities();

struct COddPage {
    Host::COcrPage recognized;
    std::vector<const COddity*> oddities;
    std::uint64_t seed = 0;

    /// The same page every time, not yet analysed.
    Tsl::CPtr<Host::CPage> Build() const;
};

constexpr int PagesPerOddDocument = 10;

/// Pages of an ordinary generated document take turns with patchworks of odd blocks. They have the given oddity, as
/// far as it applies to them, and now and then some others.
std::vector<COddPage> GenerateOddDocument(const COddity& oddity, int number);

/// Somewhere on the page, from one pixel to the whole of it in size.
Tsl::CRect RandomBox(Tsl::CSize pageSize, Typeset::CRandom& random);

} // namespace Lumora
