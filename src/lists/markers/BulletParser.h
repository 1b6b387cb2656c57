#pragma once

#include "lists/markers/EnumerationParser.h"

namespace Lumora {

/// Reads bullets. A bullet has no value: it is the prefix character of a grammar, and that grammar is its family.
class CBulletParser final : public CEnumerationParser {
public:
    CBulletParser();

    std::optional<CMarkerValue> Parse(std::u16string_view text, int position) const override;
    int Normalize(Tsl::CUnicodeString& /*text*/, int position) const override { return position; }
    /// Any bullet follows another of its family.
    bool IsNext(const CEnumerationMarker& previous, const CEnumerationMarker& current) const override;
};

} // namespace Lumora
