#pragma once

#include "files/FolderSource.h"
#include "files/FoundList.h"
#include "files/SearchThread.h"
#include "files/SeekPattern.h"

#include <QDialog>
#include <functional>
#include <memory>

class ProgramContext;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class SeekFolderList;

// The search engine, and the program finder when shown ("Find Duke3D
// Program"): its controls are the engine's state. The Search Assistant uses
// it hidden: it sets the search text, moves the folder list to the start
// folder and runs go2(); the finder's Start runs go() over a whole drive.
// The walk runs on a thread of its own (SearchThread) while the window's
// events go on, and is stopped through the stop word `tmp1` and the Search
// Assistant's Search button, which the window's thread reads at every folder.
class WinSeek : public QDialog {
    Q_OBJECT

public:
    explicit WinSeek(ProgramContext &ctx);

    // The file list's state: the folder it shows and its pattern. It lies
    // outside the window's visible area.
    struct FileList {
        QString Path;
        QString Pattern;
    };

    QLabel *Label1 = nullptr;
    QComboBox *drvList = nullptr; // the drives: the file systems mounted here
    QLabel *lblCriteria = nullptr;
    QLineEdit *txtSearchSpec = nullptr; // the search text, "duke3d.exe"
    QPushButton *cmdSearch = nullptr;   // "&Start"
    QPushButton *cmdExit = nullptr;     // "E&xit"
    QGroupBox *Frame1 = nullptr;        // "Select the Desired Program"
    QListWidget *lstFoundFiles = nullptr;
    QPushButton *Command1 = nullptr;   // "&Ok"
    QPushButton *Command2 = nullptr;   // "Cancel"
    SeekFolderList *dirList = nullptr; // the walk's cursor over folders
    FileList filList;

    bool nof = false;           // the last run found nothing and added the two no-match rows
    bool skipseekclear = false; // a run keeps the rows already found

    // The run of the Search Assistant, from the folder the caller moved
    // dirList to.
    void go2();
    // The finder's search over the drive of drvList.
    void go();
    // The found rows in the list's order.
    const QStringList &foundRows() const { return m_found.rows(); }
    void clearFound();
    // The drive (mount point) that holds a folder: drvList moves there.
    void chooseDriveOf(const QString &folder);
    // Re-reads the stop: the stop word, or the Search Assistant's search
    // with its Search button reading "&Search". True when the walk is to stop.
    bool stopWanted();
    // Tells a walk under way to stop when stopWanted() says so.
    void checkStop();
    bool running() const { return m_thread.running(); }
    // Where the walk reads folders: the host's, unless a test gives its own
    // (called with whether the walk covers a whole drive).
    using SourceMaker = std::function<std::unique_ptr<FolderSource>(bool wholeDrive)>;
    void setFolderSource(SourceMaker maker) { m_sourceMaker = std::move(maker); }
    // While on, the walks keep the folders they read, so that the next walk
    // of the same tree for another pattern reads none again.
    void rememberFolders(bool on);

signals:
    // The walk visits a folder; the Search Assistant's folder list follows it.
    void visiting(const QString &folder, const QStringList &subfolders);

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    // Where a run is, for its fault report.
    struct RunSteps {
        int step = 2;
        QString start;
        bool walked = false;
        bool abandoned = false;
        // The walk's result as the report gives it: "-1" abandoned, "0" otherwise.
        QString result() const { return walked && abandoned ? QStringLiteral("-1") : QStringLiteral("0"); }
    };
    void walkSteps(RunSteps &run, bool fromDriveRoot);
    void buildControls();
    void wire();
    void fillDrives();
    void txtSearchSpec_Change(const QString &text);
    void drvList_Change(int index);
    void cmdSearch_Click();
    void cmdExit_Click();
    void Command1_Click();
    void Command2_Click();
    void lstFoundFiles_Click();
    void lstFoundFiles_DblClick();
    void dirList_DblClick();
    void showFound();
    // The walk from dirList's folder; true when it was abandoned.
    bool walk();
    void addNoMatchRows();
    void endState();
    void takeProgram(bool keepRows);
    bool walkVisited(const QString &folder, const QStringList &subfolders);
    // The Search Assistant runs a search (its walks start where it moved
    // dirList; the finder's cover the drive).
    bool assistantSearching() const;
    std::unique_ptr<FolderSource> makeSource(bool wholeDrive) const;
    // The text of the drive root, for messages.
    QString driveRoot() const;

    ProgramContext &m_ctx;
    FoundList m_found;
    SearchThread m_thread;
    bool m_clearAfterRun = false;
    SourceMaker m_sourceMaker;
    std::unique_ptr<FolderSource> m_rememberedSource;
    std::unique_ptr<FolderSource> m_remembered; // a ListingCache over it
};
