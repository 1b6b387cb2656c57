/*
 * Tells what kind of hyperlink a piece of text would make. ClassifyAddress lowers the case, then
 * tries a known scheme, a whole mailbox and a host name at the start, in that order. The hint
 * comes back when none of them fits, and may also win over a bare host name. The address and kind
 * stored in the hyperlink are neither read nor changed.
 */
#include "host/objects/text/Hyperlink.h"

#include "glotta/Unicode.h"
#include "tessil/UnicodeString.h"

#include <algorithm>
#include <optional>

namespace Host {

using TextLayout::HyperlinkKind;

namespace {

struct CScheme {
    std::u16string_view prefix;
    HyperlinkKind kind;
};

// Lower case only, as the address is lowered before the comparison. No prefix begins another, so
// their order has no effect.
constexpr CScheme Schemes[] = {
    {u"http://", HyperlinkKind::Web},      {u"https://", HyperlinkKind::Web}, {u"ftp://", HyperlinkKind::Ftp},
    {u"mailto:", HyperlinkKind::Email},    {u"file://", HyperlinkKind::File}, {u"news:", HyperlinkKind::News},
    {u"gopher://", HyperlinkKind::Gopher}, {u"wais://", HyperlinkKind::Wais},
};

std::optional<HyperlinkKind> ClassifyByScheme(std::u16string_view address)
{
    for (const CScheme& scheme : Schemes) {
        if (address.size() > scheme.prefix.size() && address.starts_with(scheme.prefix)) {
            return scheme.kind;
        }
    }
    return std::nullopt;
}

// Letters, digits and the given signs, one at least.
bool IsName(std::u16string_view text, std::u16string_view signs)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), [signs](char16_t code) {
        return Glotta::Unicode::GetLetters().Has(code) || Glotta::Unicode::GetDigits().Has(code) ||
               signs.find(code) != std::u16string_view::npos;
    });
}

bool IsDottedName(std::u16string_view text, std::u16string_view signs)
{
    const auto parts = Tsl::Split(text, u'.');
    return std::all_of(parts.begin(), parts.end(), [signs](std::u16string_view part) { return IsName(part, signs); });
}

// Two labels at least, of which the last begins with a letter, so that "3.14" is none.
bool IsHostName(std::u16string_view text)
{
    // The character after the last dot is read only once a dot was found and the labels have
    // passed.
    const std::size_t lastDot = text.rfind(u'.');
    return lastDot != std::u16string_view::npos && IsDottedName(text, u"-_") &&
           Glotta::Unicode::GetLetters().Has(text[lastDot + 1]);
}

bool IsMailbox(std::u16string_view address)
{
    // The first sign divides the text. A second one would land in the host part, where no label
    // may contain it.
    const std::size_t at = address.find(u'@');
    return at != std::u16string_view::npos && IsDottedName(address.substr(0, at), u"-_+%'=") &&
           IsHostName(address.substr(at + 1));
}

} // namespace

HyperlinkKind CHyperlink::ClassifyAddress(std::u16string_view text, HyperlinkKind hint) const
{
    const Tsl::CUnicodeString lowerText = Tsl::ToLower(text);
    if (const auto schemeKind = ClassifyByScheme(lowerText)) {
        return *schemeKind;
    }
    if (IsMailbox(lowerText)) {
        return HyperlinkKind::Email;
    }
    // Cuts off port, path, query and fragment: "example.com:8080/x" is judged as "example.com".
    // Without any of these signs the whole text is the host.
    const std::u16string_view host = lowerText.View().substr(0, lowerText.View().find_first_of(u":/?#"));
    if (!IsHostName(host)) {
        return hint;
    }
    if (host.starts_with(u"ftp.")) {
        return HyperlinkKind::Ftp;
    }
    // A bare name could be of any service, or that of a file.
    return hint == HyperlinkKind::Unknown || host.starts_with(u"www.") ? HyperlinkKind::Web : hint;
}

} // namespace Host
