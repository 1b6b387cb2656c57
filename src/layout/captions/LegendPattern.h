#pragma once

#include <span>
#include <string>
#include <string_view>

namespace Lumora {

/// Reads the number of a caption that opens with one of a list of keywords, such as "Figure 3" or "TABLE 2.1".
class CLegendPattern {
public:
    /// The keywords that open the captions of pictures, and of tables, in the order in which they are tried.
    static std::span<const std::u16string_view> PictureKeywords();
    static std::span<const std::u16string_view> TableKeywords();

    /// The list must outlive the pattern.
    explicit CLegendPattern(std::span<const std::u16string_view> keywords) : keywords(keywords) {}

    /// The number after the first keyword that opens the text, as written or in capitals; empty without one.
    std::u16string FindNumber(std::u16string_view text) const;

private:
    std::span<const std::u16string_view> keywords;
};

} // namespace Lumora
