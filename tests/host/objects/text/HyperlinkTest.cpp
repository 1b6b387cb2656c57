/*
 * Runs a table of addresses through the classifier and compares the kinds. A scheme wins over the
 * hint, as for the HTTPS address hinted as Email, while the hint Ftp decides a bare example.com.
 */
#include "host/objects/text/Hyperlink.h"
#include "tessil/UnicodeString.h"

#include <gtest/gtest.h>

using enum TextLayout::HyperlinkKind;

TEST(Hyperlink, ClassifiesAddresses)
{
    const struct {
        std::u16string_view address;
        TextLayout::HyperlinkKind kind;
        // Rows without a third value are classified without a helpful hint.
        TextLayout::HyperlinkKind hint = Unknown;
    } cases[] = {
        {u"www.example.com", Web},
        {u"www.exam", Web},
        {u"HTTPS://example.com/a@b.c", Web, Email},
        {u"example.org:8080/a(b)?c", Web},
        {u"пример.рф", Web},
        {u"ftp.example.com", Ftp},
        {u"example.com", Ftp, Ftp},
        {u"mailto:ann", Email},
        {u"ann.lee+news@example.com", Email},
        {u"file:///tmp/a", File},
        {u"", Unknown},
        {u"http://", Unknown},
        {u"www.", Unknown},
        {u"www.a(b", Unknown},
        {u"3.14", Unknown},
        {u"5@3.50", Unknown},
        {u"@example.com", Unknown},
        {u"(ann@example.com", Unknown},
        {u"ann@example", Email, Email},
    };
    for (const auto& [address, kind, hint] : cases) {
        // The address is printed because the kinds alone would not tell which row failed.
        EXPECT_EQ(Host::CHyperlink().ClassifyAddress(address, hint), kind) << Tsl::ToUtf8(address);
    }
}
