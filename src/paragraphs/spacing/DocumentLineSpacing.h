#pragma once

namespace Lumora {

class CBriefLineAllocator;

/// Gives every paragraph of the pages analysed in the batch its line spacing and the extents of its first and last
/// lines, in the paragraphs' parameters of the page model, from which the output writes them.
void CalcDocumentLineSpacing(const CBriefLineAllocator& batch);

} // namespace Lumora
