/*
 * Keeps a document's styles in order and finds them by identifier or by a registered pair of kind
 * and level. The constructor puts in the default style, and SetFinalStyles leaves it in front when
 * it reorders the rest. CreateStyle only makes a style, which joins the collection through
 * AddStyle or SetFinalStyles.
 */
#include "host/objects/text/ParagraphStyle.h"

#include "tessil/Errors.h"
#include "tessil/UnicodeString.h"

namespace Host {

using namespace TextLayout;

CStyleCollection::CStyleCollection()
{
    styles.Add(Tsl::MakeObject<CParagraphStyle>(u"Normal"));
}

IParagraphStyle* CStyleCollection::FindStyle(ParagraphStyleKind kind, int level) const
{
    for (const CRegistration& registration : registrations) {
        if (registration.kind == kind && registration.level == level) {
            return registration.style.Get();
        }
    }
    return nullptr;
}

IParagraphStyle* CStyleCollection::FindStyle(const Tsl::CGuid& id) const
{
    for (const auto& style : styles) {
        if (style->GetId() == id) {
            return style.Get();
        }
    }
    return nullptr;
}

Tsl::CPtr<IParagraphStyle> CStyleCollection::CreateStyle()
{
    // Counted before use, so the first name is "Style 1".
    ++createdCount;
    return Tsl::MakeObject<CParagraphStyle>(Tsl::CUnicodeString(u"Style ") + Tsl::IntToString(createdCount));
}

// A style is listed once but may be registered for several pairs. Registering a pair again
// replaces its style, and the earlier one remains in the list.
void CStyleCollection::AddStyle(ParagraphStyleKind kind, int level, IParagraphStyle& style)
{
    if (IndexOf(style) == Tsl::NotFound) {
        styles.Add(Tsl::CPtr<IParagraphStyle>(&style));
    }
    for (CRegistration& registration : registrations) {
        if (registration.kind == kind && registration.level == level) {
            registration.style = &style;
            return;
        }
    }
    registrations.Add({kind, level, Tsl::CPtr<IParagraphStyle>(&style)});
}

void CStyleCollection::SetFinalStyles(std::span<IParagraphStyle* const> finalStyles)
{
    Tsl::CArray<Tsl::CPtr<IParagraphStyle>> ordered;
    ordered.Add(styles[0]);
    for (IParagraphStyle* style : finalStyles) {
        TSL_ASSERT(style != nullptr);
        // Repeated styles keep their first place, and those not named follow in their old order.
        // From Normal, A, B, C and the final styles C, A, C comes Normal, C, A, B.
        if (ordered.Find(style) == Tsl::NotFound) {
            ordered.Add(Tsl::CPtr<IParagraphStyle>(style));
        }
    }
    for (const auto& style : styles) {
        if (ordered.Find(style) == Tsl::NotFound) {
            ordered.Add(style);
        }
    }
    styles = std::move(ordered);
}

int CStyleCollection::IndexOf(const IParagraphStyle& style) const
{
    for (int i = 0; i < styles.Size(); ++i) {
        // Compares identity, not name or identifier.
        if (styles[i].Get() == &style) {
            return i;
        }
    }
    return Tsl::NotFound;
}

} // namespace Host
