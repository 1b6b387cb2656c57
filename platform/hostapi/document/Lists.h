#pragma once

#include "hostapi/document/Document.h"
#include "tessil/Array.h"
#include "tessil/Object.h"
#include "tessil/UnicodeString.h"

#include <span>
#include <string_view>

namespace TextLayout {

/// How the items of a list are numbered. The numbers are kept in stored lists.
enum class ListNumbering {
    Undescribed = -1,
    Decimal = 0,
    UpperRoman = 1,
    LowerRoman = 2,
    UpperLetter = 3,
    LowerLetter = 4,
    JapaneseNumerals = 11,
    Circled = 18,
    Bullet = 23,
    /// Decimal numbers followed by the Burmese section mark, and decimal numbers in brackets.
    DecimalWithSectionMark = 26,
    DecimalInBrackets = 27,
    ChineseNumerals = 37,
    ChineseFinancialNumerals = 38,
    HebrewLetters = 47,
    CyrillicLetters = 58,
    BurmeseDigits = 60,
    None = 61
};

/// One way in which an enumeration marker was read at the start of a line.
class IListMarkerEntry : public virtual Tsl::IObject {
public:
    /// The name of the marker type, such as "EP_Parser123".
    virtual std::u16string_view GetParserName() const = 0;
    virtual void SetParserName(std::u16string_view name) = 0;
    /// The value of every level, the last level last; -1 alone for a bullet.
    virtual std::span<const int> GetComponents() const = 0;
    virtual void SetComponents(std::span<const int> components) = 0;
    virtual int GetGrammar() const = 0;
    virtual void SetGrammar(int grammar) = 0;
    virtual std::u16string_view GetPrefix() const = 0;
    virtual void SetPrefix(std::u16string_view prefix) = 0;
    /// One character or none each.
    virtual std::u16string_view GetNumeratorPrefix() const = 0;
    virtual void SetNumeratorPrefix(std::u16string_view prefix) = 0;
    virtual std::u16string_view GetNumeratorSuffix() const = 0;
    virtual void SetNumeratorSuffix(std::u16string_view suffix) = 0;
    virtual std::u16string_view GetBullet() const = 0;
    virtual void SetBullet(std::u16string_view bullet) = 0;
};

/// What the list finder knows of one line, kept with the list items of the document so that a later document
/// operation can compare new lines with it. Registered as "Text::SimpleListFinderDataClass". Duplicating it, by the
/// foundation's object duplication, copies its marker entries too.
class ISimpleListFinderData : public virtual Tsl::IObject {
public:
    static constexpr std::u16string_view ClassName = u"Text::SimpleListFinderDataClass";

    /// From 0 to 1.
    virtual float GetListProbability() const = 0;
    virtual void SetListProbability(float probability) = 0;
    virtual int GetWordCount() const = 0;
    virtual void SetWordCount(int count) = 0;
    /// The lengths are in pixels.
    virtual int GetLeftIndent() const = 0;
    virtual void SetLeftIndent(int indent) = 0;
    virtual int GetRightIndent() const = 0;
    virtual void SetRightIndent(int indent) = 0;
    virtual int GetLineHeight() const = 0;
    virtual void SetLineHeight(int height) = 0;
    virtual int GetParagraphLineCount() const = 0;
    virtual void SetParagraphLineCount(int count) = 0;
    virtual bool IsLastLetterColon() const = 0;
    virtual void SetLastLetterColon(bool isColon) = 0;

    virtual int GetMarkerCount() const = 0;
    /// An internal error for a bad index.
    virtual IListMarkerEntry& GetMarker(int index) const = 0;
    virtual IListMarkerEntry& AddMarker() = 0;
};

class ISimpleList;

/// An item of a list: the paragraph that begins it is marked with a bookmark of the item's name.
class IListItem : public virtual Tsl::IObject {
public:
    /// Null when it has none.
    virtual ISimpleList* GetSubList() const = 0;
    /// Makes the sub-list when there is none.
    virtual ISimpleList& EditSubList() = 0;

    virtual std::u16string_view GetName() const = 0;
    virtual void SetName(std::u16string_view name) = 0;
    /// The numbers of the item at every level, the outermost first.
    virtual std::span<const int> GetNumberPath() const = 0;
    virtual void SetNumberPath(std::span<const int> path) = 0;
    /// Null when it has none; kept as given.
    virtual ISimpleListFinderData* GetFinderData() const = 0;
    virtual void SetFinderData(ISimpleListFinderData* data) = 0;
    virtual DocumentProcessing::PageId GetPage() const = 0;
    virtual void SetPage(DocumentProcessing::PageId page) = 0;
    /// The item lies in the main text of its page.
    virtual bool IsInMainFlow() const = 0;
    virtual void SetInMainFlow(bool isInMainFlow) = 0;
};

/// A list, as it is numbered: an item's label is the prefix, the numerator prefix, its number path in the list's
/// numbering joined by ".", and the numerator suffix; or the bullet alone.
class ISimpleList : public virtual Tsl::IObject {
public:
    virtual std::span<const Tsl::CPtr<IListItem>> GetItems() const = 0;
    virtual IListItem& AddItem() = 0;

    virtual ListNumbering GetNumbering() const = 0;
    virtual void SetNumbering(ListNumbering numbering) = 0;
    /// 0 when it has none.
    virtual char16_t GetBullet() const = 0;
    virtual void SetBullet(char16_t bullet) = 0;
    virtual std::u16string_view GetPrefix() const = 0;
    virtual void SetPrefix(std::u16string_view prefix) = 0;
    virtual std::u16string_view GetNumeratorPrefix() const = 0;
    virtual void SetNumeratorPrefix(std::u16string_view prefix) = 0;
    virtual std::u16string_view GetNumeratorSuffix() const = 0;
    virtual void SetNumeratorSuffix(std::u16string_view suffix) = 0;
    /// The list goes on from an earlier one.
    virtual bool IsContinuation() const = 0;
    virtual void SetContinuation(bool isContinuation) = 0;
};

/// The lists of the document. The output removes them all and writes them again in every batch, so the lists of
/// earlier batches are read back from here.
class IListCollection : public virtual Tsl::IObject {
public:
    virtual std::span<const Tsl::CPtr<ISimpleList>> GetLists() const = 0;
    virtual ISimpleList& AddList() = 0;
    virtual void RemoveAll() = 0;
};

/// Registered as "Text::SimpleListHelper". Fresh helpers of one process hand out names that no other has.
class ISimpleListHelper : public virtual Tsl::IObject {
public:
    static constexpr std::u16string_view ClassName = u"Text::SimpleListHelper";
    static constexpr std::u16string_view ItemNamePrefix = u"SimpleListBookmark";

    /// A name that begins with ItemNamePrefix.
    virtual Tsl::CUnicodeString CreateItemName() = 0;
    /// The lists whose labels are asked for afterwards.
    virtual void AttachLists(const IListCollection& lists) = 0;
    /// The label of the item of that name in the attached lists; empty when there is no such item.
    virtual Tsl::CUnicodeString GetLabel(std::u16string_view itemName) const = 0;
};

// The older list interface: numbering formats with levels, instances that use them, and paragraphs that refer to an
// instance.

/// The level text shows the numbers of the levels by "%" and their index, as in "%0.%1.".
struct CListLevelFormat {
    int index = 0;
    ListNumbering numbering = ListNumbering::Decimal;
    int startValue = 1;
    /// 0 when it has none.
    char16_t bullet = 0;
    Tsl::CUnicodeString levelText;
};

class IListFormat : public virtual Tsl::IObject {
public:
    virtual std::span<const CListLevelFormat> GetLevels() const = 0;
    virtual void AddLevel(const CListLevelFormat& level) = 0;
};

class IListInstance : public virtual Tsl::IObject {
public:
    /// Null until it is set.
    virtual IListFormat* GetFormat() const = 0;
    virtual void SetFormat(IListFormat& format) = 0;
};

/// The document owns the formats and instances, as long as it lives.
class IListFormats : public virtual Tsl::IObject {
public:
    virtual IListFormat& CreateFormat() = 0;
    virtual IListInstance& CreateInstance() = 0;
};

} // namespace TextLayout
