/*
 * Turns a frame of the analysed page into a group of host frames, or wraps a group that the host
 * already holds. Building from the analysed page does most of the work: it plants the bookmark in
 * the host text, measures the frame against its paragraph and section, makes the member streams
 * and finally moves the region to content coordinates. WriteToHost then hands over the stored
 * values and fills one host frame for each member. A group read from the host takes its values as
 * they are and cannot be written again.
 */
#include "layout/output/OutPageFrameGroup.h"

#include "entry/document/PagePrivateStorage.h"
#include "hostapi/image/Region.h"
#include "hostapi/textlayout/PageStructure.h"
#include "hostapi/textlayout/Paragraph.h"
#include "hostapi/textlayout/Text.h"
#include "layout/output/OutPageStructure.h"
#include "pagemodel/BriefLine.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/BriefParagraph.h"
#include "pagemodel/BriefText.h"
#include "pagemodel/results/LumoraSection.h"
#include "tessil/Guid.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>

namespace Lumora {

namespace {

// Marks the identifiers of reference names as made here.
constexpr std::array<std::uint8_t, 8> ReferenceMark = {'L', 'u', 'm', 'o', 'r', 'a', 'F', 'r'};

// Made from where the frame stands, so that the same document always gives the same names; no other frame of the
// document stands there while its page keeps the name.
Tsl::CUnicodeString MakeReferenceIdentifier(const CLumoraFrame& frame)
{
    const CLumoraSection& section = frame.GetSection();
    Tsl::CGuid identifier;
    // Page, section and frame position each fill one field: page id 7, section 1 and frame 2 give
    // data1 = 7, data2 = 1 and data3 = 2. The two indices are cut to 16 bits, so names stay
    // distinct for indices below 65536. Moving the frame or its section within the page would give
    // another name.
    identifier.data1 = static_cast<std::uint32_t>(section.GetPage().GetHostPageEntry().PageId());
    identifier.data2 = static_cast<std::uint16_t>(section.GetIndexInPage());
    identifier.data3 = static_cast<std::uint16_t>(section.GetFrames().Find(&frame));
    identifier.data4 = ReferenceMark;
    return identifier.ToString();
}

// Stands for an offset that was not calculated. Zero and negative values must stay free for real
// offsets, since a frame may begin above its paragraph.
constexpr int NoOffset = INT_MIN;

TextLayout::FrameSides ToHostSides(std::uint32_t sides)
{
    TextLayout::FrameSides host{};
    // The sides are translated one by one, so the bit values of the two enumerations need not
    // agree. Bits other than these four are ignored, and 0 gives no sides.
    const std::pair<BorderSide, TextLayout::FrameSide> pairs[] = {{BS_Top, TextLayout::FrameSide::Top},
                                                                  {BS_Bottom, TextLayout::FrameSide::Bottom},
                                                                  {BS_Left, TextLayout::FrameSide::Left},
                                                                  {BS_Right, TextLayout::FrameSide::Right}};
    for (const auto& [side, hostSide] : pairs) {
        if ((sides & side) != 0) {
            host |= hostSide;
        }
    }
    return host;
}

// The separator styles of the page model: none, solid and dotted rules.
TextLayout::FrameBorderStyle ToHostBorderStyle(int style)
{
    // Any number other than 0 and 1, negative ones included, means no border.
    switch (style) {
    case 0:
        return TextLayout::FrameBorderStyle::Solid;
    case 1:
        return TextLayout::FrameBorderStyle::Dotted;
    default:
        return TextLayout::FrameBorderStyle::None;
    }
}

} // namespace

COutPageFrameGroup::COutPageFrameGroup(COutPageStructure& structure, CLumoraFrame& source)
    : source(&source),
      structure(structure),
      region(source.GetRegion7200().Copy()),
      anchorOffset(NoOffset),
      sectionOffset(NoOffset)
{
    const CLumoraFrame& frame = source;
    TSL_ASSERT(frame.GetPlacement() != FramePlacement::NotPlaced);
    // Without an anchor line no bookmark is planted and the reference name stays empty.
    if (frame.GetAnchorLine() != nullptr) {
        PlantReference();
    }
    // Both offsets compare the region with rectangles of the page model, so they must be
    // calculated before the region is shifted at the end.
    CalcAnchorOffset();
    CalcSectionOffset();
    TSL_ASSERT(!frame.GetBindings().empty());
    // The members are built while the region is still in page coordinates.
    for (CPageElementPrimaryResult* binding : frame.GetBindings()) {
        frames.AddNew(structure, *region, *binding);
    }
    const Tsl::CRect& content = structure.GetContentRect();
    TSL_ASSERT(!content.IsEmpty());
    // From here on the region counts from the content's corner. With content at (600, 720), a
    // frame at (1500, 2000) moves to (900, 1280).
    region->Offset(-content.left, -content.top);
}

// The stored region is already relative to the content and the bookmark was planted earlier, so
// neither step is repeated here.
COutPageFrameGroup::COutPageFrameGroup(COutPageStructure& structure, TextLayout::IPageFrameGroup& hostGroup)
    : source(nullptr),
      structure(structure),
      hostGroup(&hostGroup),
      region(hostGroup.GetRegion().Copy()),
      referenceName(hostGroup.GetProperties().referenceName),
      anchorOffset(hostGroup.GetProperties().anchorOffset),
      sectionOffset(hostGroup.GetProperties().sectionOffset)
{
    for (const Tsl::CPtr<TextLayout::IPageFrame>& hostFrame : hostGroup.GetFrames()) {
        frames.AddNew(structure, *hostFrame);
    }
}

COutPageFrameGroup::~COutPageFrameGroup() = default;

// Changes the host text during construction, not in WriteToHost. The anchor paragraph's text must
// therefore have its host text by then, with a paragraph at the same index.
void COutPageFrameGroup::PlantReference()
{
    const CLumoraFrame& frame = *source;
    const CBriefParagraph* paragraph = frame.GetAnchorLine()->GetParagraph();
    TSL_ASSERT(paragraph != nullptr);
    TextLayout::IText* text = paragraph->GetText().GetHostText();
    TSL_ASSERT(text != nullptr && paragraph->GetIndex() < text->GetParagraphCount());
    TextLayout::IParagraph& host = text->GetParagraph(paragraph->GetIndex());
    referenceName = Tsl::CUnicodeString(ReferencePrefix) + MakeReferenceIdentifier(frame);
    // The bookmark spans the whole paragraph, not just the anchor line.
    host.AddBookmark(referenceName, {0, host.GetLength()});
}

void COutPageFrameGroup::CalcAnchorOffset()
{
    const CLumoraFrame& frame = *source;
    const FloatKind kind = frame.GetFloatKind();
    const CBriefLine* line = frame.GetAnchorLine();
    // These frames keep NoOffset, which is also what the host is given.
    if (kind == FloatKind::Unset || kind == FloatKind::Ordinary || line == nullptr) {
        return;
    }
    const CBriefParagraph* paragraph = line->GetParagraph();
    TSL_ASSERT(paragraph != nullptr);
    // Compares addresses: on the paragraph's first line the frame's own anchor value serves. For a
    // later line the distance is taken from the top of the paragraph, so a region top of 5000 and
    // a paragraph top of 4400 give 600. An empty paragraph rectangle leaves NoOffset.
    if (&paragraph->GetLine(0) == line) {
        anchorOffset = frame.GetAnchorValue();
        return;
    }
    const Tsl::CRect paragraphRect = paragraph->CalcIndentRect();
    if (!paragraphRect.IsEmpty()) {
        anchorOffset = region->GetBoundingRect().top - paragraphRect.top;
    }
}

void COutPageFrameGroup::CalcSectionOffset()
{
    const CLumoraFrame& frame = *source;
    const CLumoraSection& section = frame.GetSection();
    TSL_ASSERT(!section.GetRect7200().IsEmpty());
    int contentTop = section.GetRect7200().top;
    if (!section.GetColumns().IsEmpty() || !section.GetFrames().IsEmpty()) {
        // Starts at the bottom so that any column or frame can pull the value up. With a column at
        // 1500 and a frame at 1200 the content begins at 1200, even if the section's rectangle
        // begins at 1000. Empty columns are skipped because their top says nothing.
        contentTop = section.GetRect7200().bottom;
        for (const CLumoraColumn* column : section.GetColumns()) {
            if (!column->GetRect7200().IsEmpty()) {
                contentTop = std::min(contentTop, column->GetRect7200().top);
            }
        }
        for (const CLumoraFrame* other : section.GetFrames()) {
            contentTop = std::min(contentTop, other->GetRegion7200().GetBoundingRect().top);
        }
    }
    // With content from 1200, a frame at 2000 gets 800, while one at 1200 gets 100 instead of 0.
    sectionOffset = std::max(MinSectionOffset, region->GetBoundingRect().top - contentTop);
}

void COutPageFrameGroup::WriteToHost(TextLayout::IPageSection& section)
{
    // A group is written once, and only if it was made from an analysed frame.
    TSL_ASSERT(hostGroup == nullptr && source != nullptr);
    const CLumoraFrame& frame = *source;
    hostGroup = &section.AddFrameGroup();
    hostGroup->SetRegion(*region);
    const Tsl::CRect& margins = frame.GetMargins();
    // The placement is passed by its number, so both FramePlacement enumerations must keep the
    // same values.
    hostGroup->SetProperties({.referenceName = referenceName,
                              .isAfterAnchor = frame.IsAfterAnchor(),
                              .isBetweenTexts = frame.GetFloatKind() == FloatKind::BetweenTexts,
                              .anchorOffset = anchorOffset,
                              .sectionOffset = sectionOffset,
                              .anchorColumn = frame.GetAnchorColumnIndex(),
                              .placement = static_cast<TextLayout::FramePlacement>(frame.GetPlacement()),
                              .hasPicturesOnly = frame.HasPicturesOnly(),
                              .margins = {margins.left, margins.top, margins.right, margins.bottom}});
    for (COutPageFrame* stream : frames) {
        TextLayout::IPageFrame& hostFrame = hostGroup->AddFrame();
        TSL_ASSERT(stream->GetBinding() != nullptr);
        const CPageElementPrimaryResult& binding = *stream->GetBinding();
        // The member's own left and right bounds, not those of the whole group, limit its items.
        const Tsl::CRect bounds = binding.GetRegion().GetBoundingRect();
        stream->WriteItems(bounds.left, bounds.right, hostFrame.GetStream());
        hostFrame.SetLook({ToHostSides(binding.GetBorderSides()), binding.GetBackgroundColor(),
                           ToHostBorderStyle(binding.GetBorderStyle())});
        hostFrame.SetRegion(stream->GetRegion());
    }
}

} // namespace Lumora
