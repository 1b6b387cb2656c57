/*
 * Publishes a set of task options for as long as a scope object lives. The scope registers a host
 * class under a name and puts the options in a static pointer, from which each host created by
 * that name hands them out.
 */
#include "host/objects/services/TaskOptionsScope.h"

namespace Host {

namespace {

class CTaskOptions final : public Rk::ITaskOptions {
public:
    explicit CTaskOptions(CTaskOptionsScope::Options values) : options(std::move(values)) {}

    Tsl::CUnicodeString GetOption(std::u16string_view name) const override
    {
        const auto option = options.find(name);
        // An unknown name and an option with an empty value give the same result.
        return option != options.end() ? option->second : std::u16string();
    }

private:
    CTaskOptionsScope::Options options;
};

// An object that is created by name gets no arguments, so this is how it finds the options.
Tsl::CPtr<Rk::ITaskOptions>& CurrentOptions()
{
    static Tsl::CPtr<Rk::ITaskOptions> options;
    return options;
}

class CTaskOptionsHost final : public Rk::ITaskOptionsHost {
public:
    Tsl::CPtr<Rk::ITaskOptions> GetTaskOptions() const override { return CurrentOptions(); }
};

} // namespace

CTaskOptionsScope::CTaskOptionsScope(Options options, std::u16string_view className)
    : registration(Tsl::MakeOwner<Tsl::CClassRegistrar<CTaskOptionsHost>>(className))
{
    CurrentOptions() = Tsl::MakeObject<CTaskOptions>(std::move(options));
}

CTaskOptionsScope::~CTaskOptionsScope()
{
    // The destructor's body runs before the members go, so the options are withdrawn first and the
    // class registration after them.
    CurrentOptions().Reset();
}

} // namespace Host
