#pragma once

#include "host/ocr/HocrReader.h"

#include <memory>
#include <string>

namespace Runner {

/// Reads and parses one of the runner's page files; "-" is standard input, whose images lie in the working folder.
std::shared_ptr<const Host::CHocrFile> OpenPageFile(const std::string& path);

} // namespace Runner
