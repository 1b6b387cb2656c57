#pragma once

#include "hostapi/blocks/Block.h"

#include <string_view>

namespace DocumentProcessing {

enum class CheckmarkShape { Unknown, Square, Round };

struct CCheckmark {
    CheckmarkShape shape = CheckmarkShape::Unknown;
    bool isChecked = false;
    /// An object in a line of text stands for the box.
    bool isInline = false;
};

/// A box to be ticked on a form.
class ICheckmarkBlock : public IBlock {
public:
    static constexpr std::u16string_view ClassName = u"DocumentProcessing.CheckmarkBlock";

    virtual const CCheckmark& GetCheckmark() const = 0;
    virtual void SetCheckmark(const CCheckmark& checkmark) = 0;
};

} // namespace DocumentProcessing
