#pragma once

namespace Lumora {

class CBriefLineAllocator;

/// The last step of writing a batch: joins the written paragraphs that a page, column or block break cut in two, once
/// the text and the document's sections are in the host. The batch's pages must be loaded and attached.
void ProcessCrossPageParagraphs(const CBriefLineAllocator& batch);

} // namespace Lumora
