#pragma once

#include <new>
#include <stdexcept>
#include <string>
#include <string_view>

/// Raises an internal error that names this file and line unless the condition holds. Active in every build.
#define TSL_ASSERT(...) ((__VA_ARGS__) ? void() : ::Tsl::ThrowInternalError(__FILE__, __LINE__, #__VA_ARGS__))
/// Raises an internal error: this place must not be reached.
#define TSL_FAIL() ::Tsl::ThrowInternalError(__FILE__, __LINE__, "unreachable")

namespace Tsl {

/// The base of every error raised through this library. `what()` is one line of UTF-8.
class CException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    ~CException() override;
};

/// A broken invariant: a fault of the program, or a caller that did not keep its side of a contract.
class CInternalError : public CException {
public:
    CInternalError(std::string_view file, int line, std::string_view condition);
    ~CInternalError() override;
};

/// Names one kind of failed check. The texts are string literals.
struct CErrorCode {
    std::string_view name;
    std::string_view description;
};

inline constexpr CErrorCode ERR_BAD_ARCHIVE{"ERR_BAD_ARCHIVE", "the archive is damaged"};
inline constexpr CErrorCode ERR_BAD_ARCHIVE_VERSION{"ERR_BAD_ARCHIVE_VERSION", "unsupported archive version"};
inline constexpr CErrorCode ERR_BAD_CAST{"ERR_BAD_CAST", "the object lacks the requested interface"};
inline constexpr CErrorCode ERR_UNKNOWN_CLASS{"ERR_UNKNOWN_CLASS", "no class is registered under this name"};

/// A failed check of something that comes from outside the program, such as stored data.
class CCheckException : public CException {
public:
    CCheckException(const CErrorCode& code, std::u16string_view subject);
    ~CCheckException() override;

    /// For example "ERR_BAD_ARCHIVE".
    const std::string& ErrorName() const { return errorName; }
    bool Is(const CErrorCode& code) const { return errorName == code.name; }

private:
    std::string errorName;
};

/// A file could not be opened, read or written, or it ended too early.
class CFileException : public CException {
public:
    CFileException(std::u16string_view fileName, std::string_view reason);
    ~CFileException() override;
};

/// Running out of memory is reported as the ordinary heap reports it.
using CMemoryException = std::bad_alloc;

[[noreturn, gnu::cold]] void ThrowInternalError(const char* file, int line, const char* condition);
[[noreturn, gnu::cold]] void ThrowCheckError(const CErrorCode& code, std::u16string_view subject = {});
/// Internal errors of the containers and pointers; without arguments they keep inlined accessors small.
[[noreturn, gnu::cold]] void ThrowIndexOutOfRange();
[[noreturn, gnu::cold]] void ThrowNullDereference();

/// Raises a `CCheckException` about `subject` (a file name, say) unless the condition holds.
inline void Check(bool condition, const CErrorCode& code, std::u16string_view subject = {})
{
    if (!condition) {
        ThrowCheckError(code, subject);
    }
}

/// Reports a failure that the caller survives.
void Warning(const std::exception& error) noexcept;
void Warning(std::string_view message) noexcept;
/// Reports a line of diagnostics.
void Trace(std::string_view message) noexcept;

enum class MessageKind { Warning, Trace };
using MessageHandler = void (*)(MessageKind kind, std::string_view message) noexcept;

/// Redirects warnings and traces for the whole process and returns the previous handler.
/// With the null handler, warnings go to the standard error stream and traces are dropped.
MessageHandler SetMessageHandler(MessageHandler handler);

} // namespace Tsl
