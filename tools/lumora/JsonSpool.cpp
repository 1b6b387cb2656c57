/*
 * Keeps JSON values in one temporary file, each as a length followed by its CBOR bytes. The Puts
 * come first, then Rewind, then one Take for each value.
 */
#include "tools/lumora/JsonSpool.h"

#include <cstdint>
#include <stdexcept>
#include <vector>

namespace Runner {

namespace {

void Require(bool isDone, const char* what)
{
    if (!isDone) {
        throw std::runtime_error(std::string("the runner's temporary file cannot be ") + what);
    }
}

} // namespace

CJsonSpool::CJsonSpool() : file(std::tmpfile())
{
    Require(file != nullptr, "made");
}

// Binary JSON reads back several times faster than text, and each value is preceded by its length.
void CJsonSpool::Put(const Host::Json& json)
{
    const std::vector<std::uint8_t> bytes = Host::Json::to_cbor(json);
    const std::uint64_t size = bytes.size();
    Require(std::fwrite(&size, sizeof(size), 1, file.get()) == 1 &&
                std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size(),
            "written");
}

void CJsonSpool::Rewind()
{
    // The flush brings out a write error that buffering had hidden, and C requires a flush or a
    // seek between writing a stream and reading it.
    Require(std::fflush(file.get()) == 0 && std::fseek(file.get(), 0, SEEK_SET) == 0, "read");
}

Host::Json CJsonSpool::Take()
{
    std::uint64_t size = 0;
    // Past the last value there is no length left to read, so this throws.
    Require(std::fread(&size, sizeof(size), 1, file.get()) == 1, "read");
    std::vector<std::uint8_t> bytes(size);
    Require(std::fread(bytes.data(), 1, bytes.size(), file.get()) == bytes.size(), "read");
    return Host::Json::from_cbor(bytes);
}

} // namespace Runner
