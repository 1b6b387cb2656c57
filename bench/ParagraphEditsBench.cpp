#include "host/objects/text/CharParams.h"
#include "host/objects/text/Text.h"
#include "hostapi/textlayout/Paragraph.h"

#include <benchmark/benchmark.h>

namespace Host {
namespace {

using namespace TextLayout;

constexpr int LineLength = 60;
constexpr int WordLength = 6;

// Every line has its bookmark, and no two words look alike.
IParagraph& WriteParagraph(IText& text, int length)
{
    IParagraph& paragraph = text.GetParagraph(0);
    CCharParams params;
    for (int i = 0; i < length; ++i) {
        params.EditFontFormatting().SetSpacing(i / WordLength, FontSlot::All);
        paragraph.InsertChar(i, (i + 1) % LineLength == 0 ? LineSeparatorChar : u'a', params);
        if (i % LineLength == 0) {
            paragraph.AddBookmark(u"Line", {i, 1});
        }
    }
    return paragraph;
}

// One edit of each kind, where it moves the most. The time must grow no faster than the paragraph.
void EditParagraph(benchmark::State& state)
{
    const int length = static_cast<int>(state.range(0));
    const auto text = Tsl::MakeObject<CText>(DocumentProcessing::CBlockId{{1}});
    IParagraph& paragraph = WriteParagraph(*text, length);
    CCharParams params;

    for ([[maybe_unused]] const auto iteration : state) {
        paragraph.InsertChar(0, u'b', params);
        paragraph.DeleteChars({0, 1});
        paragraph.SplitAfterLines(1);
        paragraph.JoinWithNext();
        params.SetFlags(CharFlag::Uncertain, !params.GetFlags().Has(CharFlag::Uncertain));
        paragraph.ApplyCharParams({0, length}, params, {.flags = CharFlag::Uncertain});
    }
}

BENCHMARK(EditParagraph)->Arg(3'000)->Arg(30'000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Host
