#pragma once

#include "hostapi/textlayout/TextRange.h"

#include <string>
#include <string_view>
#include <vector>

namespace Host {

/// A paragraph's characters as a reader would copy them: lines are joined by a space, and a word that was hyphenated
/// at the end of a line is whole again.
class CFlowingText {
public:
    explicit CFlowingText(std::u16string_view paragraphChars);

    const std::string& Utf8() const { return utf8; }

    /// Where a range of the paragraph's characters lies in this text, in code points.
    TextLayout::CTextRange Find(TextLayout::CTextRange range) const;

private:
    std::string utf8;
    /// For each position of the paragraph, and for its end.
    std::vector<int> offsets;
};

} // namespace Host
