#include "pagemodel/results/FSFormattings.h"

#include "tessil/Errors.h"

namespace Lumora {

const CFSFormatting& CFSFormattingsTable::Get(int index) const
{
    TSL_ASSERT(formattings.IsValidIndex(index));
    return formattings[index];
}

int CFSFormattingsTable::FindOrAdd(const CFSFormatting& formatting)
{
    if (const int* found = indexes.Find(formatting)) {
        return *found;
    }
    indexes.Set(formatting, formattings.Size());
    formattings.Add(formatting);
    return formattings.Size() - 1;
}

} // namespace Lumora
