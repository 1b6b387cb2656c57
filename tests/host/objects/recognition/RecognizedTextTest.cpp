/*
 * Checks that a recognized text keeps its characters, their parameters and its lines consistent
 * through edits, refuses bad edits without changing, and holds little memory when empty. The
 * random test mirrors each edit in a plain string and a vector of tags and compares them with the
 * text after every step. Expected lines are derived from the line breaks alone.
 */
#include "host/objects/recognition/RecognizedText.h"

#include "host/objects/recognition/RecognitionVariants.h"

#include <gmock/gmock.h>
#include <malloc.h>

#include <functional>
#include <random>
#include <vector>

namespace Host {
namespace {

using testing::ElementsAre;
using TextLayout::CRecognizedCharParams;
using Tsl::CRect;

CRecognizedCharParams At(const CRect& rect)
{
    CRecognizedCharParams params;
    params.rect = rect;
    return params;
}

// InsertChar throws on a line break, which has a method of its own, so codes have to be told apart
// here.
void Insert(CRecognizedText& text, int index, char16_t code, const CRecognizedCharParams& params = {})
{
    if (code == u'\n') {
        text.InsertLineBreak(index, params);
    } else {
        text.InsertChar(index, code, params);
    }
}

std::vector<CRect> LineRects(const CRecognizedText& text)
{
    std::vector<CRect> rects;
    for (int i = 0; i < text.GetLineCount(); ++i) {
        rects.push_back(text.GetLine(i).rect);
    }
    return rects;
}

// A line includes its closing break, and a break at the very end opens no further line: "a\nb" has
// lines of lengths 2 and 1, "a\n" has one line, and an empty text has none.
void ExpectLinesToFollowBreaks(const CRecognizedText& text)
{
    int lineCount = 0;
    int start = 0;
    for (int i = 0; i < text.GetLength(); ++i) {
        ASSERT_EQ(text.FindLine(i), lineCount);
        if (text.GetChar(i) == u'\n' || i + 1 == text.GetLength()) {
            ASSERT_EQ(text.GetLine(lineCount).start, start);
            ASSERT_EQ(text.GetLine(lineCount).length, i + 1 - start);
            start = i + 1;
            ++lineCount;
        }
    }
    ASSERT_EQ(text.GetLineCount(), lineCount);
}

// glibc counts blocks it maps directly in hblkhd and not in uordblks, so both are needed to see
// large buffers too.
std::size_t BytesOnHeap()
{
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

// The texts of unloaded pages stay as empty shells, so an empty text may hold little beyond itself.
TEST(RecognizedText, AnEmptyTextHoldsNoRoomForCharacters)
{
    constexpr int TextCount = 1000;
    constexpr std::size_t MaxTextBytes = sizeof(CRecognizedText) + 64;
    const std::pair<const char*, std::function<void(CRecognizedText&)>> cases[] = {
        {"new", [](CRecognizedText&) {}},
        {"cleared",
         [](CRecognizedText& text) {
             Insert(text, 0, u'a');
             Insert(text, 1, u'\n');
             Insert(text, 2, u'b');
             // Resetting the length alone would not pass: the buffers filled by the three
             // insertions have to be given back.
             text.Clear();
         }},
    };
    for (const auto& [name, empty] : cases) {
        std::vector<Tsl::CPtr<CRecognizedText>> texts;
        // Reserved before the first measurement, so that the growth of this vector is not charged
        // to the texts.
        texts.reserve(TextCount);
        const std::size_t before = BytesOnHeap();
        for (int i = 0; i < TextCount; ++i) {
            empty(*texts.emplace_back(Tsl::MakeObject<CRecognizedText>()));
        }
        // The texts are still alive in the vector here, so the difference is what they hold,
        // objects included.
        const std::size_t bytes = (BytesOnHeap() - before) / TextCount;
        EXPECT_LE(bytes, MaxTextBytes) << name;
        RecordProperty(name, std::to_string(bytes));
    }
}

TEST(RecognizedText, KeepsParametersAndLinesThroughRandomEdits)
{
    std::mt19937 random(1);
    CRecognizedText text;
    std::u16string chars;
    // tags[i] is the step that last inserted or replaced character i.
    std::vector<int> tags;
    CRecognizedCharParams params;
    for (int step = 0; step < 4000 && !HasFailure(); ++step) {
        SCOPED_TRACE(step);
        // The step number marks the parameters, so any that end up on the wrong character show.
        params.baseline = step;
        params.lineIndex = step % 2;
        // May equal the length, where only an insertion is possible. Before the end, a text of 10
        // characters gets an insertion in 5 of 16 cases, and one of 15 or more gets none.
        const int index = random() % (chars.size() + 1);
        // Deleting grows more likely with the length, so the text stays short and is sometimes empty.
        if (index == text.GetLength() || random() % 16 > chars.size()) {
            const char16_t code = u"ab\n"[random() % 3];
            Insert(text, index, code, params);
            chars.insert(index, 1, code);
            tags.insert(tags.begin() + index, step);
        } else if (chars[index] == u'a') {
            // Only u'a' is replaced, and by u'c', which later edits can only delete.
            text.ReplaceChar(index, u'c', params);
            chars[index] = u'c';
            tags[index] = step;
        } else {
            text.DeleteChar(index);
            chars.erase(index, 1);
            tags.erase(tags.begin() + index);
        }

        ASSERT_EQ(text.GetChars(), chars);
        for (int i = 0; i < text.GetLength(); ++i) {
            ASSERT_EQ(text.GetParams(i).baseline, tags[i]);
            ASSERT_EQ(text.GetParams(i).lineIndex, tags[i] % 2);
        }
        ExpectLinesToFollowBreaks(text);
    }
}

TEST(RecognizedText, ALineKeepsItsGeometryWhenOthersArePutBeforeIt)
{
    const CRect given{0, 100, 50, 130};
    CRecognizedText text;
    text.AppendChar(u'a', At({10, 110, 20, 120}));
    text.AppendLineBreak({});
    // The line now has a given rectangle, larger than the {10, 110, 20, 120} of its one placed
    // character.
    text.SetLineGeometry(0, given, true);

    // The tab reaches left to -40, yet the line must keep its given left edge of 0.
    text.InsertChar(0, u'\t', At({-40, 110, 10, 120}));
    text.InsertLineBreak(0, {});
    text.InsertChar(0, u'b', At({10, 10, 20, 20}));
    text.InsertChar(1, u'c', At({20, 5, 30, 20}));

    EXPECT_EQ(text.GetChars(), u"bc\n\ta\n");
    EXPECT_THAT(LineRects(text), ElementsAre(CRect{10, 5, 30, 20}, given));
    EXPECT_TRUE(text.GetLine(1).hasGlyphRects);

    // Splitting bc leaves each half with the rectangle of its own character.
    text.InsertLineBreak(1, {});
    EXPECT_THAT(LineRects(text), ElementsAre(CRect{10, 10, 20, 20}, CRect{20, 5, 30, 20}, given));
    // Index 3 is the break after c in "b\nc\n\ta\n". The joined line must span both parts: {20, 5,
    // 30, 20} and {0, 100, 50, 130} give {0, 5, 50, 130}.
    text.DeleteChar(3);
    EXPECT_THAT(LineRects(text), ElementsAre(CRect{10, 10, 20, 20}, CRect{0, 5, 50, 130}));
}

TEST(RecognizedText, EveryFieldReadsBackAndLeavesTheNeighboursAlone)
{
    // The numbers differ from field to field, so fields that are swapped or overwrite each other
    // show up in the comparison.
    const CRecognizedCharParams full{.flags = TextLayout::RecognizedCharFlag::Bold,
                                     .shapedChar = u'a',
                                     .language = 1,
                                     .languageName = u"Portuguese",
                                     .rect = {2, 3, 4, 5},
                                     .baseline = 6,
                                     .color = {7, 8, 9},
                                     .backgroundColor = {10, 11, 12},
                                     .fontSize = 13,
                                     .tab = {.stopPosition = 14},
                                     .font = {.inkArea = 15},
                                     .fontStyleIndex = 16,
                                     .pdfStyleIndex = 17,
                                     .lineIndex = 18,
                                     .wordIndex = 19,
                                     .charIndex = 20,
                                     .lineId = 21,
                                     .charVariantIndex = 22,
                                     .charVariants = Tsl::MakeObject<CTextCharacterVariants>(),
                                     .wordVariants = Tsl::MakeObject<CWordRecognitionVariants>(),
                                     .pdfRun = Tsl::MakeObject<DocumentProcessing::CPdfTextRun>()};
    CRecognizedText text;
    for (int i = 0; i < 3; ++i) {
        text.AppendChar(u'a', full);
    }

    text.SetParams(1, {});

    EXPECT_EQ(text.GetParams(0), full);
    EXPECT_EQ(text.GetParams(1), CRecognizedCharParams());
    EXPECT_EQ(text.GetParams(2), full);
}

TEST(RecognizedText, ABadEditIsAnInternalErrorAndChangesNothing)
{
    CRecognizedText text;
    text.AppendChar(u'a', {});
    text.AppendLineBreak({});

    // The text has length 2, so 2 is the last valid index for an insertion and 1 the last for the
    // calls on an existing character.
    EXPECT_THROW(text.InsertChar(3, u'b', {}), Tsl::CInternalError);
    // The index is valid here; it is the code that is refused.
    EXPECT_THROW(text.InsertChar(2, u'\n', {}), Tsl::CInternalError);
    EXPECT_THROW(text.InsertLineBreak(-1, {}), Tsl::CInternalError);
    // Character 1 is the line break, which cannot be replaced.
    EXPECT_THROW(text.ReplaceChar(1, u'b', {}), Tsl::CInternalError);
    EXPECT_THROW(text.ReplaceChar(2, u'b', {}), Tsl::CInternalError);
    EXPECT_THROW(text.DeleteChar(2), Tsl::CInternalError);
    EXPECT_THROW(text.SetParams(2, {}), Tsl::CInternalError);
    EXPECT_THROW(text.GetParams(-1), Tsl::CInternalError);
    EXPECT_THROW(text.SetLineGeometry(1, {}, false), Tsl::CInternalError);

    EXPECT_EQ(text.GetChars(), u"a\n");
    ExpectLinesToFollowBreaks(text);
}

} // namespace
} // namespace Host
