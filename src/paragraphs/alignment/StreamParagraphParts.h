#pragma once

#include "entry/patterns/ClassifiedParts.h"

#include <initializer_list>
#include <vector>

namespace Lumora {

class CTextStreamParagraph;

/// The paragraphs of a stream that a question is about, told by the host lines that they hold on their page.
class CStreamParagraphParts final : public IClassifiedParts {
public:
    CStreamParagraphParts(std::initializer_list<const CTextStreamParagraph*> paragraphs) : paragraphs(paragraphs) {}

    int Count() const override { return static_cast<int>(paragraphs.size()); }
    void ForEachBox(int part, const CBoxVisitor& visit) const override;

private:
    std::vector<const CTextStreamParagraph*> paragraphs;
};

} // namespace Lumora
