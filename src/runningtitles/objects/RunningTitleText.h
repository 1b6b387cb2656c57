#pragma once

#include "tessil/Array.h"

namespace TextLayout {
class ICharParams;
class IParagraph;
class IParagraphStyle;
class IText;
enum class RunningTitleSide;
} // namespace TextLayout

namespace Lumora {

class CBriefLineAllocator;
class CBriefPage;
struct CRtCharSource;
struct CRtTabField;
struct CRunningTitlePart;
enum class RunningTitleSide;

/// What the texts of running titles in the host have in common: where a character of a title stands in the host
/// text it came from, the style of every running-title paragraph, and how characters, tabs and marks are written.

/// A character of a host paragraph; at a line end there is no letter to copy.
struct CRtSourceChar {
    TextLayout::IParagraph* paragraph = nullptr;
    int position = 0;
    bool isLetter = false;
};
/// The source's text must be attached to its host text.
CRtSourceChar LocateSourceChar(const CRtCharSource& source);

/// One style serves every running-title paragraph of the document; it is made on first use.
TextLayout::IParagraphStyle& GetRunningTitleStyle(const CBriefLineAllocator& document);
/// Takes the parameters of the source character, and the direction of its paragraph into `target`; at a line end
/// nothing changes.
void CopyCharParams(TextLayout::ICharParams& params, TextLayout::IParagraph& target, const CRtCharSource& source);
/// Parameters without a formatting of their own take the style's.
void TakeStyleFormatting(TextLayout::ICharParams& params, const TextLayout::IParagraphStyle& style);
/// Inserts the tab with its stop, where the text after it stands as its series decided.
void InsertTab(TextLayout::IParagraph& paragraph, int position, const CRtTabField& field,
               const TextLayout::ICharParams& params);
/// The host's name of the side.
TextLayout::RunningTitleSide HostSide(RunningTitleSide side);
/// The marks of a page number, a page count or another field that changes from page to page.
bool IsPageNumberMark(int mark);

/// Writes the part's characters into the host text as paragraphs of the running-title style, then aligns them.
void WritePartText(const CBriefPage& page, const CRunningTitlePart& part, TextLayout::IText& target);
/// Gives every paragraph of the text the alignment that its source lines show, and the indents from the part's edges.
/// `starts` holds the first character of each paragraph in the part's text.
void AlignParagraphs(const CBriefPage& page, const CRunningTitlePart& part, const Tsl::CArray<int>& starts,
                     TextLayout::IText& target);

} // namespace Lumora
