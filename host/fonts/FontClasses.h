#pragma once

namespace Host {

/// Registers the font services that the library creates by name. It may be called any number of times and from any
/// thread; loading the library calls it.
void RegisterFontClasses();

} // namespace Host
