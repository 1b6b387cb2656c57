#pragma once

#include "tessil/Geometry.h"

namespace Lumora {

class CBriefPage;

/// What the document pass decides about the layout of one page: its content rectangle, format, margins, number,
/// and the flags of its breaks and direction. The brief page owns it and makes it when it is built; the page layout
/// fills it, and the output writes it into the host page.
class CPagePrimaryStructure {
public:
    /// The format code of a page whose size nobody has determined.
    static constexpr int UndeterminedFormat = 5;

    /// The page must be built up to its primary structure.
    explicit CPagePrimaryStructure(const CBriefPage& page);
    CPagePrimaryStructure(const CPagePrimaryStructure&) = delete;
    CPagePrimaryStructure& operator=(const CPagePrimaryStructure&) = delete;

    const CBriefPage& GetPage() const { return page; }
    /// In 1/7200 inch.
    const Tsl::CRect& GetContentRect() const { return contentRect; }
    int GetFormatCode() const { return formatCode; }
    bool IsLandscape() const { return isLandscape; }
    /// The printed number; the page's place in the document, from 1, until the running titles find another.
    int GetPageNumber() const { return pageNumber; }
    bool HasPageBreak() const { return hasPageBreak; }
    bool HasColumnBreaks() const { return hasColumnBreaks; }
    bool IsRightToLeft() const { return isRightToLeft; }

private:
    const CBriefPage& page;
    Tsl::CRect contentRect;
    int formatCode = UndeterminedFormat;
    bool isLandscape = false;
    int pageNumber;
    bool hasPageBreak = true;
    bool hasColumnBreaks = false;
    bool isRightToLeft = false;
};

} // namespace Lumora
