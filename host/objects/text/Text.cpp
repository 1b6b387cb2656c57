#include "host/objects/text/Text.h"

#include "host/objects/recognition/RecognizedText.h"
#include "host/objects/text/Paragraph.h"
#include "tessil/Errors.h"

namespace Host {

using namespace TextLayout;

CText::CText(const DocumentProcessing::CBlockId& id)
    : CPageElement(id), recognizedText(Tsl::MakeObject<CRecognizedText>(id))
{
    recognizedText->AddLinkedText(*this);
    CText::AddParagraph().InsertParagraphMark(0, CCharParams());
}

CText::~CText()
{
    // A text that a damaged archive left half made may have none.
    if (recognizedText != nullptr) {
        recognizedText->RemoveLinkedText(*this);
    }
    CText::Clear();
}

IRecognizedText& CText::GetRecognizedText() const
{
    return GetHostRecognizedText();
}

CRecognizedText& CText::GetHostRecognizedText() const
{
    // Only the element of an unloaded page, which holds nothing until the page comes back, has none.
    TSL_ASSERT(recognizedText != nullptr);
    // A text whose recognised text was given to it from outside, as a loaded page's are, joins it here.
    recognizedText->AddLinkedText(const_cast<CText&>(*this));
    return *recognizedText;
}

IParagraph& CText::GetParagraph(int index) const
{
    return *paragraphs[index];
}

IParagraph& CText::AddParagraph()
{
    return Adopt(Tsl::MakeObject<CParagraph>(), paragraphs.Size());
}

void CText::Clear()
{
    // Someone may still hold a reference to a paragraph.
    for (const auto& paragraph : paragraphs) {
        paragraph.Get()->SetOwner(nullptr);
    }
    paragraphs.FreeBuffer();
    ++revision;
}

int CText::FindBookmark(std::u16string_view name) const
{
    for (int i = 0; i < paragraphs.Size(); ++i) {
        if (paragraphs[i]->HasBookmark(name)) {
            return i;
        }
    }
    return Tsl::NotFound;
}

void CText::MoveParagraphsTo(int firstParagraph, CText& target)
{
    TSL_ASSERT(&target != this && paragraphs.IsValidIndex(firstParagraph));
    target.recognizedText->RemoveLinkedText(target);
    target.recognizedText = recognizedText;
    recognizedText->AddLinkedText(target);
    target.role = role;
    target.Clear();

    const int count = paragraphs.Size() - firstParagraph;
    for (const auto& paragraph : paragraphs.Span(firstParagraph, count)) {
        target.Adopt(paragraph, target.paragraphs.Size());
    }
    paragraphs.DeleteAt(firstParagraph, count);
    ++revision;
}

void CText::FollowRecognizedEdit(int index, int change)
{
    for (const auto& paragraph : paragraphs) {
        paragraph->FollowRecognizedEdit(index, change);
    }
}

CParagraph& CText::InsertAfter(const CParagraph& paragraph)
{
    return Adopt(Tsl::MakeObject<CParagraph>(), IndexOf(paragraph) + 1);
}

Tsl::CPtr<CParagraph> CText::DetachNext(const CParagraph& paragraph)
{
    const int index = IndexOf(paragraph) + 1;
    if (index == paragraphs.Size()) {
        return nullptr;
    }
    Tsl::CPtr<CParagraph> next = paragraphs[index];
    paragraphs.DeleteAt(index);
    ++revision;
    next->SetOwner(nullptr);
    return next;
}

CParagraph& CText::Adopt(const Tsl::CPtr<CParagraph>& paragraph, int index)
{
    paragraphs.InsertAt(paragraph, index);
    ++revision;
    paragraph->SetOwner(this);
    return *paragraph;
}

int CText::IndexOf(const CParagraph& paragraph) const
{
    // Most splits are at the end, while the text is being written.
    for (int i = paragraphs.Size() - 1; i >= 0; --i) {
        if (paragraphs[i] == &paragraph) {
            return i;
        }
    }
    TSL_FAIL();
}

} // namespace Host
