#pragma once

#include <string_view>

namespace DocumentProcessing {

/// Hears how far an operation has come. The host lends it for one call.
class IProgressCallback {
public:
    virtual ~IProgressCallback() = default;

    /// The position runs from 0 to 100 and never falls. False asks for the work to stop.
    virtual bool OnProgress(int position) = 0;
    /// Something in the input that the host may want to know about, by a code and a text; a host that does not
    /// care need not listen.
    virtual void OnWarning(int code, std::u16string_view text)
    {
        static_cast<void>(code);
        static_cast<void>(text);
    }
};

} // namespace DocumentProcessing
