#pragma once

#include "tessil/Array.h"
#include "tessil/Geometry.h"

#include <span>

namespace DocumentProcessing {
class IBlock;
class IBlockLayout;
class IPage;
} // namespace DocumentProcessing

namespace Lumora {

class IPreOutLetter;
class IPreOutLine;
class IPreOutText;

/// Finds the check boxes of a form that were recognised as the character of a white square. Each becomes an object in
/// its line and a checkmark block of the page, unless the host has a checkmark block in that place already.
class CCheckmarkFinder {
public:
    CCheckmarkFinder(DocumentProcessing::IPage& page, std::span<IPreOutText* const> texts);

    void Find();

private:
    DocumentProcessing::IBlockLayout& layout;
    std::span<IPreOutText* const> texts;
    /// Those that the host found; the new ones do not count.
    Tsl::CArray<const DocumentProcessing::IBlock*> checkmarkBlocks;

    void CollectCheckmarkBlocks(const DocumentProcessing::IBlock& container);
    void FindInLine(IPreOutLine& line);
    bool IsCheckmarkCandidate(const IPreOutLetter& letter, int lineHeight) const;
    void AddCheckmarkBlock(const Tsl::CRect& rect);
};

} // namespace Lumora
