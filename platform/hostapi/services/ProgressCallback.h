#pragma once

namespace DocumentProcessing {

/// Hears how far an operation has come. The host lends it for one call.
class IProgressCallback {
public:
    virtual ~IProgressCallback() = default;

    /// The position runs from 0 to 100 and never falls. False asks for the work to stop.
    virtual bool OnProgress(int position) = 0;
};

} // namespace DocumentProcessing
