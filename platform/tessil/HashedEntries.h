#pragma once

#include "tessil/KeyTraits.h"
#include "tessil/MemoryManager.h"

#include <iterator>

namespace Tsl::Detail {

/// The storage that `CMap` and `CHashTable` share: pooled nodes, which never move, under a `CHashIndex`.
/// `Entry` is either the key itself or a record with the field `key`.
template<class Key, class Entry, class Traits>
class CHashedEntries {
    struct CNode : CHashNode {
        template<class... Args>
        explicit CNode(CHashNode base, Args&&... args) : CHashNode(base), entry(std::forward<Args>(args)...)
        {
        }

        Entry entry;
    };

public:
    using KeyView = typename Traits::View;

    template<class Value>
    class CIterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Entry;
        using difference_type = std::ptrdiff_t;
        using reference = Value&;
        using pointer = Value*;

        CIterator() = default;
        explicit CIterator(const CHashIndex& walked) : index(&walked) { ++*this; }

        Value& operator*() const { return static_cast<CNode*>(node)->entry; }
        Value* operator->() const { return &**this; }
        CIterator& operator++()
        {
            const std::span<const CHashIndex::CSlot> walk = index->Walk();
            for (node = nullptr; node == nullptr && nextPosition < walk.size(); ++nextPosition) {
                node = walk[nextPosition].Node();
            }
            return *this;
        }
        CIterator operator++(int) { return std::exchange(*this, ++CIterator(*this)); }
        bool operator==(const CIterator& other) const { return node == other.node; }

    private:
        const CHashIndex* index = nullptr;
        CHashNode* node = nullptr;
        std::size_t nextPosition = 0;
    };
    using value_type = Entry;
    using size_type = std::size_t;
    using const_iterator = CIterator<const Entry>;

    CHashedEntries() noexcept : index(Traits::Order), pool(sizeof(CNode), NodesInFirstPage * sizeof(CNode)) {}
    CHashedEntries(const CHashedEntries& other) : CHashedEntries()
    {
        index = other.index.CloneWith(
            [this](const CHashNode& node) { return NewNode(node, static_cast<const CNode&>(node).entry); });
    }
    CHashedEntries(CHashedEntries&& other) noexcept : CHashedEntries() { Swap(other); }
    CHashedEntries& operator=(const CHashedEntries& other) { return *this = CHashedEntries(other); }
    CHashedEntries& operator=(CHashedEntries&& other) noexcept
    {
        CHashedEntries(std::move(other)).Swap(*this);
        return *this;
    }
    ~CHashedEntries() { DeleteAll(); }

    int Size() const { return index.Count(); }
    bool IsEmpty() const { return Size() == 0; }
    bool Has(KeyView key) const { return FindEntry(key) != nullptr; }

    /// Deletes every entry of the key and returns their number. A walk may go on after any deletion.
    int Delete(KeyView key)
    {
        return DeleteEntries(key, [](const Entry&) { return true; });
    }
    template<class Predicate>
    int DeleteIf(Predicate shouldDelete)
    {
        const int oldSize = Size();
        for (const CHashIndex::CSlot slot : index.Walk()) {
            if (auto* node = static_cast<CNode*>(slot.Node()); node && shouldDelete(std::as_const(node->entry))) {
                Remove(*node);
            }
        }
        return oldSize - Size();
    }
    /// Keeps the hash size and the memory.
    void DeleteAll() noexcept
    {
        for (const CHashIndex::CSlot slot : index.Walk()) {
            if (auto* node = static_cast<CNode*>(slot.Node())) {
                DeleteNode(*node);
            }
        }
        index.DeleteAll();
    }
    /// Leaves the container as if it had never been used.
    void FreeAll() noexcept { *this = CHashedEntries(); }

    // The names that the standard library looks for.
    const_iterator begin() const { return const_iterator(index); }
    const_iterator end() const { return {}; }
    std::size_t size() const { return static_cast<std::size_t>(Size()); }
    bool empty() const { return IsEmpty(); }

protected:
    const CHashIndex& Index() const { return index; }

    Entry* FindEntry(KeyView key) const
    {
        const std::uint32_t hash = Traits::Hash(key);
        CNode* first = nullptr;
        for (int position = index.FirstPosition(hash); position != NotFound; position = index.NextPosition(position)) {
            auto* node = static_cast<CNode*>(index.NodeAt(position));
            if (node == nullptr || node->hash != hash || !(KeyOf(node->entry) == key)) {
                continue;
            }
            if constexpr (Traits::Order == WalkOrder::Slots) {
                // The first entry of the chain is the first of the walk.
                return &node->entry;
            }
            if (first == nullptr || node->insertionIndex < first->insertionIndex) {
                first = node;
            }
        }
        return first != nullptr ? &first->entry : nullptr;
    }
    /// In the order of the walk.
    CFastArray<CNode*, 4> FindNodes(KeyView key) const
    {
        CFastArray<CNode*, 4> nodes;
        ForEachNode(key, [&nodes](CNode& node) {
            int place = nodes.Size();
            while (place > 0 && node.insertionIndex < nodes[place - 1]->insertionIndex) {
                --place;
            }
            nodes.InsertAt(&node, place);
        });
        return nodes;
    }
    template<class... Args>
    Entry& AddEntry(Args&&... args)
    {
        CNode* node = NewNode({}, std::forward<Args>(args)...);
        try {
            node->hash = Traits::Hash(KeyOf(node->entry));
            index.Insert(*node);
        } catch (...) {
            DeleteNode(*node);
            throw;
        }
        return node->entry;
    }
    template<class Predicate>
    int DeleteEntries(KeyView key, Predicate shouldDelete)
    {
        // The key may live in one of the entries, so all are chosen before the first one goes. Most keys have one
        // entry, which then goes from the place where it was found.
        const std::uint32_t hash = Traits::Hash(key);
        int found = NotFound;
        int foundCount = 0;
        for (int position = index.FirstPosition(hash); position != NotFound; position = index.NextPosition(position)) {
            const auto* node = static_cast<const CNode*>(index.NodeAt(position));
            if (node != nullptr && node->hash == hash && KeyOf(node->entry) == key) {
                found = position;
                ++foundCount;
            }
        }
        if (foundCount < 2) {
            auto* node = found != NotFound ? static_cast<CNode*>(index.NodeAt(found)) : nullptr;
            if (node == nullptr || !shouldDelete(std::as_const(node->entry))) {
                return 0;
            }
            index.RemoveAt(found);
            DeleteNode(*node);
            return 1;
        }
        auto nodes = FindNodes(key);
        nodes.DeleteIf([&](const CNode* node) { return !shouldDelete(node->entry); });
        for (CNode* node : nodes) {
            Remove(*node);
        }
        return nodes.Size();
    }

private:
    static constexpr int NodesInFirstPage = 16;

    static const Key& KeyOf(const Entry& entry)
    {
        if constexpr (std::is_same_v<Entry, Key>) {
            return entry;
        } else {
            return entry.key;
        }
    }
    template<class Visit>
    void ForEachNode(KeyView key, Visit visit) const
    {
        const std::uint32_t hash = Traits::Hash(key);
        for (int position = index.FirstPosition(hash); position != NotFound; position = index.NextPosition(position)) {
            auto* node = static_cast<CNode*>(index.NodeAt(position));
            if (node != nullptr && node->hash == hash && KeyOf(node->entry) == key) {
                visit(*node);
            }
        }
    }
    template<class... Args>
    CNode* NewNode(CHashNode base, Args&&... args)
    {
        return new (pool.Alloc(sizeof(CNode))) CNode(base, std::forward<Args>(args)...);
    }
    void DeleteNode(CNode& node) noexcept
    {
        node.~CNode();
        pool.Free(&node);
    }
    void Remove(CNode& node)
    {
        index.Remove(node);
        DeleteNode(node);
    }
    void Swap(CHashedEntries& other) noexcept
    {
        std::swap(index, other.index);
        pool.Swap(other.pool);
    }

    CHashIndex index;
    CBlockManager pool;
};

} // namespace Tsl::Detail
