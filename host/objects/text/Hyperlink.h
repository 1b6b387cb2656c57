#pragma once

#include "hostapi/textlayout/Hyperlink.h"

#include <string>

namespace Host {

class CHyperlink : public TextLayout::IHyperlink {
public:
    using HyperlinkKind = TextLayout::HyperlinkKind;

    std::u16string_view GetAddress() const override { return address; }
    void SetAddress(std::u16string_view newAddress) override { address = newAddress; }
    HyperlinkKind GetKind() const override { return kind; }
    void SetKind(HyperlinkKind newKind) override { kind = newKind; }

    /// A known scheme decides. Without one, the text must be a well-formed mailbox or begin with a host name.
    HyperlinkKind ClassifyAddress(std::u16string_view text, HyperlinkKind hint) const override;

private:
    std::u16string address;
    HyperlinkKind kind = HyperlinkKind::Unknown;
};

} // namespace Host
