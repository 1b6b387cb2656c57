/*
 * Holds the links, link targets and page label that a page operation may ask for. The owner fills
 * it through the Add and Set methods, and the operation then reads it through the interface by
 * count and index. The getters return copies, so a caller's value does not depend on the arrays.
 */
#pragma once

#include "hostapi/services/PageContext.h"
#include "tessil/Array.h"

namespace Host {

/// A context that has been read whole before the page operation.
class CPageContext : public DocumentProcessing::IPageContext {
public:
    int GetLinkSourceCount() const override { return sources.Size(); }
    DocumentProcessing::CLinkSource GetLinkSource(int index) const override { return sources[index]; }
    int GetLinkTargetCount() const override { return targets.Size(); }
    DocumentProcessing::CLinkTarget GetLinkTarget(int index) const override { return targets[index]; }
    // Empty until a label is set; a label that is an empty string still counts as one.
    std::optional<Tsl::CUnicodeString> GetPageLabel() const override { return pageLabel; }

    void AddLinkSource(DocumentProcessing::CLinkSource source)
    {
        // A source leads either to an address or to a named target: exactly one of the two must be
        // filled.
        TSL_ASSERT(source.address.IsEmpty() != source.targetName.IsEmpty());
        sources.Add(std::move(source));
    }
    void AddLinkTarget(DocumentProcessing::CLinkTarget target) { targets.Add(std::move(target)); }
    void SetPageLabel(Tsl::CUnicodeString label) { pageLabel = std::move(label); }

private:
    Tsl::CArray<DocumentProcessing::CLinkSource> sources;
    Tsl::CArray<DocumentProcessing::CLinkTarget> targets;
    std::optional<Tsl::CUnicodeString> pageLabel;
};

} // namespace Host
