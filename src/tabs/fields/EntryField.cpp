/*
 * Works out the geometry of a field from its rules, or from its word where it has none.
 */
#include "tabs/fields/EntryField.h"

#include "textmodel/IPreOutWord.h"

#include <algorithm>

namespace Lumora {

using DocumentProcessing::ISeparatorBlock;

Tsl::CRect GetSeparatorRect(const ISeparatorBlock& separator)
{
    const Tsl::CPoint start = separator.GetStart();
    const Tsl::CPoint end = separator.GetEnd();
    // A level rule from (10, 50) to (200, 50) becomes 1 pixel high; its bare end points would give
    // it no height.
    return {start.x, start.y, std::max(end.x, start.x + 1), std::max(end.y, start.y + 1)};
}

bool IsHorizontal(const ISeparatorBlock& separator)
{
    return separator.GetStart().y == separator.GetEnd().y;
}

bool CEntryField::HasDottedRule() const
{
    return HasSeparators() && separators.First()->GetStyle() == DocumentProcessing::SeparatorStyle::Dotted;
}

Tsl::CRect CEntryField::UniteSeparatorRects() const
{
    Tsl::CRect united;
    for (const ISeparatorBlock* separator : separators) {
        // The qualifier is needed, because the member of the same name, which takes an index,
        // hides the function.
        united |= Lumora::GetSeparatorRect(*separator);
    }
    return united;
}

Tsl::CRect CEntryField::GetMainRect() const
{
    TSL_ASSERT(HasSeparators() || word != nullptr);
    return HasSeparators() ? GetSeparatorRect(0) : word->ImageRect();
}

} // namespace Lumora
