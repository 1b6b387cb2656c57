#pragma once

#include "hostapi/image/Color.h"
#include "tessil/Archive.h"
#include "tessil/Geometry.h"
#include "tessil/UnicodeSet.h"

#include <string>
#include <vector>

// Stored forms of the small values that host objects are made of. Each serves both directions and refuses, when
// loading, a value that the type cannot have.

namespace Host::Archive {

/// An enumerator among `first` to `last`.
template<class Enum>
void SerializeEnum(Tsl::CArchive& archive, Enum& value, Enum first, Enum last)
{
    int code = static_cast<int>(value);
    archive.SerializeSmallValue(code);
    archive.Check(static_cast<int>(first) <= code && code <= static_cast<int>(last));
    value = static_cast<Enum>(code);
}

inline void SerializeColor(Tsl::CArchive& archive, Image::CColor& color)
{
    std::uint32_t value = color.Value();
    archive.Serialize(value);
    color = Image::CColor::FromValue(value);
}

inline void SerializePoint(Tsl::CArchive& archive, Tsl::CPoint& point)
{
    archive.Serialize(point.x);
    archive.Serialize(point.y);
}

inline void SerializeSize(Tsl::CArchive& archive, Tsl::CSize& size)
{
    archive.Serialize(size.width);
    archive.Serialize(size.height);
}

inline void SerializeString(Tsl::CArchive& archive, std::u16string& text)
{
    Tsl::CUnicodeString stored(text);
    archive.Serialize(stored);
    text = std::u16string(stored.View());
}

/// The members, in code order.
inline void SerializeSet(Tsl::CArchive& archive, Tsl::CUnicodeSet& set)
{
    Tsl::CUnicodeString members;
    for (const char16_t member : set) {
        members += member;
    }
    archive.Serialize(members);
    set = Tsl::CUnicodeSet(members.View());
}

/// A count of elements that each take at least `minItemBytes`, and then the elements.
template<class T, int InlineCapacity, class Element>
void SerializeEach(Tsl::CArchive& archive, Tsl::CArray<T, InlineCapacity>& array, Element element, int minItemBytes = 1)
{
    const int count = archive.SerializeSmallCount(array.Size(), minItemBytes);
    if (archive.IsLoading()) {
        array.DeleteAll();
        array.SetSize(count);
    }
    for (T& item : array) {
        element(item);
    }
}

template<class T, class Element>
void SerializeEach(Tsl::CArchive& archive, std::vector<T>& array, Element element, int minItemBytes = 1)
{
    const int count = archive.SerializeSmallCount(static_cast<int>(array.size()), minItemBytes);
    if (archive.IsLoading()) {
        array.clear();
        array.resize(count);
    }
    for (T& item : array) {
        element(item);
    }
}

} // namespace Host::Archive
