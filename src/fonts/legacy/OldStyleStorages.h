#pragma once

#include "tessil/Object.h"

#include <string_view>

namespace Lumora {

// Documents saved by earlier versions hold these three objects. They stay registered so that such documents still
// load: loading reads past the content and keeps nothing, and storing writes an empty content.

class COldPdfFontStylesStorage final : public Tsl::IObject {
public:
    static constexpr std::u16string_view ClassName = u"Lumora.CPdfFontStylesStorage";

    void Serialize(Tsl::CArchive& archive) override;
};

class COldSerializedFontStylesCollection final : public Tsl::IObject {
public:
    static constexpr std::u16string_view ClassName = u"Lumora.TextStyles";

    void Serialize(Tsl::CArchive& archive) override;
};

class COldLumoraInBlockStyles final : public Tsl::IObject {
public:
    static constexpr std::u16string_view ClassName = u"Lumora.InBlockStyles";

    void Serialize(Tsl::CArchive& archive) override;
};

} // namespace Lumora
