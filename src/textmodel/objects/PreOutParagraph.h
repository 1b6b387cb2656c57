/*
 * Describes a run of consecutive lines of a text by a first index and a count, together with
 * layout attributes such as alignment, indents and a drop cap record. The lines themselves stay in
 * the text, so the text has to adjust these two numbers when it inserts a line or splits a
 * paragraph. MoveBy and SetLineCount serve that purpose, and neither looks at the lines or at the
 * other paragraphs.
 */
#pragma once

#include "textmodel/IPreOutParagraph.h"

namespace Lumora {

class CPreOutText;

/// Only a text makes paragraphs and moves them, since it answers for their covering its lines.
class CPreOutParagraph final : public IPreOutParagraph {
public:
    CPreOutParagraph(CPreOutText& text, int firstLine, int lineCount);
    /// The attributes and the flags come from the model.
    CPreOutParagraph(CPreOutText& text, const IPreOutParagraph& model, int firstLine, int lineCount);

    // The count stays as it is. When an empty line goes in, the text calls this with 1 on the
    // later paragraphs, or they would name the wrong lines.
    void MoveBy(int lineOffset) { firstLine += lineOffset; }
    // The first line stays put, so this moves the end, and the paragraphs behind must be moved or
    // inserted to match.
    void SetLineCount(int count) { lineCount = count; }

    int GetLineCount() const override { return lineCount; }
    int GetFirstLineIndex() const override { return firstLine; }
    int GetLastLineIndex() const override { return firstLine + lineCount - 1; }
    void ReplaceLine(int index, Tsl::CPtr<IPreOutLine> line) override;

    Tsl::CRect ImageRect() const override;
    Tsl::CRect TextRect() const override;
    bool IsBesideLeftObstacle() const override;
    bool IsBesideLeftCutOut() const override;

    PreOutAlignment GetAlignment() const override { return attributes.alignment; }
    void SetAlignment(PreOutAlignment alignment) override { attributes.alignment = alignment; }
    int GetLeftIndent() const override { return attributes.leftIndent; }
    void SetLeftIndent(int indent) override { attributes.leftIndent = indent; }
    int GetRightIndent() const override { return attributes.rightIndent; }
    void SetRightIndent(int indent) override { attributes.rightIndent = indent; }
    int GetFirstLineIndent() const override { return attributes.firstLineIndent; }
    void SetFirstLineIndent(int indent) override { attributes.firstLineIndent = indent; }
    int GetEmptyParagraphsAfter() const override { return attributes.emptyParagraphsAfter; }
    void SetEmptyParagraphsAfter(int count) override { attributes.emptyParagraphsAfter = count; }
    const CDropCapRecord& GetDropCapRecord() const override { return attributes.dropCap; }
    void SetDropCapRecord(const CDropCapRecord& record) override { attributes.dropCap = record; }

    bool IsRightToLeft() const override { return attributes.isRightToLeft; }
    void SetRightToLeft(bool isRightToLeft) override;
    bool IsDenseScript() const override { return attributes.isDenseScript; }
    void SetDenseScript(bool isDense) override { attributes.isDenseScript = isDense; }

private:
    // What a paragraph can take over from a model. The owner and the line range are kept apart,
    // since they differ for the new paragraph.
    struct CAttributes {
        PreOutAlignment alignment = PreOutAlignment::Undecided;
        int leftIndent = 0;
        int rightIndent = 0;
        int firstLineIndent = 0;
        int emptyParagraphsAfter = 0;
        CDropCapRecord dropCap;
        bool isRightToLeft = false;
        bool isDenseScript = false;
    };

    // A reference cannot be rebound, so when one text is appended to another, new paragraphs are
    // made for the lines.
    CPreOutText& text;
    int firstLine;
    int lineCount;
    CAttributes attributes;

    int CountLinesWith(LineFlags anyOf) const;
    bool HidesLeftEdge(LineFlags otherObstacles) const;

    IPreOutText& Owner() const override;
    CElementRange<IPreOutLine> LineRange() const override;
};

} // namespace Lumora
