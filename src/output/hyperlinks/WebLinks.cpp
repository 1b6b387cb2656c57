/*
 * Trims and re-addresses the links that a paragraph already has, and finds the addresses in its
 * text that have no link yet. Detection walks the paragraph once from left to right: each
 * candidate is spelled out into the detector's address member, and then becomes a link of its own
 * or is joined to the link before it. The methods that follow FindLinkCandidate read that member,
 * so they are valid only straight after it has returned a candidate. The underline flags run
 * parallel to the paragraph's characters and have to shrink with them.
 */
#include "output/hyperlinks/WebLinks.h"

#include "hostapi/textlayout/Hyperlink.h"
#include "hostapi/textlayout/Paragraph.h"
#include "hostapi/textlayout/RecognizedCharParams.h"
#include "output/hyperlinks/LinkAddress.h"
#include "tessil/Registry.h"
#include "textmodel/SpecialChars.h"
#include "textmodel/letters/CharacterPredicates.h"

#include <algorithm>
#include <optional>

namespace Lumora {

using TextLayout::CTextRange;
using TextLayout::HyperlinkKind;
using TextLayout::IHyperlink;
using TextLayout::IParagraph;

namespace {

constexpr std::u16string_view LeadingPunctuation = u"(\"<[.";
constexpr std::u16string_view TrailingPunctuation = u".,!?\">]);:";

bool IsSeparator(char16_t character)
{
    return character == SpaceChar || character == TabChar || character == ObjectReplacementChar;
}

bool EndsLine(char16_t character)
{
    return IsLineBreak(character) || character == u'\r';
}

int SkipLeadingPunctuation(std::u16string_view text, int start, int end)
{
    while (start < end && IsAmong(text[start], LeadingPunctuation)) {
        ++start;
    }
    return start;
}

int DropTrailingPunctuation(std::u16string_view text, int start, int end)
{
    while (end > start && IsAmong(text[end - 1], TrailingPunctuation)) {
        --end;
    }
    return end;
}

// Where an address ends that begins right after an opening angle bracket.
std::optional<int> FindClosingAngleBracket(std::u16string_view text, int start)
{
    // Nothing but the bracket itself ends the search, so the address may run over spaces and line
    // ends. For "<>" the result equals start, an empty address.
    const std::size_t closing = start > 0 && text[start - 1] == u'<' ? text.find(u'>', start) : text.npos;
    return closing != text.npos ? std::optional(static_cast<int>(closing)) : std::nullopt;
}

int FindLinkEnd(const IParagraph& paragraph, int position)
{
    const int end = paragraph.GetHyperlinkRange(position).End();
    // The loops that step over links move on by this value and would hang if it did not grow.
    TSL_ASSERT(end > position);
    return end;
}

// Returns the position behind the link, as it was and as it is now.
int NormalizeLink(IParagraph& paragraph, int position)
{
    const std::u16string_view text = paragraph.GetChars();
    const CTextRange oldRange = paragraph.GetHyperlinkRange(position);
    const int start = SkipLeadingPunctuation(text, oldRange.start, oldRange.End());
    int end = DropTrailingPunctuation(text, start, oldRange.End());
    // A link on punctuation alone has no text to lead to, so it stays as it is.
    if (start == end) {
        return oldRange.End();
    }
    if (start > oldRange.start) {
        end = FindClosingAngleBracket(text, start).value_or(end);
    }

    std::u16string address(text.substr(start, end - start));
    // Line ends inside the link leave the address but stay in the paragraph's text.
    std::erase_if(address, EndsLine);

    // The paragraph may be the link's only owner.
    const Tsl::CPtr<IHyperlink> link = paragraph.GetHyperlink(position);
    // The old range is cleared first, as the new one may be narrower and the trimmed punctuation
    // would otherwise stay linked.
    paragraph.SetHyperlink(oldRange, nullptr);
    link->SetKind(link->ClassifyAddress(address, link->GetKind()));
    link->SetAddress(address);
    paragraph.SetHyperlink(CTextRange::Between(start, end), link.Get());
    // In the bracket example above this is 8 rather than 4, so the caller does not meet the
    // widened link again.
    return std::max(end, oldRange.End());
}

// Tries every position of one paragraph as the start of an address.
class CLinkDetector {
public:
    CLinkDetector(IParagraph& paragraph, const IHyperlink& classifier);

    void DetectLinks();

private:
    IParagraph& paragraph;
    const IHyperlink& classifier;
    // By position. Addresses are often underlined, and then the underline shows how far they reach.
    Tsl::CArray<bool> isUnderlined;
    // That of the latest candidate.
    Tsl::CUnicodeString address;

    std::optional<CTextRange> FindLinkCandidate(int start);
    int FindCandidateEnd(std::u16string_view text, int start) const;
    bool HasConsistentLanguages(CTextRange range) const;
    bool ContinuesLink(CTextRange link, CTextRange candidate) const;
    int AppendToLink(CTextRange link, CTextRange candidate);
};

CLinkDetector::CLinkDetector(IParagraph& paragraph, const IHyperlink& classifier)
    : paragraph(paragraph), classifier(classifier), isUnderlined(paragraph.GetLength())
{
    for (int position = 0; position < isUnderlined.Size(); ++position) {
        // A position without recognised parameters counts as not underlined.
        const auto params = paragraph.GetRecognizedParams(position);
        isUnderlined[position] = params && params->flags.Has(TextLayout::RecognizedCharFlag::Underline);
    }
}

void CLinkDetector::DetectLinks()
{
    // This is not widened by a join, so an address has two parts at most.
    std::optional<CTextRange> lastLink;
    // The size is read anew on each turn, because a join deletes characters and their flags. After
    // a join the next candidate starts at least three positions behind the end of lastLink, the
    // least length of an address, while ContinuesLink allows a gap of one.
    for (int position = 0; position < isUnderlined.Size();) {
        if (paragraph.GetHyperlink(position) != nullptr) {
            position = FindLinkEnd(paragraph, position);
            continue;
        }
        const std::optional<CTextRange> candidate = FindLinkCandidate(position);
        if (!candidate) {
            ++position;
        } else if (lastLink && ContinuesLink(*lastLink, *candidate)) {
            position = AppendToLink(*lastLink, *candidate);
        } else {
            CreateWebLink(paragraph, *candidate, address);
            lastLink = candidate;
            position = candidate->End();
        }
    }
}

std::optional<CTextRange> CLinkDetector::FindLinkCandidate(int start)
{
    const std::u16string_view text = paragraph.GetChars();
    const std::optional<int> closingBracket = FindClosingAngleBracket(text, start);
    // Between angle brackets neither underlining nor separators matter; the address is all that
    // stands up to the closing one.
    const int end = closingBracket ? *closingBracket : FindCandidateEnd(text, start);

    const auto isLeftOut = [](char16_t character) { return EndsLine(character) || character == HyphenationMarkChar; };
    // Cleared for every attempt, so after a rejected candidate it holds the rejected text.
    address.DeleteAll();
    for (const char16_t character : text.substr(start, end - start)) {
        if (!isLeftOut(character)) {
            // The underline hides the underscores of an address.
            address += character == SpaceChar ? u'_' : character;
        }
    }
    // This also turns away an empty candidate, so that end - 1 below is never before start.
    if (!IsLinkAddress(address, classifier)) {
        return std::nullopt;
    }
    const auto range = CTextRange::Between(start, isLeftOut(text[end - 1]) ? end - 1 : end);
    return HasConsistentLanguages(range) ? std::optional(range) : std::nullopt;
}

int CLinkDetector::FindCandidateEnd(std::u16string_view text, int start) const
{
    const bool startsUnderline = isUnderlined[start] && (start == 0 || !isUnderlined[start - 1]);
    bool followsHyphenationMark = false;
    int end = start;
    for (; end < std::ssize(text); ++end) {
        const char16_t character = text[end];
        if (EndsLine(character)) {
            if (!followsHyphenationMark && (end == start || text[end - 1] != u'-')) {
                break;
            }
            continue;
        }
        followsHyphenationMark = character == HyphenationMarkChar;
        // Hyphenation marks are exempt from the underline test, as are the line ends handled
        // above, so a missing underline on either does not cut the address short.
        if (!followsHyphenationMark &&
            (isUnderlined[end] != isUnderlined[start] || (IsSeparator(character) && !startsUnderline))) {
            break;
        }
    }
    return DropTrailingPunctuation(text, start, end);
}

// An address does not change its language in the middle of a name.
bool CLinkDetector::HasConsistentLanguages(CTextRange range) const
{
    const auto params = Tsl::CreateObject<TextLayout::ICharParams>(TextLayout::ICharParams::ClassName);
    Tsl::CUnicodeString language;
    for (int position = range.start; position < range.End(); ++position) {
        const char16_t character = paragraph.GetChars()[position];
        // Each unbroken run of letters and digits is judged by itself, so the name and the domain
        // on either side of a dot may differ in language. Digits neither set the language nor end
        // the run.
        if (!IsLetterOrDigit(character)) {
            language.DeleteAll();
        } else if (!IsDecimalDigit(character)) {
            paragraph.GetCharParams(position, *params);
            if (language.IsEmpty()) {
                language = params->GetLanguageName();
            } else if (language != params->GetLanguageName()) {
                return false;
            }
        }
    }
    return true;
}

// A part that begins as an address of its own (with a scheme, a host prefix or an "@") is the next address, not the
// rest of this one.
bool CLinkDetector::ContinuesLink(CTextRange link, CTextRange candidate) const
{
    // At most one character may stand between the two parts, the space or line break that split
    // them.
    if (candidate.start > link.End() + 1 || !MayBeAddressTail(address)) {
        return false;
    }
    const IHyperlink* hyperlink = paragraph.GetHyperlink(link.start);
    TSL_ASSERT(hyperlink != nullptr);
    const HyperlinkKind kind = hyperlink->GetKind();
    return (kind == HyperlinkKind::Unknown || kind == HyperlinkKind::Web || kind == HyperlinkKind::Ftp) &&
           !HasKnownDomain(hyperlink->GetAddress());
}

// Returns the link's new end.
int CLinkDetector::AppendToLink(CTextRange link, CTextRange candidate)
{
    IHyperlink* hyperlink = paragraph.GetHyperlink(link.start);
    hyperlink->SetAddress(Tsl::CUnicodeString(hyperlink->GetAddress()) + address);

    const auto gap = CTextRange::Between(link.End(), candidate.start);
    paragraph.DeleteChars(gap);
    isUnderlined.DeleteAt(gap.start, gap.length);

    link.length += candidate.length;
    paragraph.SetHyperlink(link, hyperlink);
    return link.End();
}

} // namespace

void NormalizeExistingLinks(IParagraph& paragraph)
{
    // Normalising changes links but no characters, so the length holds for the whole loop.
    const int length = paragraph.GetLength();
    for (int position = 0; position < length;) {
        const IHyperlink* link = paragraph.GetHyperlink(position);
        if (link == nullptr) {
            ++position;
            continue;
        }
        // A document link leads to a place, not to its own text, so it is stepped over unchanged.
        const int next = link->GetKind() == HyperlinkKind::Document ? FindLinkEnd(paragraph, position)
                                                                    : NormalizeLink(paragraph, position);
        TSL_ASSERT(next > position);
        position = next;
    }
}

void DetectLinks(IParagraph& paragraph, const IHyperlink& classifier)
{
    CLinkDetector(paragraph, classifier).DetectLinks();
}

// The address is passed apart from the range because the two can differ, as when a line end lies
// inside the range.
void CreateWebLink(IParagraph& paragraph, CTextRange range, std::u16string_view address)
{
    TSL_ASSERT(!address.empty());
    const auto link = Tsl::CreateObject<IHyperlink>(IHyperlink::ClassName);
    link->SetKind(link->ClassifyAddress(address, HyperlinkKind::Unknown));
    link->SetAddress(address);
    paragraph.SetHyperlink(range, link.Get());
}

} // namespace Lumora
