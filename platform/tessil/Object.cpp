#include "tessil/Object.h"

#include "tessil/UnicodeString.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace Tsl {

IObject::~IObject() = default;

void IObject::Serialize(CArchive& /*archive*/)
{
    ThrowInternalError(__FILE__, __LINE__, "the class has no stored form");
}

void IObject::ReleaseReference() const noexcept
{
    if (refCount.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        delete this;
    }
}

CFastObject::~CFastObject() = default;

void CFastObject::Destroy() const noexcept
{
    delete this;
}

void ThrowBadCast(const std::type_info& wanted)
{
    const std::unique_ptr<char, void (*)(void*)> readableName(
        abi::__cxa_demangle(wanted.name(), nullptr, nullptr, nullptr), std::free);
    ThrowCheckError(ERR_BAD_CAST, FromUtf8(readableName ? readableName.get() : wanted.name()));
}

} // namespace Tsl
