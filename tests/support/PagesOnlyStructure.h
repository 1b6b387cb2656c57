#pragma once

#include "hostapi/document/DocumentStructure.h"
#include "tessil/Errors.h"

namespace Lumora {

/// A document structure of which a test uses only the pages, which the derived class gives; anything else that is
/// asked of it is an internal error.
class CPagesOnlyStructure : public TextLayout::IDocumentStructure {
public:
    TextLayout::IStyleCollection& GetStyles() const override { Unused(); }
    TextLayout::IRunningTitleCollection& GetRunningTitles() const override { Unused(); }
    TextLayout::IFootnoteGroupCollection& GetFootnoteGroups() const override { Unused(); }
    TextLayout::IListCollection& GetLists() const override { Unused(); }
    TextLayout::IListFormats& GetListFormats() const override { Unused(); }
    void SetStage(TextLayout::OutputStage /*stage*/) override { Unused(); }
    std::span<const Tsl::CPtr<TextLayout::IDocumentSection>> GetSections() const override { Unused(); }
    void ClearSections() override { Unused(); }
    void RemoveSectionsFrom(int /*index*/) override { Unused(); }
    TextLayout::IDocumentSection& AddSection() override { Unused(); }
    void RegisterReferenceName(std::u16string_view /*name*/) override { Unused(); }
    void BindReferenceName(std::u16string_view /*name*/, TextLayout::IDocumentFootnote& /*footnote*/) override
    {
        Unused();
    }
    TextLayout::IDocumentFootnote* FindFootnote(std::u16string_view /*name*/) const override { Unused(); }
    TextLayout::IFootnoteGroup* ResolveFootnoteGroup(const Tsl::CGuid& /*footnoteId*/) const override { Unused(); }
    void Complete() override { Unused(); }

protected:
    [[noreturn]] static void Unused() { TSL_ASSERT(false); }
};

} // namespace Lumora
