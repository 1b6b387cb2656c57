#pragma once

#include "host/ocr/hocr/HocrPage.h"

namespace Host {

/// The resolution that a page states, unless that is 0 for none or what some program put in for want of a real one.
/// Then it is the one that gives the page a common paper size or, failing that, its text a common type size.
int ChooseResolution(const CHocrPage& page);

} // namespace Host
