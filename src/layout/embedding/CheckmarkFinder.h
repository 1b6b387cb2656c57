#pragma once

#include "tessil/Array.h"
#include "tessil/Geometry.h"

#include <span>

namespace DocumentProcessing {
class IBlock;
class IBlockLayout;
} // namespace DocumentProcessing

namespace Lumora {

class IPreOutLetter;
class IPreOutLine;
class IPreOutText;

/// Finds the check boxes of a form that were recognised as the character of a white square. Each becomes an object in
/// its line and a checkmark block of the page, unless the host has a checkmark block in that place already.
class CCheckmarkFinder {
public:
    explicit CCheckmarkFinder(DocumentProcessing::IBlockLayout& layout);

    void Find(std::span<IPreOutText* const> texts);

private:
    void CollectCheckmarkBlocks(const DocumentProcessing::IBlock& container);
    void FindInLine(IPreOutLine& line);
    bool IsCheckmarkCandidate(const IPreOutLetter& letter, int lineHeight) const;
    void AddCheckmarkBlock(const Tsl::CRect& rect);

    DocumentProcessing::IBlockLayout& layout;
    /// Those that the host found; the new ones do not count.
    Tsl::CArray<const DocumentProcessing::IBlock*> checkmarkBlocks;
};

} // namespace Lumora
