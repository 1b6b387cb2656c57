#pragma once

#include "entry/patterns/PatternsCollection.h"
#include "entry/patterns/PatternsFolder.h"
#include "fontstyles/clusters/FSClustersStorage.h"
#include "fontstyles/clusters/FSSerializedClustersStorage.h"
#include "fontstyles/text/FSTextsBatch.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/results/FSCluster.h"
#include "tessil/FileSystem.h"
#include "tests/support/BriefDocument.h"
#include "tests/support/EmptyMergeModels.h"
#include "tests/support/TemporaryFolder.h"
#include "tools/typeset/PageFromText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Lumora {

/// A storage over the font-style text of pages whose lines all read "abcdefghijklmnopqrst", 20 letters without a
/// space, so that a cluster of any length is a run of letters across lines. The merge models are installed as
/// empty models, which only a spy may answer.
class CClustersFixture : public testing::Test {
protected:
    static constexpr int LineLength = 20;
    static constexpr int LinesPerPage = 14;

    explicit CClustersFixture(int pageCount = 1) : document(MakePages(pageCount))
    {
        for (int page = 0; page < pageCount; ++page) {
            batch.AddPage(document.Page(page));
        }
    }

    /// `count` letters from letter `first` of the page, read line after line.
    CFSTextRanges Letters(int first, int count, int page = 0) const
    {
        CFSTextRanges ranges;
        for (int letter = first; letter < first + count;) {
            const int line = letter / LineLength;
            const int end = std::min(first + count, (line + 1) * LineLength);
            ranges.Add(
                {letter % LineLength, letter % LineLength + end - letter, batch.Lines()[page * LinesPerPage + line]});
            letter = end;
        }
        return ranges;
    }

    CFSCluster& Add(const CFSTextRanges& ranges, int writing = 1, Tsl::CFlags<FSClusterStyleFlag> flags = {})
    {
        CFSCluster& cluster =
            storage.AddCluster(Tsl::MakeOwner<CFSCluster>(storage, storage.TakeNextId(), flags, writing, ranges));
        storage.Placement().AddCluster(cluster);
        return cluster;
    }

    /// A cluster that stands for a stored record of `length` letters 'a' on the first page.
    CFSCluster& AddStored(int length)
    {
        auto& record = *records.emplace_back(std::make_unique<CFSSerializedCluster>());
        record.id = CFSSerializedClustersStorage::FirstStoredId + static_cast<std::uint32_t>(records.size());
        record.writing = 1;
        record.charCounts.Set(u'a', static_cast<std::uint32_t>(length));
        record.pageSymbolCounts.Set(static_cast<std::uint32_t>(document.Page(0).GetPageValue()),
                                    static_cast<std::uint32_t>(length));
        record.resolution = 300;
        record.lineCount = 1;
        record.textCount = 1;
        CFSCluster& cluster = storage.AddCluster(Tsl::MakeOwner<CFSCluster>(storage, storage.TakeNextId(), record));
        storage.Placement().AddCluster(cluster);
        return cluster;
    }

    std::vector<int> Lengths() const
    {
        std::vector<int> lengths;
        for (const CFSCluster* cluster : storage.Clusters()) {
            lengths.push_back(cluster->length);
        }
        return lengths;
    }

    /// The merge models of every level, without trees: a classifier spy must answer them.
    static void InstallEmptyMergeModels() { Lumora::InstallEmptyMergeModels(); }

    CBriefDocumentOfPages document;
    CFSTextsBatch batch{document.Batch().GetDocumentStructure()};
    CFSClustersStorage storage{batch};

private:
    std::vector<std::unique_ptr<CFSSerializedCluster>> records;

    static std::vector<Tsl::CPtr<Host::CPage>> MakePages(int pageCount)
    {
        std::vector<Tsl::CPtr<Host::CPage>> pages;
        pages.reserve(static_cast<std::size_t>(pageCount));
        for (int page = 0; page < pageCount; ++page) {
            pages.push_back(
                Analysed(Typeset::PageFromText(std::vector<std::string>(LinesPerPage, "abcdefghijklmnopqrst"))));
        }
        return pages;
    }
};

} // namespace Lumora
