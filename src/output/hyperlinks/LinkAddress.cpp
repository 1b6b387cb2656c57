/*
 * Decides from tables of prefixes and domains whether a text is an address. IsLinkAddress goes
 * from the surest sign to the weakest: a scheme, a host prefix, an "@", and last a bare name,
 * which HasKnownDomain judges by its ending. The host's classifier is asked only about the two
 * middle cases. The functions keep no state between calls.
 */
#include "output/hyperlinks/LinkAddress.h"

#include "hostapi/textlayout/Hyperlink.h"
#include "tessil/UnicodeString.h"

#include <algorithm>

namespace Lumora {

using TextLayout::HyperlinkKind;

namespace {

constexpr std::size_t NoPosition = std::u16string_view::npos;
constexpr std::size_t MinAddressLength = 3;
// Before a rarer domain, a shorter name is more likely an abbreviation.
constexpr std::size_t MinHostLength = 4;

constexpr std::u16string_view SchemePrefixes[] = {u"http://", u"https://",  u"ftp://",  u"mailto:",
                                                  u"file://", u"gopher://", u"news://", u"wais://"};
constexpr std::u16string_view HostPrefixes[] = {u"http.", u"https.", u"ftp.", u"www."};
constexpr std::u16string_view ForbiddenInHost = u"+-='\"*,()[]{} %$&#№!?;^~`<>|§’«";

constexpr std::u16string_view CommonDomains[] = {u".com", u".net", u".org", u".edu", u".gov", u".de",
                                                 u".fr",  u".ru",  u".su",  u".ua",  u".uk",  u".рф"};
constexpr std::u16string_view RarerDomains[] = {
    u".mil", u".arpa", u".au", u".be", u".br", u".bg", u".cn", u".cz", u".dk", u".ee", u".es",
    u".fi",  u".gr",   u".hr", u".hu", u".il", u".it", u".jp", u".lt", u".lv", u".nl", u".no",
    u".pl",  u".pt",   u".ro", u".se", u".sk", u".tr", u".ae", u".qa", u".bh", u".sa", u".eg"};

using CTable = std::span<const std::u16string_view>;

bool IsListed(std::u16string_view text, CTable table)
{
    return std::ranges::any_of(table, [text](std::u16string_view entry) { return Tsl::EqualsNoCase(text, entry); });
}

// Empty when the text begins with none of them.
std::u16string_view FindPrefix(std::u16string_view text, CTable prefixes)
{
    for (const std::u16string_view prefix : prefixes) {
        // A text shorter than the prefix cannot match, as substr stops at its end. What is
        // returned is the table's entry, so the letter case may differ from the text's.
        if (Tsl::EqualsNoCase(text.substr(0, prefix.size()), prefix)) {
            return prefix;
        }
    }
    return {};
}

} // namespace

bool IsLinkAddress(std::u16string_view text, const TextLayout::IHyperlink& classifier)
{
    if (text.size() < MinAddressLength || text.front() == u'.' || text.find_first_of(u"./@") == NoPosition) {
        return false;
    }
    if (const std::u16string_view scheme = FindPrefix(text, SchemePrefixes); !scheme.empty()) {
        return text.size() > scheme.size() && !Tsl::EqualsNoCase(text, u"http://www");
    }
    if (!FindPrefix(text, HostPrefixes).empty()) {
        return classifier.ClassifyAddress(text, HyperlinkKind::Unknown) != HyperlinkKind::Unknown;
    }
    if (text.find(u'@') != NoPosition) {
        return classifier.ClassifyAddress(text, HyperlinkKind::Unknown) == HyperlinkKind::Email;
    }
    return HasKnownDomain(text);
}

bool MayBeAddressTail(std::u16string_view address)
{
    return FindPrefix(address, SchemePrefixes).empty() && FindPrefix(address, HostPrefixes).empty() &&
           address.find(u'@') == NoPosition;
}

bool HasKnownDomain(std::u16string_view text)
{
    // A text of dots alone, or an empty one, becomes empty here (npos + 1 is 0) and fails the test
    // for a dot below.
    const std::u16string_view withoutFinalDots = text.substr(0, text.find_last_not_of(u'.') + 1);
    const std::size_t dot = withoutFinalDots.rfind(u'.');
    if (dot == NoPosition || dot == 0) {
        return false;
    }
    const std::u16string_view domainAndPath = withoutFinalDots.substr(dot);
    // The last dot decides: "site.com/a" gives ".com", but "site.com/a.html" gives ".html", which
    // is in neither table.
    const std::u16string_view domain = domainAndPath.substr(0, domainAndPath.find(u'/'));
    const std::u16string_view host = text.substr(0, text.rfind(u'.'));
    if (host.find_first_of(ForbiddenInHost) != NoPosition || host.find(u"..") != NoPosition) {
        return false;
    }
    if (IsListed(domain, CommonDomains)) {
        return true;
    }
    // "abcd.it" passes and "abc.it" does not, but "abc.it/x" does, as a slash makes up for the
    // short name.
    return (host.size() >= MinHostLength || text.find(u'/') != NoPosition) && IsListed(domain, RarerDomains);
}

} // namespace Lumora
