/*
 * Walks the lines of a column as one sequence across its elements and paragraphs and compares or
 * resolves places in it. A place is the triple of element, paragraph and line; the ordinal only
 * counts lines and plays no part in the order.
 */
#include "notes/footnotes/FootNoteColumnLines.h"

#include "pagemodel/BriefPageElement.h"
#include "pagemodel/BriefParagraph.h"
#include "pagemodel/BriefText.h"
#include "pagemodel/results/LumoraColumn.h"
#include "tessil/Errors.h"

#include <tuple>

namespace Lumora {

namespace {

const CBriefText& TextOf(const CLumoraColumn& column, int element)
{
    TSL_ASSERT(column.GetElements().IsValidIndex(element));
    const CBriefPageElement& pageElement = *column.GetElements()[element];
    TSL_ASSERT(pageElement.GetType() == TextLayout::PageElementType::Text && pageElement.GetText() != nullptr);
    return *pageElement.GetText();
}

} // namespace

std::vector<CColumnLine> CollectColumnLines(const CLumoraColumn& column, const CFootNoteTextPosition& start)
{
    // The ordinal of -1 has no effect, because IsBefore does not look at it.
    return CollectColumnLines(column, start, ColumnEnd(column, -1));
}

std::vector<CColumnLine> CollectColumnLines(const CLumoraColumn& column, const CFootNoteTextPosition& start,
                                            const CFootNoteTextPosition& end)
{
    std::vector<CColumnLine> lines;
    TSL_ASSERT(start.element >= 0 && start.paragraph >= 0 && start.line >= 0);
    int ordinal = start.ordinal;
    for (int element = start.element; element < column.GetElements().Size(); ++element) {
        const CBriefText& text = TextOf(column, element);
        const int firstParagraph = element == start.element ? start.paragraph : 0;
        for (int paragraph = firstParagraph; paragraph < text.GetParagraphCount(); ++paragraph) {
            const CBriefParagraph& record = text.GetParagraph(paragraph);
            const bool isStart = element == start.element && paragraph == start.paragraph;
            for (int line = isStart ? start.line : 0; line < record.GetLineCount(); ++line) {
                const CFootNoteTextPosition position{element, paragraph, line, ordinal};
                if (!IsBefore(position, end)) {
                    return lines;
                }
                lines.push_back({position, &record.GetLine(line)});
                ++ordinal;
            }
        }
    }
    return lines;
}

CFootNoteTextPosition ColumnEnd(const CLumoraColumn& column, int ordinal)
{
    // One past the last element index, so it sorts after every line of the column.
    return {column.GetElements().Size(), 0, 0, ordinal};
}

bool IsBefore(const CFootNoteTextPosition& first, const CFootNoteTextPosition& second)
{
    // The element outweighs the paragraph and the paragraph the line: {0, 5, 9} comes before {1,
    // 0, 0}.
    return std::tie(first.element, first.paragraph, first.line) <
           std::tie(second.element, second.paragraph, second.line);
}

CBriefLine& LineAt(const CLumoraColumn& column, const CFootNoteTextPosition& position)
{
    // A ColumnEnd position breaks the index assertion in TextOf, so callers have to handle it
    // first, as UpdatePartRect does.
    const CBriefText& text = TextOf(column, position.element);
    TSL_ASSERT(position.paragraph >= 0 && position.paragraph < text.GetParagraphCount());
    const CBriefParagraph& paragraph = text.GetParagraph(position.paragraph);
    TSL_ASSERT(position.line >= 0 && position.line < paragraph.GetLineCount());
    return paragraph.GetLine(position.line);
}

} // namespace Lumora
