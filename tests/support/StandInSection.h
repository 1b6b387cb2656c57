/*
 * Answers every overridden call of the section interface with a failed assertion. A test derives
 * from it and overrides just the calls that its subject is expected to make, so that an unexpected
 * call shows itself at once instead of returning a made-up value.
 */
#pragma once

#include "hostapi/document/DocumentSection.h"
#include "tessil/Errors.h"

namespace Lumora {

/// A section of which a test uses only what the derived class gives; anything else that is asked of it is an internal
/// error.
class CStandInSection : public TextLayout::IDocumentSection {
public:
    int GetFirstPageIndex() const override { Unused(); }
    int GetLastPageIndex() const override { Unused(); }
    const TextLayout::CSectionProperties& GetProperties() const override { Unused(); }
    void SetProperties(const TextLayout::CSectionProperties& /*properties*/) override { Unused(); }
    const TextLayout::CSectionPaper& GetPaper() const override { Unused(); }
    void SetPaper(const TextLayout::CSectionPaper& /*paper*/) override { Unused(); }
    bool IsRightToLeft() const override { Unused(); }
    void SetRightToLeft(bool /*isRightToLeft*/) override { Unused(); }
    TextLayout::IDocumentFlow* GetMainFlow() const override { Unused(); }
    TextLayout::IDocumentFlow& EditMainFlow() override { Unused(); }
    const TextLayout::CDocumentColumns& GetColumns() const override { Unused(); }
    void SetColumns(const TextLayout::CDocumentColumns& /*columns*/) override { Unused(); }
    std::span<const Tsl::CPtr<TextLayout::IDocumentFrameGroup>> GetFrameGroups() const override { Unused(); }
    TextLayout::IDocumentFrameGroup& AddFrameGroup() override { Unused(); }
    std::span<const Tsl::CPtr<TextLayout::IDocumentFootnote>> GetFootnotes() const override { Unused(); }
    TextLayout::IDocumentFootnote& AddFootnote() override { Unused(); }
    Tsl::CArray<TextLayout::IDocumentFlow*> GetFurtherFlows() const override { Unused(); }

protected:
    // Because this is declared never to return, the overrides above can promise a reference, a
    // span or a number and still have no return statement. The assertion therefore has to leave by
    // throwing or by ending the process.
    [[noreturn]] static void Unused() { TSL_ASSERT(false); }
};

} // namespace Lumora
