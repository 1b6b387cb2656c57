#pragma once

#include "tabs/fields/EntryField.h"

namespace Lumora {

class CFormPage;

/// Puts one entry field into the recognised text, as a chain of object words: one for each rule, every further one
/// on a line of its own.
class CEntryFieldsWriter {
public:
    /// A field for which no line can be found is left out.
    static void WriteField(const CFormPage& page, CEntryField field);

private:
    const CFormPage& page;
    const CEntryField& field;

    CEntryFieldsWriter(const CFormPage& page, const CEntryField& field) : page(page), field(field) {}

    void WriteParts();
    IPreOutWord& WriteFirstPart();
    IPreOutWord& ConvertWord();
    IPreOutWord& InsertAtLineEnd();
    IPreOutWord& InsertAtLineStart();
    IPreOutWord& InsertPartLine(int partIndex, int lineIndex);
    IPreOutWord& InsertFieldObject(IPreOutLine& line, int position, int partIndex, const Tsl::CRect& rect);
    void Describe(IPreOutWord& object, int width) const;

    bool IsLineBelow() const;
    Tsl::CRect GetPartRect(int partIndex) const;
    Tsl::CRect KeepBelowBlocks(Tsl::CRect rect) const;
    void GrowPageElement(const Tsl::CRect& rect) const;
};

} // namespace Lumora
