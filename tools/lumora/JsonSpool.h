#pragma once

#include "host/json/Json.h"

#include <cstdio>
#include <memory>

namespace Runner {

/// JSON values put aside in a temporary file, which goes with the spool, and taken back in the order that they were
/// put: what a long document's pages give stays out of memory until it is printed. A std::runtime_error when the file
/// cannot be made, written or read.
class CJsonSpool {
public:
    CJsonSpool();

    void Put(const Host::Json& json);
    /// After the last Put, to take the values from the first.
    void Rewind();
    Host::Json Take();

private:
    struct CClose {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };
    std::unique_ptr<std::FILE, CClose> file;
};

} // namespace Runner
