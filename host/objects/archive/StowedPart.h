#pragma once

#include "host/objects/archive/DocumentObjects.h"
#include "tessil/Array.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace Host {

class CPageArchiver;

/// A part of an object that lies as bytes while no one asks for it, such as the outline entries of a page's structure
/// while the page is unloaded. The bytes name the document's objects by numbers of the document's own numbering,
/// which they keep alive.
class CStowedPart {
public:
    using CSerializer = std::function<void(CPageArchiver&)>;

    bool IsStowed() const { return documentObjects != nullptr; }
    /// `store` writes the part; the owner frees the objects afterwards.
    void Stow(std::shared_ptr<CDocumentObjects> objects, const CSerializer& store);
    /// `load` makes the part again from the bytes, which are gone afterwards, so that it reads them once. The part
    /// must be stowed.
    void Unstow(const CSerializer& load);
    /// The part was replaced as a whole, and the bytes are of no use.
    void Drop();

private:
    Tsl::CArray<std::uint8_t> bytes;
    std::shared_ptr<CDocumentObjects> documentObjects;
};

} // namespace Host
