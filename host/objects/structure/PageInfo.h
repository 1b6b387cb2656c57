/*
 * Declares a plain record of a page's numbering, resolution, origin, image size and content
 * bounds. ReadPage fills all but the numbering from a live page, and CopyFrom does the same from
 * another record; the numbering has setters and a copy method of its own.
 */
#pragma once

#include "hostapi/textlayout/PageInfo.h"

namespace Host {

class CPageInfo : public TextLayout::IPageInfo {
public:
    void ReadPage(const DocumentProcessing::IPage& page) override;
    // Leaves the number, its kind and the found flag as they are, so a caller who wants a full
    // copy also calls CopyNumberingFrom.
    void CopyFrom(const IPageInfo& other) override;

    int GetPageNumber() const override { return pageNumber; }
    void SetPageNumber(int number) override { pageNumber = number; }
    int GetNumberingKind() const override { return numberingKind; }
    void SetNumberingKind(int kind) override { numberingKind = kind; }
    bool IsPageNumberFound() const override { return isPageNumberFound; }
    void SetPageNumberFound(bool found) override { isPageNumberFound = found; }
    /// Takes over the number, its kind and whether it was found.
    void CopyNumberingFrom(const IPageInfo& other);

    int GetResolution() const override { return resolution; }
    bool IsPhoto() const override { return isPhoto; }
    bool IsSynthetic() const override { return isSynthetic; }
    Tsl::CSize GetImageSize() const override { return imageSize; }
    Tsl::CRect GetContentRect() const override { return contentRect; }

    void Serialize(Tsl::CArchive& archive) override;

private:
    // The number starts as the marker for none, so a record is valid before the page has been
    // numbered.
    int pageNumber = NoPageNumber;
    int numberingKind = 0;
    bool isPageNumberFound = false;
    int resolution = 0;
    bool isPhoto = false;
    bool isSynthetic = false;
    Tsl::CSize imageSize;
    Tsl::CRect contentRect;
};

} // namespace Host
