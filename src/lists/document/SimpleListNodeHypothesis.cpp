/*
 * Keeps the list tree consistent while it is grown, wrapped and copied. Every child is linked
 * through Attach, which sets both directions: the parent holds a counted pointer to the child, and
 * the child a plain pointer back, so no cycle of counts arises. Copies get new nodes but no new
 * line records; CopyOnto also moves them to another record array.
 */
#include "lists/document/SimpleListNodeHypothesis.h"

#include "pagemodel/results/SimpleListLineInfo.h"
#include "tessil/Errors.h"

namespace Lumora {

CSimpleListNodeHypothesis::CSimpleListNodeHypothesis(bool isRoot, const CSimpleListLineInfo* lineInfo)
    : isRoot(isRoot), lineInfo(lineInfo)
{
    TSL_ASSERT(!isRoot || lineInfo == nullptr);
}

CSimpleListNodeHypothesis::CSimpleListNodeHypothesis(const CSimpleListNodeHypothesis& other)
    : Tsl::CFastObject(other), isRoot(other.isRoot), lineInfo(other.lineInfo)
{
    for (const Tsl::CPtr<CSimpleListNodeHypothesis>& child : other.children) {
        TSL_ASSERT(child != nullptr);
        // The child is copied by this same constructor and then attached here, so parent pointers
        // in the copy lead into the new tree and not into the old one.
        Attach(Tsl::MakeObject<CSimpleListNodeHypothesis>(*child));
    }
}

CSimpleListNodeHypothesis& CSimpleListNodeHypothesis::GetLastChild() const
{
    TSL_ASSERT(!children.IsEmpty() && children.Last() != nullptr);
    return *children.Last();
}

CSimpleListNodeHypothesis& CSimpleListNodeHypothesis::AddChild(const CSimpleListLineInfo* line)
{
    TSL_ASSERT(line != nullptr);
    return Attach(Tsl::MakeObject<CSimpleListNodeHypothesis>(false, line));
}

CSimpleListNodeHypothesis& CSimpleListNodeHypothesis::AddEmptyChild()
{
    return Attach(Tsl::MakeObject<CSimpleListNodeHypothesis>());
}

Tsl::CPtr<CSimpleListNodeHypothesis>
CSimpleListNodeHypothesis::WrapInRoot(const Tsl::CPtr<CSimpleListNodeHypothesis>& root)
{
    TSL_ASSERT(root != nullptr && root->isRoot && root->parent == nullptr);
    // The given node itself changes, for everyone who holds it. A root with items A and B becomes
    // an empty node with A and B below the new root, so they sit one level deeper.
    root->isRoot = false;
    auto wrapper = Tsl::MakeObject<CSimpleListNodeHypothesis>(true);
    wrapper->Attach(root);
    return wrapper;
}

Tsl::CPtr<CSimpleListNodeHypothesis> CSimpleListNodeHypothesis::CopyOnto(const CSimpleListNodeHypothesis& node,
                                                                         std::span<const CSimpleListLineInfo> from,
                                                                         std::span<const CSimpleListLineInfo> to)
{
    TSL_ASSERT(from.size() == to.size());
    const CSimpleListLineInfo* line = nullptr;
    if (node.lineInfo != nullptr) {
        // The place comes from pointer subtraction, which has a meaning only for a record inside
        // `from`: the record at index 3 there becomes the one at index 3 of `to`.
        const auto place = node.lineInfo - from.data();
        TSL_ASSERT(place >= 0 && place < std::ssize(from));
        line = &to[place];
    }
    auto copy = Tsl::MakeObject<CSimpleListNodeHypothesis>(node.isRoot, line);
    for (const Tsl::CPtr<CSimpleListNodeHypothesis>& child : node.children) {
        TSL_ASSERT(child != nullptr);
        copy->Attach(CopyOnto(*child, from, to));
    }
    return copy;
}

CSimpleListNodeHypothesis& CSimpleListNodeHypothesis::Attach(const Tsl::CPtr<CSimpleListNodeHypothesis>& child)
{
    // The child is not removed from an earlier parent, so it should come here without one.
    child->parent = this;
    children.Add(child);
    return *children.Last();
}

} // namespace Lumora
