/*
 * Applies random edits to the paragraphs of a store and to a naive model, and compares the two
 * after each step. In the model each character carries its own hyperlink, mark and bookmarks, so
 * no edit there has to adjust ranges or indices, and the real paragraphs must show the same
 * through their getters. Each paragraph ends in a paragraph mark: insertions go in front of it and
 * deletions leave it out. An insertion changes the model first, because that also fills the
 * parameters passed to the real paragraph.
 */
#include "host/objects/elements/ElementStore.h"
#include "host/objects/text/CharParams.h"
#include "host/objects/text/Hyperlink.h"
#include "hostapi/textlayout/Paragraph.h"
#include "hostapi/textlayout/RecognizedText.h"
#include "hostapi/textlayout/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <vector>

using namespace TextLayout;
using DocumentProcessing::CBlockId;

namespace {

constexpr int RecognizedCharCount = 50;

// A character of the naive model, which keeps everything on the characters themselves.
struct CModelChar {
    char16_t code = 0;
    Glotta::LanguageId language = 0;
    bool isUncertain = false;
    int recognizedIndex = NoRecognizedIndex;
    // The position of the tab stop the character goes to; empty if there is none, as for
    // characters that are not tabs.
    std::optional<int> stopPosition;
    std::optional<int> checkBoxSize;
    // Compared by address and never dereferenced, so the model need not own it.
    const IHyperlink* hyperlink = nullptr;
    TextMarkKind mark = TextMarkKind::None;
    std::set<Tsl::CUnicodeString> bookmarks;

    bool operator==(const CModelChar&) const = default;
};
using CModelParagraph = std::vector<CModelChar>;

// The id finds the matching text in the store; the paragraphs are in the same order in both.
struct CModelText {
    CBlockId id;
    std::vector<CModelParagraph> paragraphs;
};

std::optional<int> ReadStopPosition(const IParagraph& paragraph, int position)
{
    const int stop = paragraph.FindTabStop(paragraph.GetTabOffset(position));
    return stop == Tsl::NotFound ? std::nullopt : std::optional(paragraph.GetTabStops()[stop].position);
}

CModelChar ReadChar(const IParagraph& paragraph, int position)
{
    CModelChar result;
    result.code = paragraph.GetChars()[position];
    Host::CCharParams params;
    paragraph.GetCharParams(position, params);
    result.language = params.GetLanguage();
    result.isUncertain = params.GetFlags().Has(CharFlag::Uncertain);
    if (const auto recognized = paragraph.GetRecognizedParams(position)) {
        // The editor gives recognized character i the left edge i, so the rectangle tells which
        // one the index led to.
        result.recognizedIndex = recognized->rect.left;
    }
    result.stopPosition = ReadStopPosition(paragraph, position);
    if (const CEmbeddedObject* object = paragraph.GetObject(position)) {
        // Throws if the object is of another type; the editor inserts nothing but check boxes.
        result.checkBoxSize = std::get<CCheckBoxObject>(*object).size;
    }
    result.hyperlink = paragraph.GetHyperlink(position);
    result.mark = paragraph.GetTextMark(position).kind;
    // A bookmark with an empty range contains no position and so is not seen here; VerifyParagraph
    // checks its range separately.
    for (int i = 0; i < paragraph.GetBookmarkCount(); ++i) {
        if (paragraph.GetBookmark(i).range.Contains(position)) {
            result.bookmarks.insert(paragraph.GetBookmark(i).name);
        }
    }
    return result;
}

// Makes the same random edits to the texts of a store and to the model.
class CRandomEditor {
public:
    explicit CRandomEditor(unsigned seed) : random(seed)
    {
        // The model starts with one paragraph holding just its mark, which is what a newly created
        // text of the store has to look like.
        texts.push_back({NewId(), {{CModelChar{.code = ParagraphMarkChar}}}});
        IRecognizedText& recognized = store.GetOrCreateText(texts[0].id).GetRecognizedText();
        for (int i = 0; i < RecognizedCharCount; ++i) {
            CRecognizedCharParams params;
            params.rect = {i, 0, i + 1, 1};
            recognized.AppendChar(u'r', params);
        }
    }

    void Edit()
    {
        // Repeated entries act as weights: of 18, four insert a character and three join, which
        // counters the paragraphs added by InsertMark and Split.
        static constexpr void (CRandomEditor::*Edits[])() = {
            &CRandomEditor::InsertChar,   &CRandomEditor::InsertChar,  &CRandomEditor::InsertChar,
            &CRandomEditor::InsertChar,   &CRandomEditor::InsertTab,   &CRandomEditor::InsertObject,
            &CRandomEditor::InsertMark,   &CRandomEditor::Delete,      &CRandomEditor::Replace,
            &CRandomEditor::Split,        &CRandomEditor::Join,        &CRandomEditor::Join,
            &CRandomEditor::Join,         &CRandomEditor::Move,        &CRandomEditor::ApplyFlag,
            &CRandomEditor::SetHyperlink, &CRandomEditor::SetTextMark, &CRandomEditor::AddBookmark};
        // The text must be chosen first, since Paragraphs() depends on it.
        textIndex = Below(texts.size());
        paragraphIndex = Below(Paragraphs().size());
        (this->*Edits[Below(std::size(Edits))])();
    }

    // Goes through all texts and not just the edited one, so that damage done elsewhere is noticed
    // at the step that caused it.
    void Verify() const
    {
        for (const CModelText& model : texts) {
            const IText& text = *store.FindText(model.id);
            ASSERT_EQ(text.GetParagraphCount(), std::ssize(model.paragraphs));
            for (int i = 0; i < text.GetParagraphCount(); ++i) {
                VerifyParagraph(text.GetParagraph(i), model.paragraphs[i]);
            }
        }
    }

private:
    static void VerifyParagraph(const IParagraph& paragraph, const CModelParagraph& model)
    {
        ASSERT_EQ(paragraph.GetLength(), std::ssize(model));
        Tsl::CArray<CTextRange> lines;
        for (int i = 0; i < paragraph.GetLength(); ++i) {
            ASSERT_TRUE(ReadChar(paragraph, i) == model[i]) << "at " << i;
            if (model[i].code == LineSeparatorChar || model[i].code == ParagraphMarkChar) {
                // A line includes its separator and the next one starts right after it: a,
                // separator, b, mark gives the ranges 0 to 2 and 2 to 4.
                lines.Add(CTextRange::Between(lines.IsEmpty() ? 0 : lines.Last().End(), i + 1));
            }
        }
        ASSERT_EQ(paragraph.GetLineRanges(), lines);
        ASSERT_EQ(paragraph.GetLineCount(), lines.Size());
        for (int i = 0; i < paragraph.GetBookmarkCount(); ++i) {
            const CTextRange range = paragraph.GetBookmark(i).range;
            // Checked for empty bookmarks too, which could drift outside the paragraph without any
            // character showing it.
            ASSERT_TRUE(range.start >= 0 && range.length >= 0 && range.End() <= paragraph.GetLength());
        }
    }

    // The count must not be zero, because of the modulo.
    int Below(std::size_t count) { return static_cast<int>(random() % count); }
    // Unique as long as texts are only ever added, and called before the new text is in the list:
    // the first id is 1.
    CBlockId NewId() const { return {{static_cast<std::uint32_t>(texts.size() + 1)}}; }
    std::vector<CModelParagraph>& Paragraphs() { return texts[textIndex].paragraphs; }
    CModelParagraph& Model() { return Paragraphs()[paragraphIndex]; }
    IParagraph& Actual() { return store.FindText(texts[textIndex].id)->GetParagraph(paragraphIndex); }
    std::span<CModelChar> Model(CTextRange range) { return std::span(Model()).subspan(range.start, range.length); }

    CTextRange RangeWithin(std::size_t length)
    {
        // Can give an empty range, even at the very end: with length 5 and start 3, the range is 0
        // to 2 characters long.
        const int start = Below(length + 1);
        return {start, Below(length - start + 1)};
    }

    // Also leaves the new character's parameters in `params`.
    CModelChar& InsertIntoModel(int position, char16_t code)
    {
        CModelChar added{.code = code, .language = static_cast<Glotta::LanguageId>(Below(2))};
        params.SetLanguage(added.language, u"");
        // A new character takes over a hyperlink, mark or bookmark only if both neighbours have
        // it: between two characters of one link it joins the link, at the link's edge it does
        // not. At position 0 it takes over nothing. The neighbour after it exists because
        // positions lie before the paragraph mark.
        if (position > 0) {
            const CModelChar& before = Model()[position - 1];
            const CModelChar& after = Model()[position];
            added.hyperlink = before.hyperlink == after.hyperlink ? before.hyperlink : nullptr;
            added.mark = before.mark == after.mark ? before.mark : TextMarkKind::None;
            std::ranges::set_intersection(before.bookmarks, after.bookmarks,
                                          std::inserter(added.bookmarks, added.bookmarks.end()));
        }
        // The reference holds only until the paragraph's vector changes again.
        return *Model().insert(Model().begin() + position, added);
    }

    void SplitModel(int position)
    {
        // Copied before the resize drops it. The caller has already put a paragraph mark at
        // position - 1, so that both halves end in one.
        CModelParagraph tail(Model().begin() + position, Model().end());
        Model().resize(position);
        Paragraphs().insert(Paragraphs().begin() + paragraphIndex + 1, tail);
    }

    void InsertChar()
    {
        // Less than the size, so the character lands in front of the paragraph mark at the latest.
        const int position = Below(Model().size());
        CModelChar& added = InsertIntoModel(position, Below(4) == 0 ? LineSeparatorChar : u'a' + Below(26));
        added.recognizedIndex = Below(RecognizedCharCount);
        Actual().InsertChar(position, added.code, params);
        // The index is not among the inserted parameters and has to be set on its own.
        Actual().SetRecognizedIndex(position, added.recognizedIndex);
    }

    void InsertTab()
    {
        const int position = Below(Model().size());
        const int offset = Below(100);
        InsertIntoModel(position, TabChar);
        Actual().InsertTab(position, offset, params);
        // The stop lies 1 to 50 beyond the tab's offset, so an offset of 40 gives a stop from 41
        // to 90 and the new tab has one to go to.
        Actual().AddTabStop({.position = offset + 1 + Below(50)});
        // A new stop may catch the tabs that are already there; no other edit may change where they go.
        for (int i = 0; i < Actual().GetLength(); ++i) {
            Model()[i].stopPosition = ReadStopPosition(Actual(), i);
        }
    }

    void InsertObject()
    {
        const int position = Below(Model().size());
        const int size = Below(1000);
        InsertIntoModel(position, ObjectReplacementChar).checkBoxSize = size;
        Actual().InsertObject(position, CCheckBoxObject{size}, params);
    }

    void InsertMark()
    {
        if (Model().size() > 1) {
            // Stops short of the place right before the closing mark, so the second half keeps at
            // least one character besides its mark. A paragraph with nothing but its mark is left
            // alone.
            const int position = Below(Model().size() - 1);
            InsertIntoModel(position, ParagraphMarkChar);
            // One past the new mark, which thus closes the first half.
            SplitModel(position + 1);
            Actual().InsertParagraphMark(position, params);
        }
    }

    void Delete()
    {
        // Counts without the paragraph mark, which therefore survives. At most three characters go
        // at a time, so that deletions do not outweigh insertions.
        CTextRange range = RangeWithin(Model().size() - 1);
        range.length = std::min(range.length, 3);
        Model().erase(Model().begin() + range.start, Model().begin() + range.End());
        Actual().DeleteChars(range);
    }

    void Replace()
    {
        if (Model().size() > 1) {
            const int position = Below(Model().size() - 1);
            CModelChar& replaced = Model()[position];
            replaced.code = u'X';
            // Replacing a tab or an object takes away its stop or check box, while language,
            // recognized index, hyperlink, mark and bookmarks stay.
            replaced.stopPosition = replaced.checkBoxSize = std::nullopt;
            Actual().ReplaceChar(position, replaced.code);
        }
    }

    void Split()
    {
        const int lineCount = Below(3) + 1;
        // Looks for the separator that ends line number lineCount and turns it into a paragraph
        // mark. With lineCount 2, three lines become a paragraph of two and a paragraph of one;
        // with too few separators nothing happens to either side.
        for (int i = 0, breaks = 0; i < std::ssize(Model()); ++i) {
            if (Model()[i].code == LineSeparatorChar && ++breaks == lineCount) {
                Model()[i].code = ParagraphMarkChar;
                SplitModel(i + 1);
                Actual().SplitAfterLines(lineCount);
                return;
            }
        }
    }

    void Join()
    {
        const auto next = Paragraphs().begin() + paragraphIndex + 1;
        // The last paragraph has nothing to join with, and the call must say so by returning
        // false.
        ASSERT_EQ(Actual().JoinWithNext(), next != Paragraphs().end());
        if (next != Paragraphs().end()) {
            // The mark between the two paragraphs turns into a line separator, so no character is
            // lost and the length is the sum of both.
            Model().back().code = LineSeparatorChar;
            Model().insert(Model().end(), next->begin(), next->end());
            Paragraphs().erase(next);
        }
    }

    void Move()
    {
        // Leaves at least two paragraphs behind. The chosen paragraph and those after it move to a
        // new text, where their recognized indices must still lead to the same rectangles.
        if (paragraphIndex > 1) {
            CModelText moved{NewId(), {Paragraphs().begin() + paragraphIndex, Paragraphs().end()}};
            Paragraphs().resize(paragraphIndex);
            store.MoveParagraphs(texts[textIndex].id, paragraphIndex, moved.id);
            texts.push_back(moved);
        }
    }

    void ApplyFlag()
    {
        const CTextRange range = RangeWithin(Model().size());
        const bool isUncertain = Below(2) == 0;
        Host::CCharParams applied;
        applied.SetFlags(CharFlag::Uncertain, isUncertain);
        // The mask limits the change to this flag; without it the default language in the applied
        // parameters could be taken over too.
        Actual().ApplyCharParams(range, applied, {.flags = CharFlag::Uncertain});
        for (CModelChar& item : Model(range)) {
            item.isUncertain = isUncertain;
        }
    }

    void SetHyperlink()
    {
        const CTextRange range = RangeWithin(Model().size());
        // One time in four a null pointer clears the link from the range.
        const Tsl::CPtr<IHyperlink> hyperlink = Below(4) == 0 ? nullptr : Tsl::MakeObject<Host::CHyperlink>();
        Actual().SetHyperlink(range, hyperlink.Get());
        for (CModelChar& item : Model(range)) {
            item.hyperlink = hyperlink.Get();
        }
    }

    void SetTextMark()
    {
        const CTextRange range = RangeWithin(Model().size());
        const auto kind = static_cast<TextMarkKind>(Below(3));
        Actual().SetTextMark(range, kind, u"note");
        // A mark replaces the one before it, whereas bookmarks pile up on a character.
        for (CModelChar& item : Model(range)) {
            item.mark = kind;
        }
    }

    void AddBookmark()
    {
        const CTextRange range = RangeWithin(Model().size());
        // The counter makes names unique, so bookmarks over the same range stay distinct.
        const Tsl::CUnicodeString name = Tsl::IntToString(++bookmarkCount);
        Actual().AddBookmark(name, range);
        for (CModelChar& item : Model(range)) {
            item.bookmarks.insert(name);
        }
    }

    std::mt19937 random;
    Host::CElementStore store;
    // Holds the parameters of the character inserted last, as InsertIntoModel leaves them.
    Host::CCharParams params;
    std::vector<CModelText> texts;
    int textIndex = 0;
    int paragraphIndex = 0;
    int bookmarkCount = 0;
};

} // namespace

TEST(ParagraphEdits, LeaveEverythingOnItsCharacter)
{
    for (unsigned seed = 0; seed < 40; ++seed) {
        // Each seed starts with a fresh store and model, so the seed and step in a failure message
        // are enough to repeat it.
        CRandomEditor editor(seed);
        for (int step = 0; step < 250; ++step) {
            editor.Edit();
            ASSERT_NO_FATAL_FAILURE(editor.Verify()) << "seed " << seed << ", step " << step;
        }
    }
}
