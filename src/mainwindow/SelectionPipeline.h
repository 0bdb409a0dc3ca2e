#pragma once

#include <QString>

// What the selection pipeline reads and writes of the main window. The main
// window implements it over its controls; a test implements it with a fake
// that records what the pipeline did, in order.
class SelectionWindow {
public:
    virtual ~SelectionWindow() = default;

    virtual bool loading() const = 0;
    virtual QString viewmode() const = 0;
    virtual bool invalidEntry() const = 0;
    virtual void setIgnoreLongLS(bool value) = 0;
    virtual int mouseButton() const = 0;

    // The explorer list and tree, and the favorites entry list.
    virtual int explorerSelectedCount() const = 0;
    virtual QString explorerFirstSelectedPath() const = 0;
    virtual QString explorerFolder() const = 0; // the path of the tree's selected node
    virtual int favoritesSelectedCount() const = 0;
    virtual QString favoritesFirstSelectedPath() const = 0;
    // Whether that item is a folder (the entry list shows its subfolders).
    virtual bool favoritesFirstSelectedIsFolder() const = 0;

    // The selection fields; writing umdi and umfi runs their change reactions.
    virtual void setLs(const QString &text) = 0;
    virtual void setUmfi(const QString &text) = 0;
    virtual void setUmdi(const QString &text) = 0;
    virtual QString umdi() const = 0;
    virtual QString umfi() const = 0;
    virtual void setUmdf(const QString &text) = 0;
    virtual void setStatusText(const QString &text) = 0;
    virtual void setMapFileSetupBU(const QString &text) = 0;

    // The favorite-entry reader: writes the selection or sets InvalidEntry.
    virtual void ReadFavEntry(const QString &entryPath) = 0;
    // Makes the folder the program's current folder; throws KivError.
    virtual void makeCurrentFolder(const QString &folder) = 0;
    virtual void setLaunchButtonTip(const QString &tip) = 0;
    virtual void loadpropsreg() = 0;
    virtual int optionSetChoice() const = 0; // the list index of cmbdoptions
    virtual void mapdoptions() = 0;
    virtual void MakeCommandLine() = 0;
    virtual void MakeLaunchString() = 0;
    virtual void SetLoadMenu() = 0;
    virtual void SubDoPopup() = 0;
    virtual void popupContextMenu() = 0;
};

// The road from a click or key in a file list to the selection.
namespace SelectionPipeline {

struct Outcome {
    enum Result {
        Done,
        Stopped,     // loading, an unusable entry, or nothing (or a folder of entries) selected
        FolderError, // the selection's folder could not be made current
        Fault,       // anything else: the fault dialog's business
    };
    Result result = Done;
    int step = 0;        // the step that failed (Fault, FolderError)
    int errorNumber = 0; // its error number
    QString description;
};

// Runs the pipeline's steps in order; failures come back in the outcome and
// stop the run where they happened.
Outcome run(SelectionWindow &window);

// The launch button's tip for a selection kind; null leaves it as it is.
QString launchButtonTip(const QString &kind);

} // namespace SelectionPipeline
