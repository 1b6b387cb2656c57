#pragma once

#include "tests/support/StandInModelFolder.h"

namespace TestSupport {

/// While it lives, the library takes its models from a folder that holds the installed ones and, for the model of
/// list trees, a few plain trees: a line is the next child where its number follows the previous child's, where it is
/// a bullet after a bullet, or where it opens a level, indented, under an item, with its first number or,
/// under a numbered item, with a bullet. The library must be loaded, and the model must not have been read by this
/// process before.
class CStandInListModel {
public:
    /// Without the trees, the folder has no model of list trees at all, whatever is installed.
    explicit CStandInListModel(bool hasTrees = true);
    CStandInListModel(const CStandInListModel&) = delete;
    CStandInListModel& operator=(const CStandInListModel&) = delete;

private:
    CStandInModelFolder folder;
};

} // namespace TestSupport
