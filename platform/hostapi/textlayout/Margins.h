#pragma once

namespace TextLayout {

/// In 1/7200 inch.
struct CPageMargins {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    friend bool operator==(const CPageMargins&, const CPageMargins&) = default;
};

/// The horizontal extent of a column, in 1/7200 inch.
struct CColumnBounds {
    int left = 0;
    int right = 0;

    friend bool operator==(const CColumnBounds&, const CColumnBounds&) = default;
};

} // namespace TextLayout
