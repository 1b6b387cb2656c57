/*
 * Builds the texts of the library's exceptions and passes warnings and traces to a handler shared
 * by the process. The throw functions construct the exceptions, whose constructors format one
 * message from their arguments and hand it to the base class. Reporting reads the handler from an
 * atomic, so it can be replaced while other threads report.
 */
#include "tessil/Errors.h"

#include "tessil/UnicodeString.h"

#include <atomic>
#include <cstdio>

namespace Tsl {

namespace {

std::atomic<MessageHandler> messageHandler = nullptr;

std::string DescribeInternalError(std::string_view file, int line, std::string_view condition)
{
    // Without a slash the search gives `npos`, and adding 1 wraps it to 0, so the whole name is
    // kept.
    const std::string_view fileName = file.substr(file.find_last_of('/') + 1);
    return "internal error at " + std::string(fileName) + ':' + std::to_string(line) + ": " + std::string(condition);
}

std::string DescribeFailedCheck(const CErrorCode& code, std::u16string_view subject)
{
    // A failed check reads like "ERR_BAD_CAST: the object lacks the requested interface
    // (subject)"; an empty subject leaves out the parentheses.
    std::string text = std::string(code.name) + ": " + std::string(code.description);
    if (!subject.empty()) {
        text += " (" + ToUtf8(subject) + ')';
    }
    return text;
}

} // namespace

CException::~CException() = default;

CInternalError::CInternalError(std::string_view file, int line, std::string_view condition)
    : CException(DescribeInternalError(file, line, condition))
{
}

CInternalError::~CInternalError() = default;

CCheckException::CCheckException(const CErrorCode& code, std::u16string_view subject)
    : CException(DescribeFailedCheck(code, subject)), errorName(code.name)
{
}

CCheckException::~CCheckException() = default;

CFileException::CFileException(std::u16string_view fileName, std::string_view reason)
    : CException(ToUtf8(fileName) + ": " + std::string(reason))
{
}

CFileException::~CFileException() = default;

void ThrowInternalError(const char* file, int line, const char* condition)
{
    throw CInternalError(file, line, condition);
}

void ThrowCheckError(const CErrorCode& code, std::u16string_view subject)
{
    throw CCheckException(code, subject);
}

void ThrowIndexOutOfRange()
{
    // The position reported is this line, not that of the accessor that called.
    ThrowInternalError(__FILE__, __LINE__, "index out of range");
}

void ThrowNullDereference()
{
    ThrowInternalError(__FILE__, __LINE__, "null pointer dereferenced");
}

void Warning(const std::exception& error) noexcept
{
    Warning(error.what());
}

void Warning(std::string_view message) noexcept
{
    // The handler is loaded once, so the one tested is the one called even if another thread
    // replaces it in between.
    if (const MessageHandler handler = messageHandler) {
        handler(MessageKind::Warning, message);
        return;
    }
    // A string view need not end in a null character, so the length is passed as the precision.
    std::fprintf(stderr, "warning: %.*s\n", static_cast<int>(message.size()), message.data());
}

void Trace(std::string_view message) noexcept
{
    if (const MessageHandler handler = messageHandler) {
        handler(MessageKind::Trace, message);
    }
}

MessageHandler SetMessageHandler(MessageHandler handler)
{
    // Swapping in one atomic step means that two concurrent callers cannot both receive the same
    // previous handler.
    return messageHandler.exchange(handler);
}

} // namespace Tsl
