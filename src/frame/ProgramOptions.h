#pragma once

#include <QString>

// The program options that every area reads, as one-line accessors over the
// options page's controls (the page holds the live values; FrmOptions
// implements this). Reach it through `ctx.options()`, without the page's
// own header.
class ProgramOptions {
public:
    virtual QString gameFolder() const = 0;      // pd: the game program's folder
    virtual QString gameProgram() const = 0;     // pdf: the game program
    virtual QString favoritesFolder() const = 0; // TxtFavFileToUse
    virtual QString browser() const = 0;         // TxtBrowser
    virtual int gameVersion() const = 0;         // cvno's row: 0 to 4, -1 for none

protected:
    ~ProgramOptions() = default;
};
