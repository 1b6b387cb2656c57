#pragma once

#include "fontstyles/clusters/FSClustersStorage.h"
#include "fontstyles/text/FSText.h"
#include "fontstyles/text/FSTextsBatch.h"
#include "pagemodel/results/FSCluster.h"
#include "tests/support/BriefDocument.h"
#include "tools/typeset/PageFromText.h"

#include <memory>

namespace Lumora {

/// One font-style cluster of all the text of a typeset page, after the page operation, with a formatting of the
/// given family and size in 1/100 pt. Only one can be alive at a time, as the page model builds one batch at a time.
class CClusterOfPage {
public:
    CClusterOfPage(const Typeset::CTexts& lines, std::u16string_view family, int size = 1100,
                   FSFormattingFlags style = {}, const Typeset::CBlockFormat& format = {})
        : document(std::vector{Analysed(Typeset::PageFromText(lines, format))}),
          batch(document.Batch().GetDocumentStructure())
    {
        batch.AddPage(document.Page(0));
        storage = std::make_unique<CFSClustersStorage>(batch);
        cluster = std::make_unique<CFSCluster>(*storage, 0, Tsl::CFlags<FSClusterStyleFlag>{}, 1,
                                               CFSTextRanges::AllText(batch.Lines()));
        cluster->formatting = Tsl::MakeOwner<CFSClusterFormatting>();
        CFSFormatting& formatting = cluster->formatting->formatting;
        formatting.formatFlags = style;
        formatting.families[0].name = family;
        formatting.families[0].size = size;
        formatting.families[2].name = family;
    }

    CFSCluster& Cluster() const { return *cluster; }

private:
    CBriefDocumentOfPages document;
    CFSTextsBatch batch;
    std::unique_ptr<CFSClustersStorage> storage;
    std::unique_ptr<CFSCluster> cluster;
};

} // namespace Lumora
