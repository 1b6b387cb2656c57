#pragma once

#include "tessil/Geometry.h"
#include "tessil/Object.h"
#include "tessil/UnicodeString.h"

#include <optional>

namespace DocumentProcessing {

/// An area of the page that leads somewhere: to an external address or to a named target, never to both.
struct CLinkSource {
    /// In image pixels.
    Tsl::CRect rect;
    Tsl::CUnicodeString address;
    Tsl::CUnicodeString targetName;
};

/// A named place of the page that links lead to.
struct CLinkTarget {
    static constexpr int UnknownCoordinate = -1;

    /// In image pixels.
    Tsl::CPoint point{UnknownCoordinate, UnknownCoordinate};
    Tsl::CUnicodeString name;
};

/// What the file that a page came from says about it. The host may read that file only now, so any of the operations
/// may throw a Tsl::CException. Giving the page operation a context, even an empty one, also turns hyphenation on.
class IPageContext : public virtual Tsl::IObject {
public:
    virtual int GetLinkSourceCount() const = 0;
    virtual CLinkSource GetLinkSource(int index) const = 0;
    virtual int GetLinkTargetCount() const = 0;
    virtual CLinkTarget GetLinkTarget(int index) const = 0;

    /// What the file calls the page, such as "iv".
    virtual std::optional<Tsl::CUnicodeString> GetPageLabel() const = 0;
};

} // namespace DocumentProcessing
