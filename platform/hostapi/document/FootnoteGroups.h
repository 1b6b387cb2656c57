#pragma once

#include "tessil/Object.h"

#include <span>

namespace TextLayout {

/// How the anchors of a group of footnotes are numbered.
enum class FootnoteNumbering {
    Decimal = 0,
    UpperRoman = 1,
    LowerRoman = 2,
    UpperLetter = 3,
    LowerLetter = 4,
    Asterisks = 5,
    AsterisksOnly = 6
};

/// The footnotes numbered by one series of anchors.
class IFootnoteGroup : public virtual Tsl::IObject {
public:
    virtual FootnoteNumbering GetNumbering() const = 0;
    virtual void SetNumbering(FootnoteNumbering numbering) = 0;
    /// The numbers run on from page to page, rather than starting again on each.
    virtual bool IsContinuous() const = 0;
    virtual void SetContinuous(bool isContinuous) = 0;
    /// A rule stands between the text and the footnotes.
    virtual bool HasSeparator() const = 0;
    virtual void SetSeparator(bool hasSeparator) = 0;
};

/// The footnote groups of the document. Every batch clears it and adds its groups again; a group that a footnote
/// still refers to lives on with that footnote.
class IFootnoteGroupCollection : public virtual Tsl::IObject {
public:
    virtual std::span<const Tsl::CPtr<IFootnoteGroup>> GetGroups() const = 0;
    virtual void Clear() = 0;
    virtual IFootnoteGroup& AddGroup() = 0;
};

} // namespace TextLayout
