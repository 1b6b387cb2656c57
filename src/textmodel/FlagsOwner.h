#pragma once

#include "tessil/Flags.h"

namespace Lumora {

/// The flag word of a letter, a word, a line or a paragraph. The analyses test flags in their innermost loops, so the
/// word lives in this base and not behind a virtual call.
template<class Enum>
class CFlagsOwner {
public:
    Tsl::CFlags<Enum> GetFlags() const { return flags; }
    bool Has(Enum flag) const { return flags.Has(flag); }
    bool HasAnyFlag(Tsl::CFlags<Enum> mask) const { return flags.HasAny(mask); }
    bool HasAllFlags(Tsl::CFlags<Enum> mask) const { return flags.HasAll(mask); }

    /// These two leave the flags outside the mask alone.
    void SetFlags(Tsl::CFlags<Enum> mask, bool value = true) { flags.Set(mask, value); }
    void ClearFlags(Tsl::CFlags<Enum> mask) { flags.Clear(mask); }
    void ReplaceFlags(Tsl::CFlags<Enum> newFlags) { flags = newFlags; }

protected:
    ~CFlagsOwner() = default;

private:
    Tsl::CFlags<Enum> flags;
};

} // namespace Lumora
