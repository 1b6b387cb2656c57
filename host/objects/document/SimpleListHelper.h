#pragma once

#include "hostapi/document/Lists.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Host {

class CListItemIndex;

/// Registered as "Text::SimpleListHelper". Item names hold a new random identifier, so they are unique in every
/// document, saved or not. Labels are rendered as ISimpleList tells.
class CSimpleListHelper final : public TextLayout::ISimpleListHelper {
public:
    static constexpr std::u16string_view ClassName = ISimpleListHelper::ClassName;

    CSimpleListHelper();
    ~CSimpleListHelper() override;

    Tsl::CUnicodeString CreateItemName() override;
    void AttachLists(const TextLayout::IListCollection& collection) override;
    /// The labels of all items of a document are asked for one after another, so the items of this host's lists are
    /// found by an index of their names, made again whenever the lists have changed since.
    Tsl::CUnicodeString GetLabel(std::u16string_view itemName) const override;

    /// One number as the numbering writes it; decimal where the numbering has no symbol for it.
    static Tsl::CUnicodeString FormatNumber(int number, TextLayout::ListNumbering numbering);
    static Tsl::CUnicodeString RenderLabel(const TextLayout::ISimpleList& list, const TextLayout::IListItem& item);

    /// An item of the lists, the list that holds it, and how deep that list is nested: 0 for a top-level list.
    struct CFoundItem {
        const TextLayout::IListItem* item = nullptr;
        const TextLayout::ISimpleList* list = nullptr;
        int level = 0;
    };
    /// The first item of that name, depth first; nothing when there is none.
    static std::optional<CFoundItem> FindItem(const TextLayout::IListCollection& lists, std::u16string_view itemName);

private:
    Tsl::CPtr<const TextLayout::IListCollection> lists;
    mutable std::unique_ptr<CListItemIndex> index;
    /// The edit count of the lists when the index was made.
    mutable std::uint64_t indexedEdits = 0;

    std::optional<CFoundItem> Find(std::u16string_view itemName) const;
};

/// The items of a document's lists by name, for finding many of them while the lists stay as they are: the names are
/// the items' own. It finds what FindItem finds.
class CListItemIndex {
public:
    explicit CListItemIndex(const TextLayout::IListCollection& lists);

    std::optional<CSimpleListHelper::CFoundItem> Find(std::u16string_view itemName) const;

private:
    std::unordered_map<std::u16string_view, CSimpleListHelper::CFoundItem> items;

    void Add(const TextLayout::ISimpleList& list, int level);
};

} // namespace Host
