#pragma once

namespace Lumora {

class CBriefLineAllocator;

/// Corrections that the output applies to the pages of a batch while it writes them.
class CSecondPassProcessor {
public:
    /// Gives the texts of the barcodes on the loaded pages the document's barcode style, and its formatting to every
    /// character that has none.
    static void WriteCharParams(const CBriefLineAllocator& batch);
};

} // namespace Lumora
