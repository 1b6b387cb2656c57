#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

namespace Host {

/// The properties in the title attribute of an hOCR element, such as `bbox 0 0 10 20; x_wconf 96`. Borrows the text.
class CHocrTitle {
public:
    explicit CHocrTitle(std::string_view text) : text(text) {}

    /// The value of a property, without its quotes.
    std::optional<std::string_view> Find(std::string_view name) const;

    /// The first numbers of a property. One that is there but does not hold that many is a CInputError.
    template<int Count>
    std::optional<std::array<double, Count>> FindNumbers(std::string_view name) const
    {
        std::array<double, Count> numbers{};
        return ReadNumbers(name, numbers) ? std::optional(numbers) : std::nullopt;
    }

    std::optional<double> FindNumber(std::string_view name) const;

private:
    std::string_view text;

    bool ReadNumbers(std::string_view name, std::span<double> numbers) const;
};

} // namespace Host
