#pragma once

#include "tessil/Errors.h"

#include <gmock/gmock.h>

namespace TestSupport {

/// Matches a function that raises this check error: `EXPECT_THAT([&] { Load(file); }, Raises(ERR_BAD_ARCHIVE))`.
inline auto Raises(const Tsl::CErrorCode& code)
{
    return testing::Throws<Tsl::CCheckException>(
        testing::Property(&Tsl::CCheckException::ErrorName, std::string(code.name)));
}

} // namespace TestSupport
