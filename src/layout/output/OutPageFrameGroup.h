#pragma once

#include "layout/output/OutPageStream.h"
#include "tessil/UnicodeString.h"

namespace TextLayout {
class IPageSection;
class IPageFrameGroup;
} // namespace TextLayout

namespace Lumora {

class CLumoraFrame;

/// The output form of a frame: its region, margins, placement and anchor, and one frame stream for each member.
/// A frame anchored to a line plants a bookmark of a reference name in that line's host paragraph, by which the
/// text and the frame find each other; the name is unique in the document and the same on every run. The region is in
/// 1/7200 inch from the top left corner of the page's content.
class COutPageFrameGroup {
public:
    /// The prefix of the reference names.
    static constexpr std::u16string_view ReferencePrefix = u"Scriptora10IncutReference";
    /// A frame never stands closer to the top of its section's content, in 1/7200 inch.
    static constexpr int MinSectionOffset = 100;

    COutPageFrameGroup(COutPageStructure& structure, CLumoraFrame& source);
    /// A group that an earlier batch wrote.
    COutPageFrameGroup(COutPageStructure& structure, TextLayout::IPageFrameGroup& hostGroup);
    COutPageFrameGroup(const COutPageFrameGroup&) = delete;
    COutPageFrameGroup& operator=(const COutPageFrameGroup&) = delete;
    ~COutPageFrameGroup();

    /// Null when read from the host.
    CLumoraFrame* GetSource() const { return source; }
    /// Null until written, unless read from the host.
    TextLayout::IPageFrameGroup* GetHostGroup() const { return hostGroup; }
    std::span<COutPageFrame* const> GetFrames() const { return frames.Span(); }
    const Image::IRegion& GetRegion() const { return *region; }
    const Tsl::CUnicodeString& GetReferenceName() const { return referenceName; }
    int GetAnchorOffset() const { return anchorOffset; }
    int GetSectionOffset() const { return sectionOffset; }

    void WriteToHost(TextLayout::IPageSection& section);

private:
    CLumoraFrame* source;
    COutPageStructure& structure;
    Tsl::CPointerArray<COutPageFrame> frames;
    TextLayout::IPageFrameGroup* hostGroup = nullptr;
    Tsl::CPtr<Image::IRegion> region;
    Tsl::CUnicodeString referenceName;
    int anchorOffset;
    int sectionOffset;

    void PlantReference();
    void CalcAnchorOffset();
    void CalcSectionOffset();
};

} // namespace Lumora
