#pragma once

#include "tessil/Array.h"
#include "tessil/Object.h"
#include "tessil/Ptr.h"

#include <span>

namespace Lumora {

struct CSimpleListLineInfo;

/// A node of a list tree that the list search builds: the root of a list (no line), an item (its line record), or an
/// empty node that stands for a level without a line of its own. Counted without atomics, as the search runs on one
/// thread; the line records belong to the search's record array.
class CSimpleListNodeHypothesis : public Tsl::CFastObject {
public:
    /// A root when `isRoot`; otherwise an empty node until it gets a line.
    explicit CSimpleListNodeHypothesis(bool isRoot = false, const CSimpleListLineInfo* lineInfo = nullptr);
    /// Copies the whole subtree; the copy has no parent until the caller attaches it.
    CSimpleListNodeHypothesis(const CSimpleListNodeHypothesis& other);
    CSimpleListNodeHypothesis& operator=(const CSimpleListNodeHypothesis&) = delete;

    bool IsRoot() const { return isRoot; }
    /// Null for a root and for an empty node.
    const CSimpleListLineInfo* GetLineInfo() const { return lineInfo; }
    /// Null for a root.
    CSimpleListNodeHypothesis* GetParent() const { return parent; }
    const Tsl::CArray<Tsl::CPtr<CSimpleListNodeHypothesis>>& GetChildren() const { return children; }
    /// The last child; a node without children is an internal error.
    CSimpleListNodeHypothesis& GetLastChild() const;

    /// Appends an item of the line as the last child.
    CSimpleListNodeHypothesis& AddChild(const CSimpleListLineInfo* line);
    /// Appends a node without a line as the last child.
    CSimpleListNodeHypothesis& AddEmptyChild();
    /// A new root whose only child is the given root, which becomes an empty node.
    static Tsl::CPtr<CSimpleListNodeHypothesis> WrapInRoot(const Tsl::CPtr<CSimpleListNodeHypothesis>& root);
    /// Copies the whole subtree as the copy constructor does, but every line record of the subtree, which must be one
    /// of `from`, becomes the record at the same place of `to`.
    static Tsl::CPtr<CSimpleListNodeHypothesis> CopyOnto(const CSimpleListNodeHypothesis& node,
                                                         std::span<const CSimpleListLineInfo> from,
                                                         std::span<const CSimpleListLineInfo> to);

private:
    bool isRoot;
    Tsl::CArray<Tsl::CPtr<CSimpleListNodeHypothesis>> children;
    const CSimpleListLineInfo* lineInfo;
    CSimpleListNodeHypothesis* parent = nullptr;

    CSimpleListNodeHypothesis& Attach(const Tsl::CPtr<CSimpleListNodeHypothesis>& child);
};

} // namespace Lumora
