#pragma once

#include "tessil/Archive.h"

#include <type_traits>
#include <unordered_map>

namespace Host {

/// The objects of one kind that several places of a page may share, each stored once. A place stores 0 for none, the
/// number of an object that came before it, or the next number, followed by the new object's content. So a loaded
/// page shares what the stored one shared, and nothing else. An object is not named inside its own content: a table
/// that held itself in a cell would own itself, and no walk of its cells would end.
template<class T>
class CSharedObjects {
public:
    using CMutable = std::remove_const_t<T>;

    /// Storing, `content(archive, object)` stores a new object. Loading, `make()` gives an empty object, which
    /// `content` fills.
    template<class Make, class Content>
    void Serialize(Tsl::CArchive& archive, Tsl::CPtr<T>& object, Make make, Content content)
    {
        if (archive.IsStoring()) {
            Store(archive, object.Get(), content);
        } else {
            object = Load(archive, make, content);
        }
    }

private:
    template<class Content>
    void Store(Tsl::CArchive& archive, T* object, Content& content)
    {
        if (object == nullptr) {
            archive.WriteSmallValue(0);
            return;
        }
        const auto [found, isNew] = numbers.try_emplace(object, static_cast<int>(numbers.size()) + 1);
        archive.WriteSmallValue(found->second);
        if (isNew) {
            content(archive, const_cast<CMutable&>(*object));
        }
    }

    template<class Make, class Content>
    Tsl::CPtr<T> Load(Tsl::CArchive& archive, Make& make, Content& content)
    {
        const int number = archive.ReadSmallValue();
        archive.Check(number >= 0 && number <= objects.Size() + 1);
        if (number == 0) {
            return nullptr;
        }
        if (number <= objects.Size()) {
            archive.Check(isComplete[number - 1]);
            return objects[number - 1];
        }
        auto object = make();
        objects.Add(object);
        isComplete.Add(false);
        content(archive, *object);
        isComplete[number - 1] = true;
        return object;
    }

    std::unordered_map<const T*, int> numbers;
    Tsl::CArray<Tsl::CPtr<T>> objects;
    // By number: the content has been read to its end.
    Tsl::CArray<bool> isComplete;
};

} // namespace Host
