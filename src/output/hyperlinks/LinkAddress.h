#pragma once

#include <string_view>

namespace TextLayout {
class IHyperlink;
}

namespace Lumora {

/// Whether a text, in any letter case, is a web or e-mail address. Any hyperlink of the host serves as the classifier.
bool IsLinkAddress(std::u16string_view text, const TextLayout::IHyperlink& classifier);

/// Whether an address could as well be the end of a longer one: it has no scheme, no "www." or the like, and no "@".
bool MayBeAddressTail(std::u16string_view address);

/// Whether a text, in any letter case, has a plausible host name and a well-known top-level domain after its last dot.
bool HasKnownDomain(std::u16string_view text);

} // namespace Lumora
