/*
 * Sets up text blocks with English recognition parameters and their recognized lines, and adds
 * insets that carry lines of their own.
 */
#include "host/objects/blocks/TextBlock.h"

#include "glotta/Languages.h"
#include "host/objects/image/Region.h"
#include "host/objects/recognition/RecognizerOutput.h"

namespace Host {

CTextBlock::CTextBlock(const Tsl::CRect& rect, RecognizedLines lines) : CBlock(rect), result{std::move(lines)}
{
    // Made once, at the first construction, and shared by all text blocks; a block gets other
    // parameters by replacing its pointer.
    static const Tsl::CPtr<const DocumentProcessing::CRecognitionParams> englishPrint =
        MakeRecognitionParams({Glotta::Languages::English});
    properties.recognitionParams = englishPrint;
}

void CTextBlock::SetProperties(const DocumentProcessing::CTextBlockProperties& value)
{
    TSL_ASSERT(value.recognitionParams != nullptr);
    properties = value;
}

void CTextBlock::AddInset(const Tsl::CRect& rect, RecognizedLines lines)
{
    insets.Add({Tsl::MakeObject<CRegion>(rect), {std::move(lines)}});
}

} // namespace Host
