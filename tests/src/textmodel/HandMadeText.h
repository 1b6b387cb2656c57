#pragma once

#include "host/objects/Page.h"
#include "hostapi/textlayout/RecognizedText.h"
#include "textmodel/objects/PreOutText.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace Lumora {

/// Puts text models together letter by letter on a page of the reference host, so that a test decides every rectangle
/// and host index. Each character fills a cell of a grid, and stands on the cell's bottom edge.
class CHandMadeTextTest : public testing::Test {
protected:
    static constexpr int CellWidth = 10;
    static constexpr int CellHeight = 20;
    static constexpr int LinePitch = 30;
    static constexpr int XHeight = 12;

    const Tsl::CPtr<Host::CPage> page = Tsl::MakeObject<Host::CPage>(Tsl::CSize(4000, 3000), 300);

    /// One paragraph over all lines. The words are parted at spaces and tabs.
    CPreOutText& MakeText(const std::vector<std::u16string>& lines, Tsl::CPoint topLeft = {100, 100});
    CPreOutText& MakeEmptyText(CPreOutTextOrigin origin = {}, DocumentProcessing::CTextOrientation orientation = {});
    /// A line that no text has taken, without a line break. Its characters go into the host text from the given index
    /// on, and no host index is shifted.
    static Tsl::CPtr<CPreOutLine> WriteWords(CPreOutText& text, std::u16string_view characters, Tsl::CPoint topLeft,
                                             int hostIndex);
    /// Puts a line into the reading order of right-to-left text, so that its host indexes descend.
    static void ReverseLine(CPreOutText& text, int lineIndex);

private:
    std::vector<Tsl::CPtr<TextLayout::IRecognizedText>> hostTexts;
    std::vector<Tsl::CPtr<CPreOutText>> texts;
};

std::vector<int> HostIndicesOf(const IPreOutLine& line);
std::u16string HostCharsOf(const IPreOutText& text);

} // namespace Lumora
