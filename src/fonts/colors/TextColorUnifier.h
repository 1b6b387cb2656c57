#pragma once

#include "lumora/LumoraParams.h"

namespace Lumora {

class CBriefLineAllocator;

/// Gives a batch of pages one small palette: the colours of the letters, of the table cells and paragraphs, and of the
/// letters' backgrounds are each grouped over all pages, and every loaded page writes its own mapped to the nearest of
/// the group. A page that is not loaded takes part by the colours that it kept from its last batch, which stay as they
/// are; every loaded page keeps the colours that it wrote for the batches to come.
class CTextColorUnifier {
public:
    /// The three unifications in turn.
    static void Unify(const CBriefLineAllocator& batch);

    /// The loosest kind of any page: a photo before a scan before a synthetic page; synthetic for no page.
    static PageColorKind GetBatchColorKind(const CBriefLineAllocator& batch);

    static void UnifyTextColors(const CBriefLineAllocator& batch, PageColorKind kind);
    static void UnifyElementColors(const CBriefLineAllocator& batch, PageColorKind kind);
    static void UnifyBackgroundColors(const CBriefLineAllocator& batch, PageColorKind kind);
};

} // namespace Lumora
