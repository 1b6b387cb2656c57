#pragma once

namespace Host {

/// Registers the classes that the library creates by name. It may be called any number of times and from any thread;
/// making a page calls it too. Task options are not among the classes: see CTaskOptionsScope.
void RegisterHostClasses();

} // namespace Host
