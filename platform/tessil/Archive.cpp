/*
 * Holds the out-of-line half of the archive: composite values, counts and nested archives, all
 * built on the number and byte primitives in the header. Each operation runs the same steps in
 * both directions, so the order of calls is the stored format. Loading consumes the unread span
 * from its front, and counts are checked against it before memory is sized by them.
 */
#include "tessil/Archive.h"

#include "tessil/Geometry.h"
#include "tessil/Rational.h"

namespace Tsl {

namespace {

// Real files nest a few levels deep; without a limit, a damaged one could exhaust the stack.
constexpr int MaxNestingDepth = 64;

} // namespace

void CArchive::Serialize(bool& value)
{
    // When loading, the value may not be initialised yet, so it is read only when storing.
    std::uint8_t byte = IsStoring() && value ? 1 : 0;
    Serialize(byte);
    Check(byte <= 1);
    if (IsLoading()) {
        value = byte != 0;
    }
}

void CArchive::Serialize(CUnicodeString& text)
{
    const int length = SerializeSmallCount(text.Length(), sizeof(char16_t));
    if (IsLoading()) {
        text = CUnicodeString(u'\0', length);
    }
    SerializeBytes(text.begin(), text.size() * sizeof(char16_t));
}

void CArchive::Serialize(std::string& text)
{
    const int length = SerializeSmallCount(static_cast<int>(text.size()));
    if (IsLoading()) {
        text.resize(length);
    }
    SerializeBytes(text.data(), text.size());
}

void CArchive::Serialize(rational& value)
{
    int numerator = value.Numerator();
    int denominator = value.Denominator();
    Serialize(numerator);
    Serialize(denominator);
    if (IsLoading()) {
        // Checked before the rational is built, so a zero or negative denominator from the file
        // never reaches it.
        Check(denominator > 0);
        value = {numerator, denominator};
    }
}

void CArchive::Serialize(CRect& rect)
{
    Serialize(rect.left);
    Serialize(rect.top);
    Serialize(rect.right);
    Serialize(rect.bottom);
}

int CArchive::SerializeVersion(int current, int oldest)
{
    int version = current;
    SerializeSmallValue(version);
    Tsl::Check(version >= oldest && version <= current, ERR_BAD_ARCHIVE_VERSION, name);
    return version;
}

int CArchive::SerializeCount(int count, int minItemBytes)
{
    Serialize(count);
    return CheckedCount(count, minItemBytes);
}

int CArchive::SerializeSmallCount(int count, int minItemBytes)
{
    SerializeSmallValue(count);
    return CheckedCount(count, minItemBytes);
}

int CArchive::CheckedCount(int count, int minItemBytes) const
{
    // The product is 64-bit because 0x40000000 items of 4 bytes would wrap to 0 in 32 bits and
    // pass.
    Check(IsStoring() || (count >= 0 && std::int64_t{count} * minItemBytes <= BytesLeft()));
    return count;
}

int CArchive::ReadLongSmallValue()
{
    const auto first = Read<std::uint8_t>();
    return first == LongValueMark ? Read<int>() : first;
}

std::span<const std::uint8_t> CArchive::ReadBytes(int count)
{
    TSL_ASSERT(IsLoading());
    Check(count >= 0 && count <= BytesLeft());
    // Moves the archive past the bytes and returns the front of the old span, without copying.
    return std::exchange(unread, unread.subspan(count)).first(count);
}

CArchive CArchive::ReadNested(int byteCount)
{
    Check(depth < MaxNestingDepth);
    return {nullptr, ReadBytes(byteCount), name, depth + 1};
}

void CArchive::WriteLongSmallValue(int value)
{
    // For example, 300 becomes FF 2C 01 00 00; 255 itself also takes this form, since a lone FF is
    // the mark.
    Write(LongValueMark);
    Write(value);
}

} // namespace Tsl
