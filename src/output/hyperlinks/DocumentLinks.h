#pragma once

#include <span>
#include <string_view>

namespace DocumentProcessing {
struct CLinkSource;
struct CLinkTarget;
} // namespace DocumentProcessing

/// The links that a page had in its source file, carried over to the text that the writers have written.
namespace Lumora {

class CTextWriter;

/// With a target's name behind it, the name of its bookmark and the address of the links that lead to it.
constexpr std::u16string_view LinkTargetBookmarkPrefix = u"AuxDocumentBookmark:";

/// Links the characters in the source's area, on the one line that it covers most. The paragraphs must still have the
/// lines that they were written with.
void CreateLinkFromSource(const DocumentProcessing::CLinkSource& source, std::span<CTextWriter* const> writers);

/// Bookmarks the characters at the target's point, or else the whole of the nearest paragraph.
void WriteLinkTarget(const DocumentProcessing::CLinkTarget& target, std::span<CTextWriter* const> writers);

} // namespace Lumora
