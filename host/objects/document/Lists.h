#pragma once

#include "hostapi/document/Lists.h"
#include "tessil/Array.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>

namespace Host {

/// A document keeps an entry for every marker read at the start of every list item that it saved, and the list search
/// reads them back as duplicates, so the texts of an entry share one buffer, and a marker's few levels stay inside it.
class CListMarkerEntry final : public TextLayout::IListMarkerEntry {
public:
    std::u16string_view GetParserName() const override { return GetText(ParserName); }
    void SetParserName(std::u16string_view name) override { SetText(ParserName, name); }
    std::span<const int> GetComponents() const override { return components.Span(); }
    void SetComponents(std::span<const int> values) override { components = CComponents(values); }
    int GetGrammar() const override { return grammar; }
    void SetGrammar(int index) override { grammar = index; }
    std::u16string_view GetPrefix() const override { return GetText(Prefix); }
    void SetPrefix(std::u16string_view text) override { SetText(Prefix, text); }
    std::u16string_view GetNumeratorPrefix() const override { return GetText(NumeratorPrefix); }
    void SetNumeratorPrefix(std::u16string_view text) override { SetText(NumeratorPrefix, text); }
    std::u16string_view GetNumeratorSuffix() const override { return GetText(NumeratorSuffix); }
    void SetNumeratorSuffix(std::u16string_view text) override { SetText(NumeratorSuffix, text); }
    std::u16string_view GetBullet() const override { return GetText(Bullet); }
    void SetBullet(std::u16string_view text) override { SetText(Bullet, text); }

    void Serialize(Tsl::CArchive& archive) override;

private:
    /// The texts in the order that they stand in the buffer.
    enum TextIndex { ParserName, Prefix, NumeratorPrefix, NumeratorSuffix, Bullet, TextCount };
    /// A marker has a level or three; deeper ones are rare.
    using CComponents = Tsl::CArray<int, 3>;

    std::u16string texts;
    /// Where each text ends in the buffer; each begins where the one before it ends.
    std::array<int, TextCount> ends{};
    CComponents components;
    int grammar = 0;

    std::u16string_view GetText(TextIndex index) const;
    void SetText(TextIndex index, std::u16string_view text);
};

/// Registered as "Text::SimpleListFinderDataClass". Its stored form holds its marker entries, so a duplicate is deep.
class CSimpleListFinderData final : public TextLayout::ISimpleListFinderData {
public:
    static constexpr std::u16string_view ClassName = ISimpleListFinderData::ClassName;

    float GetListProbability() const override { return listProbability; }
    void SetListProbability(float probability) override { listProbability = probability; }
    int GetWordCount() const override { return wordCount; }
    void SetWordCount(int count) override { wordCount = count; }
    int GetLeftIndent() const override { return leftIndent; }
    void SetLeftIndent(int indent) override { leftIndent = indent; }
    int GetRightIndent() const override { return rightIndent; }
    void SetRightIndent(int indent) override { rightIndent = indent; }
    int GetLineHeight() const override { return lineHeight; }
    void SetLineHeight(int height) override { lineHeight = height; }
    int GetParagraphLineCount() const override { return paragraphLineCount; }
    void SetParagraphLineCount(int count) override { paragraphLineCount = count; }
    bool IsLastLetterColon() const override { return isLastLetterColon; }
    void SetLastLetterColon(bool isColon) override { isLastLetterColon = isColon; }

    int GetMarkerCount() const override { return markers.Size(); }
    TextLayout::IListMarkerEntry& GetMarker(int index) const override;
    TextLayout::IListMarkerEntry& AddMarker() override;

    void Serialize(Tsl::CArchive& archive) override;

private:
    float listProbability = 0;
    int wordCount = 0;
    int leftIndent = 0;
    int rightIndent = 0;
    int lineHeight = 0;
    int paragraphLineCount = 0;
    bool isLastLetterColon = false;
    Tsl::CObjectArray<CListMarkerEntry> markers;
};

/// Counts the edits of one collection's lists that can change which item a name finds: lists and items added, names
/// set, lists removed. An index of the names built at one count holds as long as the count stays.
class CListEdits final : public Tsl::IObject {
public:
    std::uint64_t GetCount() const { return count; }
    void Count() { ++count; }

private:
    std::uint64_t count = 0;
};

class CSimpleList;

class CListItem final : public TextLayout::IListItem {
public:
    /// Without `edits`, the item belongs to no collection and its edits are counted nowhere.
    explicit CListItem(Tsl::CPtr<CListEdits> edits = {}) : edits(std::move(edits)) {}

    TextLayout::ISimpleList* GetSubList() const override;
    TextLayout::ISimpleList& EditSubList() override;

    std::u16string_view GetName() const override { return name; }
    void SetName(std::u16string_view newName) override;
    std::span<const int> GetNumberPath() const override { return numberPath.Span(); }
    void SetNumberPath(std::span<const int> path) override { numberPath = Tsl::CArray<int>(path); }
    TextLayout::ISimpleListFinderData* GetFinderData() const override { return finderData.Get(); }
    void SetFinderData(TextLayout::ISimpleListFinderData* data) override { finderData = data; }
    DocumentProcessing::PageId GetPage() const override { return page; }
    void SetPage(DocumentProcessing::PageId id) override { page = id; }
    bool IsInMainFlow() const override { return isInMainFlow; }
    void SetInMainFlow(bool inMainFlow) override { isInMainFlow = inMainFlow; }

private:
    Tsl::CPtr<CListEdits> edits;
    Tsl::CPtr<CSimpleList> subList;
    Tsl::CUnicodeString name;
    Tsl::CArray<int> numberPath;
    Tsl::CPtr<TextLayout::ISimpleListFinderData> finderData;
    DocumentProcessing::PageId page = DocumentProcessing::NoPageId;
    bool isInMainFlow = false;
};

class CSimpleList final : public TextLayout::ISimpleList {
public:
    /// Without `edits`, the list belongs to no collection and its edits are counted nowhere.
    explicit CSimpleList(Tsl::CPtr<CListEdits> edits = {}) : edits(std::move(edits)) {}

    std::span<const Tsl::CPtr<TextLayout::IListItem>> GetItems() const override { return items.Span(); }
    TextLayout::IListItem& AddItem() override;

    TextLayout::ListNumbering GetNumbering() const override { return numbering; }
    void SetNumbering(TextLayout::ListNumbering newNumbering) override { numbering = newNumbering; }
    char16_t GetBullet() const override { return bullet; }
    void SetBullet(char16_t newBullet) override { bullet = newBullet; }
    std::u16string_view GetPrefix() const override { return prefix; }
    void SetPrefix(std::u16string_view text) override { prefix = text; }
    std::u16string_view GetNumeratorPrefix() const override { return numeratorPrefix; }
    void SetNumeratorPrefix(std::u16string_view text) override { numeratorPrefix = text; }
    std::u16string_view GetNumeratorSuffix() const override { return numeratorSuffix; }
    void SetNumeratorSuffix(std::u16string_view text) override { numeratorSuffix = text; }
    bool IsContinuation() const override { return isContinuation; }
    void SetContinuation(bool continuation) override { isContinuation = continuation; }

private:
    Tsl::CPtr<CListEdits> edits;
    Tsl::CObjectArray<TextLayout::IListItem> items;
    TextLayout::ListNumbering numbering = TextLayout::ListNumbering::Undescribed;
    char16_t bullet = 0;
    Tsl::CUnicodeString prefix;
    Tsl::CUnicodeString numeratorPrefix;
    Tsl::CUnicodeString numeratorSuffix;
    bool isContinuation = false;
};

class CListCollection final : public TextLayout::IListCollection {
public:
    std::span<const Tsl::CPtr<TextLayout::ISimpleList>> GetLists() const override { return lists.Span(); }
    TextLayout::ISimpleList& AddList() override;
    void RemoveAll() override;

    /// Grows with every edit of the lists that can change which item a name finds.
    std::uint64_t GetEditCount() const { return edits->GetCount(); }

private:
    Tsl::CPtr<CListEdits> edits = Tsl::MakeObject<CListEdits>();
    Tsl::CObjectArray<TextLayout::ISimpleList> lists;
};

class CListFormat final : public TextLayout::IListFormat {
public:
    std::span<const TextLayout::CListLevelFormat> GetLevels() const override { return levels.Span(); }
    /// A format has a level or two and lives as long as the document, so it holds no room for more.
    void AddLevel(const TextLayout::CListLevelFormat& level) override
    {
        levels.SetBufferSize(levels.Size() + 1);
        levels.Add(level);
    }

private:
    Tsl::CArray<TextLayout::CListLevelFormat> levels;
};

class CListInstance final : public TextLayout::IListInstance {
public:
    TextLayout::IListFormat* GetFormat() const override { return format.Get(); }
    void SetFormat(TextLayout::IListFormat& newFormat) override { format = &newFormat; }

private:
    Tsl::CPtr<TextLayout::IListFormat> format;
};

class CListFormats final : public TextLayout::IListFormats {
public:
    TextLayout::IListFormat& CreateFormat() override { return *formats.AddNew(Tsl::MakeObject<CListFormat>()); }
    TextLayout::IListInstance& CreateInstance() override { return *instances.AddNew(Tsl::MakeObject<CListInstance>()); }

private:
    friend struct CArchiveAccess;

    Tsl::CObjectArray<TextLayout::IListFormat> formats;
    Tsl::CObjectArray<TextLayout::IListInstance> instances;
};

} // namespace Host
