/*
 * Declares a word as a range of letters in a line, with a set of attributes that can be copied
 * from one word to another. The range and the line identify the word and are not copied; kind,
 * geometry, font measures, tab data and the object record are. The attributes are stored values,
 * so later changes to the letters do not show in them until CalcRects or a setter is called. The
 * line has to keep the range right through MoveBy and SetLetterCount.
 */
#pragma once

#include "textmodel/IPreOutWord.h"

namespace Lumora {

// A declaration is enough here, since the header holds no more than a reference to the line.
class CPreOutLine;

/// Only a line makes words and moves them, since it answers for their covering its letters.
class CPreOutWord final : public IPreOutWord {
public:
    /// The kind, the geometry and the extent of a tab follow from the letters, which are in the line already.
    CPreOutWord(CPreOutLine& line, const CCoordsConverter& imageToText, int firstLetter, int letterCount);
    /// All of that, and every other attribute, comes from the model.
    CPreOutWord(CPreOutLine& line, const IPreOutWord& model, int firstLetter, int letterCount);

    // Shifts the window without touching the attributes, which suits a change in the letters
    // before the word.
    void MoveBy(int letterOffset) { firstLetter += letterOffset; }
    // Must be at least 1, because the first and the last letter are read without a further test.
    void SetLetterCount(int count);

    void CopyFrom(const IPreOutWord& other) override;

    WordKind GetKind() const override { return attributes.kind; }
    // Changes the stored kind alone. The letters are not checked against it, and a word turned
    // into a tab gets no extent from this.
    void SetKind(WordKind kind) override { attributes.kind = kind; }
    bool IsInsetWord() const override;

    int GetLetterCount() const override { return letterCount; }
    int GetFirstLetterIndex() const override { return firstLetter; }
    // Exclusive: a word of 3 letters that starts at 4 ends at 7, where the next word can begin.
    int GetEndLetterIndex() const override { return firstLetter + letterCount; }

    Tsl::CUnicodeString GetString() const override;
    bool HasCharInSetInRange(int from, int to, const Tsl::CUnicodeSet& set) const override;
    void SetLettersLanguageName(std::u16string_view name) override;
    void SetLettersBold(bool isBold) override;

    const Tsl::CRect& ImageRect() const override { return attributes.imageRect; }
    const Tsl::CRect& TextRect() const override { return attributes.textRect; }
    void CalcRects(const CCoordsConverter& imageToText) override;
    int GetBaseline() const override { return attributes.baseline; }
    void SetBaseline(int baseline) override { attributes.baseline = baseline; }
    int GetXHeight() const override { return attributes.xHeight; }
    // The height and the font size are not derived from the letters; they keep their unset values
    // until given here or copied from a model.
    void SetXHeight(int xHeight) override { attributes.xHeight = xHeight; }
    int GetFontSize() const override { return attributes.fontSize; }
    void SetFontSize(int size) override { attributes.fontSize = size; }

    int GetTabStart() const override;
    int GetTabEnd() const override;
    void SetTabExtent(int start, int end) override;
    TextLayout::TabAlignment GetTabAlignment() const override;
    void SetTabAlignment(TextLayout::TabAlignment alignment) override;
    TextLayout::TabLeader GetLeaderKind() const override { return attributes.leader; }
    void SetLeaderKind(TextLayout::TabLeader leader) override { attributes.leader = leader; }
    int GetLeaderCount() const override { return attributes.leaderCount; }
    void SetLeaderCount(int count) override { attributes.leaderCount = count; }

    bool HasObjectRecord() const override { return attributes.object.has_value(); }
    CWordObjectInfo& GetObjectRecord() override;
    const CWordObjectInfo& GetObjectRecord() const override;
    // Passing nullopt removes the record, after which GetObjectRecord may not be called.
    void SetObjectRecord(const std::optional<CWordObjectInfo>& record) override { attributes.object = record; }

private:
    /// With the flags, all that one word can take from another.
    struct CAttributes {
        WordKind kind = WordKind::Ordinary;
        TextLayout::TabAlignment tabAlignment = TextLayout::TabAlignment::Start;
        TextLayout::TabLeader leader = TextLayout::TabLeader::None;
        Tsl::CRect imageRect;
        Tsl::CRect textRect;
        int baseline = NoBaseline;
        int xHeight = NoXHeight;
        int fontSize = NoFontSize;
        // Meaningful for tabs alone; the accessors assert that. The start is greater than the end
        // in right-to-left text.
        int tabStart = 0;
        int tabEnd = 0;
        int leaderCount = 0;
        std::optional<CWordObjectInfo> object;
    };

    CPreOutLine& line;
    // An index into the letters of the line, not into the host text.
    int firstLetter;
    int letterCount = 0;
    CAttributes attributes;

    void InitTabExtent();

    IPreOutLine& Owner() const override;
    CElementRange<IPreOutLetter> LetterRange() const override;
};

/// The characters of the letters.
Tsl::CUnicodeString ToString(CElementRange<const IPreOutLetter> letters);

} // namespace Lumora
