#pragma once

#include "lists/markers/EnumerationParser.h"
#include "tessil/Ptr.h"

#include <array>

namespace Lumora {

/// The registry that owns the one parser of each marker type.
class CEnumerationParsers {
public:
    CEnumerationParsers();

    /// Null for a number that is no type, and for EP_Unknown.
    const CEnumerationParser* Find(int type) const;
    /// A type without a parser is an internal error.
    const CEnumerationParser& Get(int type) const;

private:
    std::array<Tsl::CPtrOwner<CEnumerationParser>, EP_ParserOne + 1> parsers;

    template<class Parser, class... Args>
    void Add(Args&&... args);
};

/// The registry of the process, built on first use and only read afterwards.
const CEnumerationParsers& GetEnumerationParsers();

inline const CEnumerationParser& GetEnumerationParser(TEnumerationParserType type)
{
    return GetEnumerationParsers().Get(type);
}

} // namespace Lumora
