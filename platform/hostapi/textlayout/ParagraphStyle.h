#pragma once

#include "tessil/Guid.h"
#include "tessil/Object.h"

#include <span>
#include <string_view>

namespace TextLayout {

class IFontFormatting;
struct CParagraphParams;

/// What a style is for. The numbers are kept in stored records.
enum class ParagraphStyleKind {
    Body = 0,
    Heading = 2,
    TableCaption = 4,
    PictureCaption = 5,
    ContentsEntry = 6,
    Footnote = 7,
    RunningTitle = 9,
    /// Text that is neither body text nor any of the others, and small body styles folded together.
    OtherText = 11,
    Barcode = 12,
    /// The line that holds only the number of a heading.
    HeadingNumbering = 13
};

/// A named look that paragraphs and their characters share. Its identifier stays the same for the life of the
/// document, also when the document is saved and loaded.
class IParagraphStyle : public virtual Tsl::IObject {
public:
    /// The level of a style whose kind has no levels.
    static constexpr int NoLevel = -1;

    virtual std::u16string_view GetName() const = 0;
    /// Never null.
    virtual const Tsl::CGuid& GetId() const = 0;
    virtual ParagraphStyleKind GetKind() const = 0;
    /// From 0 for headings; NoLevel for most kinds.
    virtual int GetLevel() const = 0;
    virtual void SetKind(ParagraphStyleKind kind, int level) = 0;

    virtual const CParagraphParams& GetParams() const = 0;
    virtual CParagraphParams& GetParams() = 0;
    virtual const IFontFormatting& GetFontFormatting() const = 0;
    virtual IFontFormatting& GetFontFormatting() = 0;
};

/// The paragraph styles of a document, which owns them for as long as it lives: they survive batches of pages and
/// calls of the document operation. The page operation only reads them, on many threads at once; the document
/// operation works on them from one thread.
class IStyleCollection : public virtual Tsl::IObject {
public:
    /// The style of text that no analysis has given another: of kind Body, and the first of the collection.
    virtual IParagraphStyle& GetDefaultStyle() const = 0;

    /// The style registered for the pair; null when there is none.
    virtual IParagraphStyle* FindStyle(ParagraphStyleKind kind, int level) const = 0;
    /// Null when no style of the collection has the identifier.
    virtual IParagraphStyle* FindStyle(const Tsl::CGuid& id) const = 0;

    /// A new style with a new identifier, of kind Body without level. It joins the collection when it is added.
    virtual Tsl::CPtr<IParagraphStyle> CreateStyle() = 0;
    /// Adds the style if it is not yet in the collection, and registers it for the pair in place of any other.
    virtual void AddStyle(ParagraphStyleKind kind, int level, IParagraphStyle& style) = 0;

    /// In the order in which they were added, the default style first.
    virtual std::span<const Tsl::CPtr<IParagraphStyle>> GetStyles() const = 0;
    /// Orders the collection as given, the styles that it lacks added; those that the list lacks keep their places
    /// after it, since paragraphs of other pages may still use them.
    virtual void SetFinalStyles(std::span<IParagraphStyle* const> styles) = 0;
};

} // namespace TextLayout
