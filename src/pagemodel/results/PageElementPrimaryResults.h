#pragma once

#include "hostapi/image/Color.h"
#include "pagemodel/results/ElementLayout.h"
#include "tessil/Ptr.h"

#include <cstdint>

namespace Image {
class IRegion;
}

namespace Lumora {

class CBriefPageElement;

/// Gives an element a part of the page structure. A column takes only an element that has none yet; a frame also
/// takes one from a column, which must have let it go first; the other parts take only an element that has none.
/// Giving an element the role that it has changes nothing.
void ChangeElementRole(CElementLayout& layout, ElementRole role);

/// The sides of a frame member that have a border.
enum BorderSide : std::uint32_t { BS_Top = 1, BS_Bottom = 2, BS_Left = 4, BS_Right = 8, BS_All = 15 };

/// One member of a frame: the element with the region, border and background that the frame gives it. Building it
/// makes the element a frame member, linked to it. The frame owns it; it holds one reference to its region.
class CPageElementPrimaryResult {
public:
    static constexpr int NoBorderStyle = -1;

    /// The element must not be in a column any more.
    explicit CPageElementPrimaryResult(CBriefPageElement& element);
    CPageElementPrimaryResult(const CPageElementPrimaryResult&) = delete;
    CPageElementPrimaryResult& operator=(const CPageElementPrimaryResult&) = delete;
    ~CPageElementPrimaryResult();

    CBriefPageElement& GetElement() const { return element; }
    /// The element's region united with its members', in image pixels. It grows when a background is taken in.
    Image::IRegion& GetRegion() const { return *region; }
    std::uint32_t GetBorderSides() const { return borderSides; }
    void SetBorderSides(std::uint32_t sides) { borderSides = sides; }
    Image::CColor GetBackgroundColor() const { return backgroundColor; }
    void SetBackgroundColor(Image::CColor color) { backgroundColor = color; }
    int GetBorderStyle() const { return borderStyle; }
    void SetBorderStyle(int style) { borderStyle = style; }

private:
    Tsl::CPtr<Image::IRegion> region;
    std::uint32_t borderSides = 0;
    Image::CColor backgroundColor = Image::NoColor;
    int borderStyle = NoBorderStyle;
    CBriefPageElement& element;
};

} // namespace Lumora
