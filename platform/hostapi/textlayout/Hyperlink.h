#pragma once

#include "tessil/Object.h"

#include <string_view>

namespace TextLayout {

enum class HyperlinkKind {
    /// The address is none that the host knows.
    Unknown,
    /// The address is the name of a bookmark of the same document.
    Document,
    File,
    News,
    Web,
    Ftp,
    Gopher,
    Wais,
    Email
};

/// Where a run of characters leads. A paragraph shares the object rather than copying it, so a change shows at once.
class IHyperlink : public virtual Tsl::IObject {
public:
    static constexpr std::u16string_view ClassName = u"Text::Hyperlink";

    /// Valid until the address changes.
    virtual std::u16string_view GetAddress() const = 0;
    virtual void SetAddress(std::u16string_view address) = 0;
    virtual HyperlinkKind GetKind() const = 0;
    virtual void SetKind(HyperlinkKind kind) = 0;

    /// The kind of an external address, with or without a scheme; the hint when the text alone does not tell.
    /// It neither reads nor changes this hyperlink.
    virtual HyperlinkKind ClassifyAddress(std::u16string_view address, HyperlinkKind hint) const = 0;
};

} // namespace TextLayout
