#pragma once

#include "host/objects/SharedValue.h"
#include "host/objects/text/CharParams.h"
#include "hostapi/textlayout/Hyperlink.h"
#include "hostapi/textlayout/Paragraph.h"

#include <optional>

namespace Host {

/// A text mark without its range.
struct CMarkLabel {
    TextLayout::TextMarkKind kind = TextLayout::TextMarkKind::None;
    Tsl::CUnicodeString name;

    bool operator==(const CMarkLabel&) const = default;
};

/// What lies on a character of a paragraph besides its parameters.
struct CCharAnnotations {
    CSharedValue<CMarkLabel> mark;
    Tsl::CPtr<TextLayout::IHyperlink> hyperlink;
    std::optional<TextLayout::CEmbeddedObject> object;

    bool operator==(const CCharAnnotations&) const = default;
};

/// All that the characters of a run have in common.
struct CCharTraits {
    CCharAttributes attributes;
    CCharAnnotations annotations;

    bool operator==(const CCharTraits&) const = default;
};

} // namespace Host
