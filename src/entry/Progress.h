#pragma once

namespace DocumentProcessing {
class IProgressCallback;
}

namespace Lumora {

class CLumoraProgressMonitor;

/// The share of a call's progress, in percent, that one step reports against. It must not outlive its monitor.
class CLumoraProgressRange {
public:
    CLumoraProgressRange(CLumoraProgressMonitor& monitor, int start, int end)
        : monitor(&monitor), start(start), end(end)
    {
    }

    CLumoraProgressMonitor& Monitor() const { return *monitor; }
    int Start() const { return start; }
    int End() const { return end; }

    /// Cuts the given fraction of what is left off the front of this range and returns it.
    CLumoraProgressRange TakeSubRange(int numerator, int denominator);
    /// Reports that this much of the range, 0 to 100, is done. False when the host has asked for the work to stop.
    bool SetProgress(int percent) const;

private:
    CLumoraProgressMonitor* monitor;
    int start;
    int end;
};

/// Passes the progress of one call to the host, never going back, and remembers a request to stop.
class CLumoraProgressMonitor {
public:
    static constexpr int Complete = 100;

    /// The callback may be null.
    explicit CLumoraProgressMonitor(DocumentProcessing::IProgressCallback* callback) : callback(callback) {}
    CLumoraProgressMonitor(const CLumoraProgressMonitor&) = delete;
    CLumoraProgressMonitor& operator=(const CLumoraProgressMonitor&) = delete;

    CLumoraProgressRange WholeRange() { return {*this, 0, Complete}; }
    int Position() const { return position; }
    /// Null when the host gave none.
    DocumentProcessing::IProgressCallback* GetCallback() const { return callback; }
    bool IsStopped() const { return isStopped; }

private:
    friend class CLumoraProgressRange;

    DocumentProcessing::IProgressCallback* callback;
    int position = 0;
    bool isStopped = false;

    bool AdvanceTo(int newPosition);
};

} // namespace Lumora
