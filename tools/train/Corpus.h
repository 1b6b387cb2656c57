#pragma once

#include "tools/typeset/generator/Document.h"

#include <climits>
#include <filesystem>
#include <functional>

namespace Train {

/// Who has read a document.
enum class Source {
    /// The typesetter's imagined recogniser, on a day when it reads every letter right.
    Exact,
    /// The same with its usual mistakes. It is fast and knows every script.
    Simulated,
    /// Tesseract, from the page images.
    Scanned
};

struct CCorpusSize {
    /// Some of these are read exactly.
    int simulatedCount = 0;
    int scannedCount = 0;
};

/// A generated document, and what a recogniser has made of each of its pages.
struct CRecognizedDocument {
    Source source = Source::Simulated;
    std::uint64_t seed = 0;
    Typeset::CDocument truth;
    std::vector<Host::COcrPage> pages;
};

/// The documents of one seed. A larger corpus of the same seed contains the smaller one. Only what is slow to make
/// again is kept in memory: the scanned pages.
class CCorpus {
public:
    /// Scans the pages at once, on the given number of threads.
    CCorpus(std::uint64_t seed, CCorpusSize size, const std::filesystem::path& cacheFolder, int jobCount);

    int Size() const { return static_cast<int>(entries.size()); }
    /// Visits each document, or the first ones (those scanned first), with its index, on many threads and in no
    /// particular order. A page count other than 0 makes the documents that are not scanned of any length up to it.
    void ForEach(const std::function<void(const CRecognizedDocument&, int)>& visit, int count = INT_MAX,
                 int pageCount = 0) const;

private:
    struct CEntry {
        Source source;
        std::uint64_t seed;
        std::vector<Host::COcrPage> scans = {};
    };

    const int jobCount;
    /// The scanned ones come first.
    std::vector<CEntry> entries;

    static Typeset::CDocument Generate(const CEntry& entry, int pageCount = 0);
};

} // namespace Train
