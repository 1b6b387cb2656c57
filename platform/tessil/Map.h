#pragma once

#include "tessil/HashedEntries.h"

namespace Tsl {

template<class Key, class Value>
struct CMapEntry {
    CMapEntry(Key key, Value value) : key(std::move(key)), value(std::move(value)) {}

    const Key key;
    Value value;
};

/// A hash map, which may hold several entries of one key. Values keep their addresses until they are deleted.
/// `for (auto& [key, value] : map)` walks in a repeatable order: by hash, or by insertion for pointer keys (see
/// `CKeyTraits`). Size, IsEmpty, Has, Delete, DeleteIf, DeleteAll and FreeAll come from the base.
template<class Key, class Value, class Traits = CKeyTraits<Key>>
class CMap : public Detail::CHashedEntries<Key, CMapEntry<Key, Value>, Traits> {
    using CBase = Detail::CHashedEntries<Key, CMapEntry<Key, Value>, Traits>;

public:
    using CEntry = CMapEntry<Key, Value>;
    using KeyView = typename Traits::View;
    using iterator = typename CBase::template CIterator<CEntry>;

    CMap() = default;
    CMap(std::initializer_list<CEntry> entries)
    {
        for (const CEntry& entry : entries) {
            this->AddEntry(entry);
        }
    }

    /// The value of the key's first entry, or null.
    Value* Find(KeyView key)
    {
        CEntry* entry = this->FindEntry(key);
        return entry != nullptr ? &entry->value : nullptr;
    }
    const Value* Find(KeyView key) const { return const_cast<CMap*>(this)->Find(key); }
    /// An absent key is an internal error.
    Value& Get(KeyView key)
    {
        Value* value = Find(key);
        TSL_ASSERT(value != nullptr);
        return *value;
    }
    const Value& Get(KeyView key) const { return const_cast<CMap*>(this)->Get(key); }
    Value GetOr(KeyView key, Value fallback) const
    {
        const Value* value = Find(key);
        return value != nullptr ? *value : fallback;
    }
    /// The values of all the key's entries, in the order of the walk.
    CArray<Value> GetAll(KeyView key) const
    {
        CArray<Value> values;
        for (const auto* node : this->FindNodes(key)) {
            values.Add(node->entry.value);
        }
        return values;
    }

    /// An absent key is first added with a value-initialised value.
    Value& GetOrAdd(const Key& key)
    {
        Value* value = Find(key);
        return value != nullptr ? *value : Add(key, Value());
    }
    /// Replaces the value of the key's first entry, or adds one.
    Value& Set(const Key& key, Value value)
    {
        Value* stored = Find(key);
        return stored != nullptr ? (*stored = std::move(value)) : Add(key, std::move(value));
    }
    /// Adds an entry whether or not the key already has some.
    Value& Add(Key key, Value value) { return this->AddEntry(std::move(key), std::move(value)).value; }

    using CBase::Delete;
    /// Deletes the key's entries that hold this value and returns their number.
    int Delete(KeyView key, const Value& value)
    {
        return this->DeleteEntries(key, [&value](const CEntry& entry) { return entry.value == value; });
    }

    using CBase::begin;
    using CBase::end;
    iterator begin() { return iterator(this->Index()); }
    iterator end() { return {}; }
};

/// A set of keys, walked in the same repeatable order as a `CMap`.
/// Size, IsEmpty, Has, Delete, DeleteIf, DeleteAll and FreeAll come from the base.
template<class Key, class Traits = CKeyTraits<Key>>
class CHashTable : public Detail::CHashedEntries<Key, Key, Traits> {
public:
    CHashTable() = default;
    CHashTable(std::initializer_list<Key> keys)
    {
        for (const Key& key : keys) {
            Add(key);
        }
    }

    /// Returns false, and changes nothing, when the key is already present.
    bool Add(Key key)
    {
        if (this->Has(key)) {
            return false;
        }
        this->AddEntry(std::move(key));
        return true;
    }
    /// Adds the key, or puts it in the place of the equal one.
    void Set(Key key)
    {
        if (Key* stored = this->FindEntry(key)) {
            *stored = std::move(key);
        } else {
            this->AddEntry(std::move(key));
        }
    }
    void IntersectWith(const CHashTable& other)
    {
        this->DeleteIf([&other](const Key& key) { return !other.Has(key); });
    }
};

} // namespace Tsl
