#pragma once

#include "tessil/RleArray.h"

#include <type_traits>
#include <utility>

namespace Lumora {

/// Sets the positions from `begin` up to, but not including, `end`. An empty range may lie anywhere.
template<class T>
void FillRleArrayRange(Tsl::CRleArray<T>& array, std::type_identity_t<T> value, int begin, int end)
{
    if (begin == end) {
        return;
    }
    TSL_ASSERT(begin >= 0 && end <= array.Size());
    array.RemoveRange(begin, end - begin);
    array.InsertValue(begin, std::move(value), end - begin);
}

} // namespace Lumora
