#pragma once

#include "hostapi/document/FootnoteGroups.h"
#include "hostapi/document/Lists.h"
#include "hostapi/textlayout/ParagraphStyle.h"
#include "tessil/Array.h"

#include <unordered_map>

namespace Host {

/// Objects of one kind that belong to a document and outlive its pages, each with a number that stays its own for as
/// long as the numbering lives. A page's archive names them by these numbers rather than storing them.
template<class T>
class CObjectNumbers {
public:
    /// From 1; a new object gets the next number.
    int NumberOf(T& object)
    {
        const auto [found, isNew] = numbers.try_emplace(&object, objects.Size() + 1);
        if (isNew) {
            objects.Add(Tsl::CPtr<T>(&object));
        }
        return found->second;
    }
    int Count() const { return objects.Size(); }
    /// Null for a number that was never given.
    T* Find(int number) const { return 0 < number && number <= objects.Size() ? objects[number - 1].Get() : nullptr; }

private:
    std::unordered_map<const T*, int> numbers;
    Tsl::CArray<Tsl::CPtr<T>> objects;
};

/// What the pages of a document share with the document: its paragraph styles, the instances of its lists and its
/// footnote groups.
struct CDocumentObjects {
    CObjectNumbers<TextLayout::IParagraphStyle> styles;
    CObjectNumbers<TextLayout::IListInstance> listInstances;
    CObjectNumbers<TextLayout::IFootnoteGroup> footnoteGroups;
};

} // namespace Host
