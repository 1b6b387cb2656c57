#pragma once

#include "host/objects/SharedValue.h"
#include "hostapi/textlayout/RecognizedCharParams.h"

#include <deque>
#include <memory>

namespace Host {

/// The parameters of a recognised character in half their room. It keeps the fields that change from letter to letter
/// or from word to word, and shares the rest, which seldom changes within a line, with its neighbours.
class CPackedCharParams {
public:
    /// Shares what it can with the neighbour, which may be null.
    void Pack(TextLayout::CRecognizedCharParams params, const CPackedCharParams* neighbour);
    TextLayout::CRecognizedCharParams Unpack() const;

    const Tsl::CRect& Rect() const { return own.rect; }

private:
    struct COwnFields {
        Tsl::CPtr<const TextLayout::IWordRecognitionVariants> wordVariants;
        Tsl::CRect rect;
        TextLayout::CRecognizedFontRecord font;
        TextLayout::RecognizedCharFlags flags;
        Image::CColor color;
        int baseline = 0;
        int fontSize = 0;
        char16_t shapedChar = 0;
        std::int16_t wordIndex = 0;
        std::int16_t charIndex = 0;

        void SwapWith(TextLayout::CRecognizedCharParams& params);
    };

    COwnFields own;
    /// Its counterparts of the own fields are blank.
    CSharedValue<TextLayout::CRecognizedCharParams> rest;
};

/// The parameters of a text's characters, in order. They are large, and a deque grows without copying them or keeping
/// spare room; but even an empty deque sets room aside, and most texts of a long document's unloaded pages are empty
/// shells, so the list holds no deque while it is empty. Indexes are the caller's to check.
class CPackedCharParamsList {
public:
    CPackedCharParamsList() = default;
    CPackedCharParamsList(const CPackedCharParamsList& other);
    CPackedCharParamsList& operator=(const CPackedCharParamsList& other);
    CPackedCharParamsList(CPackedCharParamsList&&) noexcept = default;
    CPackedCharParamsList& operator=(CPackedCharParamsList&&) noexcept = default;
    ~CPackedCharParamsList() = default;

    int Size() const { return items == nullptr ? 0 : static_cast<int>(items->size()); }
    CPackedCharParams& operator[](int index) { return (*items)[index]; }
    const CPackedCharParams& operator[](int index) const { return (*items)[index]; }

    /// A blank entry at the index, which may be the size.
    CPackedCharParams& InsertAt(int index);
    CPackedCharParams& Append() { return InsertAt(Size()); }
    /// The last entry to go takes the room with it.
    void DeleteAt(int index);
    void DeleteAll() noexcept { items.reset(); }

private:
    std::unique_ptr<std::deque<CPackedCharParams>> items;
};

} // namespace Host
