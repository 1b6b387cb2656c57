#pragma once

#include "host/objects/Page.h"
#include "hostapi/textlayout/RecognizedText.h"
#include "tests/support/TextModels.h"

#include <gmock/gmock.h>

#include <optional>
#include <vector>

namespace Lumora {

/// Makes up what a recogniser read in one block, in a font whose measures are easy to reckon with, and builds its
/// model. Places are given in the upright frame of the text.
class CRecognizedBlockTest : public testing::Test {
protected:
    using CWord = DocumentProcessing::CWordVariant;
    using CLine = DocumentProcessing::CRecognizedLine;
    using WordVariantFlag = DocumentProcessing::WordVariantFlag;
    using CharFlag = DocumentProcessing::RecognizedCharFlag;

    /// Every character is this wide, a space too.
    static constexpr int Pitch = 20;
    static constexpr int XHeight = 21;
    static constexpr int CapitalHeight = 28;
    static constexpr int Descent = 8;

    const Tsl::CPtr<Host::CPage> page = Tsl::MakeObject<Host::CPage>(Tsl::CSize(2000, 3000), 300);
    Host::CTextBlock& block = page->AddText({0, 0, 2000, 3000});

    /// The start is the left end of the baseline.
    static CWord Word(std::u16string_view characters, Tsl::CPoint start,
                      DocumentProcessing::WordVariantFlags flags = {});
    /// A word of one edge letter.
    static CWord EdgeLetter(char16_t character, const Tsl::CRect& rect);
    CLine Line(std::vector<CWord> words) const;
    /// Spaces part the words.
    CLine Line(std::u16string_view characters, Tsl::CPoint start) const;
    void AddInset(const Tsl::CRect& rect, Host::RecognizedLines lines);
    Tsl::CRect ToImage(const Tsl::CRect& rect) const;

    /// Also checks that the model and the host text hold the same characters, lines and rectangles.
    CPreOutText& Build(Host::RecognizedLines lines);

private:
    std::optional<CTextModels> models;
};

} // namespace Lumora
