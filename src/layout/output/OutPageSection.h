#pragma once

#include "layout/output/OutPageFrameGroup.h"
#include "layout/output/OutPageStream.h"

namespace TextLayout {
class IElementStream;
class IPageSection;
class IPageStructure;
} // namespace TextLayout

namespace Lumora {

class CLumoraSection;

/// The output form of a section: its column streams, one frame group per frame, and its direction and the space
/// above it. A section without columns gets no column layout in the host.
class COutPageSection {
public:
    COutPageSection(CLumoraSection& source, COutPageStructure& structure);
    /// A section that an earlier batch wrote. A section written without columns is read back without them.
    COutPageSection(TextLayout::IPageSection& hostSection, const TextLayout::IPageStructure& layout,
                    COutPageStructure& structure);
    COutPageSection(const COutPageSection&) = delete;
    COutPageSection& operator=(const COutPageSection&) = delete;
    ~COutPageSection();

    /// Null when read from the host.
    CLumoraSection* GetSource() const { return source; }
    std::span<COutPageColumn* const> GetColumns() const { return columns.Span(); }
    std::span<COutPageFrameGroup* const> GetFrameGroups() const { return frameGroups.Span(); }
    std::span<COutPageFootNote* const> GetFootnotes() const { return footnotes.Span(); }
    bool IsRightToLeft() const { return isRightToLeft; }
    bool IsFirstOnPage() const { return isFirstOnPage; }
    bool IsFromHost() const { return isFromHost; }
    bool HasSeparatorAbove() const { return hasSeparatorAbove; }
    int GetSpaceAbove() const { return spaceAbove; }
    /// Null until written, unless read from the host.
    TextLayout::IPageSection* GetHostSection() const { return hostSection; }

    void WriteToHost(TextLayout::IPageStructure& pageInfo);

private:
    CLumoraSection* source;
    COutPageStructure& structure;
    TextLayout::IPageSection* hostSection = nullptr;
    Tsl::CPointerArray<COutPageColumn> columns;
    Tsl::CPointerArray<COutPageFrameGroup> frameGroups;
    Tsl::CPointerArray<COutPageFootNote> footnotes;
    bool isRightToLeft;
    bool isFirstOnPage;
    bool isFromHost = false;
    bool hasSeparatorAbove;
    int spaceAbove;

    /// One stream for each footnote, tied to the first column that holds a part of it.
    void CreateFootnoteStreams();
    void ReadFootnotes(const TextLayout::IPageSection& hostSection, const TextLayout::IPageStructure& layout);
    /// Whether rules run between the columns.
    bool WriteColumns(TextLayout::IElementStream& stream);
    void SetColumnSettings(TextLayout::IPageSection& section, bool hasSeparators) const;
};

} // namespace Lumora
