#pragma once

#include "hostapi/blocks/BlockId.h"
#include "hostapi/document/Document.h"
#include "tessil/Geometry.h"
#include "tessil/Object.h"

#include <span>

namespace TextLayout {

class IPageElement;
class IText;

enum class RunningTitleItemType { Text = 0, Picture = 1 };

/// A piece of a running title's template: a text with its fields, or a picture taken from a page.
class IRunningTitleItem : public virtual Tsl::IObject {
public:
    virtual RunningTitleItemType GetType() const = 0;
    /// In 1/7200 inch, relative to the container.
    virtual Tsl::CRect GetRect() const = 0;
    virtual void SetRect(const Tsl::CRect& rect) = 0;
    /// The template's paragraphs, with their marks and character parameters. An internal error for a picture.
    virtual IText& GetText() const = 0;
    /// The page and block of a picture; NoPageId and a null block for a text.
    virtual DocumentProcessing::PageId GetPicturePage() const = 0;
    virtual const DocumentProcessing::CBlockId& GetPictureBlock() const = 0;
};

/// The header or the footer of a running title. Lengths are in 1/7200 inch, from the top left corner of the pages'
/// content.
class IRunningTitleContainer : public virtual Tsl::IObject {
public:
    virtual Tsl::CRect GetRect() const = 0;
    virtual void SetRect(const Tsl::CRect& rect) = 0;
    /// Light text on a dark ground.
    virtual bool IsInverted() const = 0;
    virtual void SetInverted(bool isInverted) = 0;
    /// A rule that parts it from the text, and where it lies.
    virtual bool HasSeparator() const = 0;
    virtual Tsl::CRect GetSeparatorRect() const = 0;
    virtual void SetSeparator(bool hasSeparator, const Tsl::CRect& rect) = 0;

    /// The page elements that the title was cut from; only a page's own containers have them.
    virtual std::span<const Tsl::CPtr<IPageElement>> GetElements() const = 0;
    virtual void AddElement(IPageElement& element) = 0;

    /// In the order of creation.
    virtual std::span<const Tsl::CPtr<IRunningTitleItem>> GetItems() const = 0;
    virtual IRunningTitleItem& AddTextItem() = 0;
    virtual IRunningTitleItem& AddPictureItem(DocumentProcessing::PageId page,
                                              const DocumentProcessing::CBlockId& block) = 0;
};

enum class RunningTitleSide { Header = 0, Footer = 1 };
/// Facing pages may have a pair each; the first pair serves alone when the title has one pair.
enum class RunningTitlePair { First = 0, Second = 1 };

/// A running title that a series of pages share, with the templates of its header and footer.
class IRunningTitle : public virtual Tsl::IObject {
public:
    /// In the order of addition.
    virtual std::span<const DocumentProcessing::PageId> GetPages() const = 0;
    virtual void AddPage(DocumentProcessing::PageId page) = 0;
    /// Removes the last entry of the page, which a walk from the last entry to the first has just met; an internal
    /// error when the page has none.
    virtual void RemovePage(DocumentProcessing::PageId page) = 0;

    /// A new title has one pair.
    virtual bool HasOnePair() const = 0;
    virtual void SetOnePair(bool hasOnePair) = 0;
    /// Null when the title has no such container.
    virtual IRunningTitleContainer* GetContainer(RunningTitlePair pair, RunningTitleSide side) const = 0;
    /// Makes the container when there is none.
    virtual IRunningTitleContainer& EditContainer(RunningTitlePair pair, RunningTitleSide side) = 0;
};

/// The running titles of the document. It exists even when empty, and keeps its titles between batches and calls.
class IRunningTitleCollection : public virtual Tsl::IObject {
public:
    virtual std::span<const Tsl::CPtr<IRunningTitle>> GetTitles() const = 0;
    virtual IRunningTitle& AddTitle() = 0;
    /// Removes the titles that lost all their pages.
    virtual void Complete() = 0;
};

} // namespace TextLayout
