#pragma once

#include <algorithm>
#include <optional>
#include <vector>

namespace Host {

/// Of an even number of values, the upper of the two in the middle.
template<class T>
std::optional<T> Median(std::vector<T> values)
{
    if (values.empty()) {
        return std::nullopt;
    }
    const auto middle = values.begin() + std::ssize(values) / 2;
    std::ranges::nth_element(values, middle);
    return *middle;
}

} // namespace Host
