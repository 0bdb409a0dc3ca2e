#pragma once

// The rename flags between the rename dialog and the operation that shows it.
struct RenameFlags {
    // The dialog was left with Cancel or its close box.
    bool RenameFail = false;
    // The name box still holds the text the operation put into it.
    bool NameNotChanged = true;
};
