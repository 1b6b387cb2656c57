/*
 * Recasts a word of one letter as a check box object.
 */
#include "textmodel/CheckBox.h"

#include "textmodel/IPreOutWord.h"

namespace Lumora {

void TurnIntoCheckBox(IPreOutWord& word)
{
    TSL_ASSERT(word.GetLetterCount() == 1);
    IPreOutLetter& letter = word.GetFirstLetter();
    word.SetKind(WordKind::Object);
    letter.SetChar(ObjectReplacementChar, ObjectReplacementChar);
    // This is the height on the image; in a quarter-turned text it is the upright box's width.
    word.SetObjectRecord(CWordObjectInfo{.kind = WordObjectKind::CheckBox, .height = letter.ImageRect().Height()});
}

} // namespace Lumora
