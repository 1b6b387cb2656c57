#include "layout/output/OutPageSection.h"

#include "hostapi/textlayout/PageStructure.h"
#include "hostapi/textlayout/Units.h"
#include "layout/output/OutPageStructure.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/BriefPageElement.h"
#include "pagemodel/results/LumoraSection.h"
#include "tessil/Arithmetic.h"

namespace Lumora {

COutPageSection::COutPageSection(CLumoraSection& source, COutPageStructure& structure)
    : source(&source),
      structure(structure),
      isRightToLeft(source.IsRightToLeft()),
      isFirstOnPage(source.GetIndexInPage() == 0),
      hasSeparatorAbove(source.GetSeparatorAbove() != nullptr),
      spaceAbove(source.GetSpaceAbove())
{
    for (int i = 0; i < source.GetColumns().Size(); ++i) {
        const COutPageColumn& column = columns.AddNew(*source.GetColumns()[i], i, structure);
        TSL_ASSERT(column.GetRightBound() > column.GetLeftBound());
    }
    for (CLumoraFrame* frame : source.GetFrames()) {
        TSL_ASSERT(&frame->GetSection() == &source);
        frameGroups.AddNew(structure, *frame);
    }
}

COutPageSection::COutPageSection(TextLayout::IPageSection& hostSection, COutPageStructure& structure)
    : source(nullptr),
      structure(structure),
      hostSection(&hostSection),
      isRightToLeft(hostSection.GetProperties().isRightToLeft),
      isFirstOnPage(hostSection.GetProperties().isFirstOnPage),
      isFromHost(hostSection.GetProperties().isFromHost),
      hasSeparatorAbove(false),
      spaceAbove(hostSection.GetProperties().spaceAbove)
{
    const std::span<const Tsl::CRect> bounds = hostSection.GetColumns();
    if (!bounds.empty()) {
        const TextLayout::CColumnSettings& settings = hostSection.GetColumnSettings();
        isRightToLeft = settings.isRightToLeft;
        hasSeparatorAbove = settings.hasSeparatorAbove;
        const int count = static_cast<int>(bounds.size());
        for (int i = 0; i < count; ++i) {
            columns.AddNew(structure, i, count, bounds[i].left, bounds[i].right, settings.hasSeparators,
                           hostSection.GetColumnStream());
        }
    }
    for (const Tsl::CPtr<TextLayout::IPageFrameGroup>& group : hostSection.GetFrameGroups()) {
        frameGroups.AddNew(structure, *group);
    }
}

COutPageSection::~COutPageSection() = default;

void COutPageSection::WriteToHost(TextLayout::IPageStructure& pageInfo)
{
    TSL_ASSERT(hostSection == nullptr && source != nullptr);
    hostSection = &pageInfo.AddSection(source->GetRect7200());
    if (!columns.IsEmpty()) {
        const bool hasSeparators = WriteColumns(hostSection->GetColumnStream());
        SetColumnSettings(*hostSection, hasSeparators);
    }
    for (COutPageFrameGroup* group : frameGroups) {
        group->WriteToHost(*hostSection);
    }
    hostSection->SetRect(source->GetRect7200());
    hostSection->SetProperties({.isFirstOnPage = isFirstOnPage,
                                .spaceAbove = spaceAbove,
                                .isRightToLeft = isRightToLeft,
                                .isFromHost = false});
}

bool COutPageSection::WriteColumns(TextLayout::IElementStream& stream)
{
    const CBriefPage& page = structure.GetPage();
    TSL_ASSERT(page.IsLoaded());
    const int resolution = page.GetResolution();
    const int contentLeft = structure.GetContentRect().left;
    const auto toPixels = [&](int bound) {
        return Tsl::MulDiv(bound + contentLeft, resolution, TextLayout::UnitsPerInch);
    };
    int votesFor = 0;
    int votesAgainst = 0;
    const auto vote = [&](bool hasSeparator) { ++(hasSeparator ? votesFor : votesAgainst); };
    for (int i = 0; i < columns.Size(); ++i) {
        COutPageColumn& column = *columns[i];
        for (const COutPageStreamItem* item : column.GetItems()) {
            TSL_ASSERT(item->element->GetHostElement() != nullptr);
            item->element->GetHostElement()->SetColumn(column.GetIndex());
        }
        column.WriteItems(toPixels(column.GetLeftBound()), toPixels(column.GetRightBound()), stream);
        if (i > 0) {
            vote(column.HasLeftSeparator());
        }
        if (i + 1 < columns.Size()) {
            vote(column.HasRightSeparator());
        }
    }
    return votesFor > votesAgainst;
}

void COutPageSection::SetColumnSettings(TextLayout::IPageSection& section, bool hasSeparators) const
{
    const Tsl::CRect& content = structure.GetContentRect();
    const Tsl::CRect& rect = source->GetRect7200();
    for (const COutPageColumn* column : columns) {
        section.AddColumn(
            {column->GetLeftBound(), rect.top - content.top, column->GetRightBound(), rect.bottom - content.top});
    }
    section.SetColumnSettings(
        {.isRightToLeft = isRightToLeft, .hasSeparatorAbove = hasSeparatorAbove, .hasSeparators = hasSeparators});
}

} // namespace Lumora
