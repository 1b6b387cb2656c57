#pragma once

#include "host/objects/SharedValue.h"
#include "hostapi/textlayout/RecognizedCharParams.h"

#include <deque>
#include <memory>
#include <optional>

namespace Host {

/// The parameters of a recognised character in half their room. It keeps the fields that change from letter to letter
/// or from word to word, and shares the rest, which seldom changes within a line, with its neighbours.
class CPackedCharParams {
public:
    /// The fields that change from letter to letter or from word to word. Blank, they hold the defaults of the
    /// parameters.
    struct COwnFields {
        Tsl::CPtr<const TextLayout::IWordRecognitionVariants> wordVariants;
        Tsl::CRect rect;
        TextLayout::CRecognizedFontRecord font;
        TextLayout::RecognizedCharFlags flags;
        Image::CColor color;
        int baseline = 0;
        int fontSize = 0;
        char16_t shapedChar = 0;
        std::int16_t wordIndex = -1;
        std::int16_t charIndex = -1;

        void CopyFrom(const TextLayout::CRecognizedCharParams& params);
        void CopyTo(TextLayout::CRecognizedCharParams& params) const;
    };

    /// Whether the two agree in all the fields that are not own.
    static bool HaveSameRest(const TextLayout::CRecognizedCharParams& one,
                             const TextLayout::CRecognizedCharParams& other);

    /// Shares what it can with the neighbour, which may be null.
    void Pack(const TextLayout::CRecognizedCharParams& params, const CPackedCharParams* neighbour);
    TextLayout::CRecognizedCharParams Unpack() const;
    /// The same, made in the optional's own room, which need not be empty.
    void UnpackInto(std::optional<TextLayout::CRecognizedCharParams>& params) const;

    const Tsl::CRect& Rect() const { return own.rect; }

    /// The parts apart, for the page archive, which stores them so.
    const COwnFields& Own() const { return own; }
    COwnFields& Own() { return own; }
    /// Its own fields are blank.
    const TextLayout::CRecognizedCharParams& Rest() const { return *rest; }
    bool HasSameRestAs(const CPackedCharParams& other) const
    {
        return rest.IsSharedWith(other.rest) || HaveSameRest(*rest, *other.rest);
    }
    void ShareRestWith(const CPackedCharParams& other) { rest = other.rest; }
    /// The own fields of the value must be blank.
    void SetRest(TextLayout::CRecognizedCharParams value) { rest = CSharedValue(std::move(value)); }

private:
    COwnFields own;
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
