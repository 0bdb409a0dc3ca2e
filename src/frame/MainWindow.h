#pragma once

#include <QString>

class QWidget;

// The main window as the other windows see it: the program's procedures
// that they call on it. FrmMain implements it; reach it through
// `ctx.mainWindow()`, without the main window's header.
class MainWindow {
public:
    // The main window itself (its place for centring, whether it shows).
    virtual QWidget &widget() = 0;

    // The mouse moved over another window: the toolbar highlight goes.
    virtual void SubMouseMove() = 0;
    // The unload step, then the end of the program.
    virtual void unloadMainWindow() = 0;
    virtual void loadoptionreg() = 0;
    virtual void LoadToolbarOrder() = 0;
    virtual void ArrangeToolbars() = 0;
    virtual void EpisodeList() = 0;
    virtual void FormReset() = 0;
    virtual void Internet() = 0; // the page of the keyword in ctx.state().InternetSite
    virtual QString OSVersion() const = 0;

    // Turns from the explorer view to the favorites view or back.
    virtual void switchViewMode() = 0;

    // The selection and the launch string.
    virtual void ListViewMouseDown() = 0;
    virtual void DoubleClick() = 0;
    virtual void MakeLaunchString() = 0;
    virtual void EditLaunchString() = 0;
    virtual void ViewCapture() = 0;
    virtual void JustRan() = 0;
    // The per-map option set of the properties dialog onto the game options.
    virtual void mapdoptions() = 0;

protected:
    ~MainWindow() = default;
};
