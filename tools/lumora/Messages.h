#pragma once

#include <string>
#include <string_view>

namespace Runner {

/// A message may quote the input, which must neither break the line nor steer a terminal. Replaces with '?' the
/// controls of ASCII and of Latin-1, the separators of lines and paragraphs, and every byte that is not part of UTF-8,
/// since a terminal that reads bytes takes 0x9B as the start of a command too.
std::string WithoutControls(std::string_view message);

} // namespace Runner
