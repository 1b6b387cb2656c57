#pragma once

namespace Lumora {

class CBriefLineAllocator;
class ILumoraParams;
struct CEarlierPage;

/// The parameters ask for the paragraphs cut by breaks to be joined.
bool AreCrossPageParagraphsJoined(const ILumoraParams& params);

/// The last step of writing a batch: joins the written paragraphs that a page, column or block break cut in two, once
/// the text and the document's sections are in the host. The batch's pages must be loaded and attached. The pages
/// before the earlier page's successor were written out, and their breaks judged, with an earlier chunk or batch:
/// they only give the context of the breaks that follow them.
void ProcessCrossPageParagraphs(const CBriefLineAllocator& batch, const CEarlierPage& earlier);

} // namespace Lumora
