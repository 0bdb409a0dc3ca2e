#pragma once

#include "files/PropertyFilters.h"
#include "files/SearchThread.h"
#include "frame/ProgramContext.h"

#include <QDialog>
#include <QPointer>
#include <functional>

class QCalendarWidget;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QStatusBar;
class QToolButton;
class SeekFolderList;

// The Search Assistant: finds files under a start folder by letters of their
// names, or maps by their property files (played since a day, a value in a
// range, words of the description), and leads the main window to each
// result. The main window shows it modally; its Close unloads it. The search
// engine (WinSeek) walks the folders; the property-file filters read the
// files it found. Both run on a thread of their own while the window stays
// live, so its Search button, reading "Stop", stops a search under way.
class FSearch : public QDialog, public Activatable {
    Q_OBJECT

public:
    explicit FSearch(ProgramContext &ctx);
    ~FSearch() override;

    // The four kinds, each with its inputs.
    QRadioButton *ofaf = nullptr; // "Any Files With the Letters:"
    QLineEdit *fft = nullptr;     // the letters
    QRadioButton *oss = nullptr;  // "Map Description Containing:"
    QLineEdit *sst = nullptr;     // the words
    QRadioButton *ompl = nullptr; // "Maps  Played Since"
    QLineEdit *TxtDateFull = nullptr;
    QPushButton *CmdExpand = nullptr;                                  // ">>" / "<<"
    QCalendarWidget *mpcom = nullptr;                                  // the day, shown over the controls below it
    QLineEdit *TxtDate = nullptr;                                      // hidden: the day as short date text
    QRadioButton *omw = nullptr;                                       // "Maps With a"
    QComboBox *mwcom1 = nullptr, *mwcom2 = nullptr, *mwcom3 = nullptr; // property, From, To
    QLabel *Label3 = nullptr, *Label1 = nullptr;                       // "of", "To"
    QLabel *tssf = nullptr;                                            // "Start Search From:"
    QLineEdit *ssf = nullptr;                                          // the start folder
    QToolButton *Command1 = nullptr;                                   // browse for the start folder
    QPushButton *Command2 = nullptr;                                   // "&Search"; "Stop" while a search runs
    QPushButton *Command5 = nullptr;                                   // "&Win Find"
    QPushButton *Command3 = nullptr;                                   // "&Close"
    QListWidget *List1 = nullptr;                                      // the results
    SeekFolderList *Dirlist = nullptr; // the folder being searched, in the results' place
    QStatusBar *StatusBar1 = nullptr;
    // Hidden state of a run.
    QLineEdit *fft2 = nullptr, *nff = nullptr, *sto = nullptr, *wt = nullptr;
    QListWidget *List2 = nullptr; // the kept found rows, the filters' input

    // The row of a search that found nothing.
    static QString emptyResultRow()
    {
        return QStringLiteral("                 No Matches Found. Try Adjusting Your Search Parameters...");
    }

    void activated() override;
    // Shows the window again after a game or the properties dialog, without
    // modality.
    void showAgain();
    // The desktop's own file search tool, where there is one.
    void command5click();
    void findfile2();
    void enab();
    void changeopt();
    void mapsplayed();
    void mapswith();
    void mapscontaining();
    // Leads the main window to the selected result.
    void SubClick();
    void SubMouseDown() {}
    // The status text.
    QString statusText() const;
    void setStatusText(const QString &text);
    // A search is under way.
    bool searching() const { return m_running; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void reject() override;

private:
    // Construction (FSearch.cpp).
    void buildKinds();
    void buildStart();
    void buildResults();
    void wire();
    void wireChoices();
    void load();
    // The run (FSearchRun.cpp).
    void Command2_Click();
    void Command1_Click();
    void Command5_Click();
    void Command3_Click();
    bool startFolderReady();
    bool startExists() const;
    void runSearch();
    bool runPasses();
    bool walkPasses();
    void keepFound();
    void runFilter();
    void countRows();
    void emptyResult();
    void endRun();
    void disableInputs();
    void restoreFocus();
    void setBusy(bool busy);
    void addFound(const std::function<QList<PropertyFilters::Row>(SearchHost &)> &filter);
    void addResult(const QString &text, const QString &path);
    void unload();
    // Filter choices (FSearchChoices.cpp).
    void kindClicked(bool checked);
    void CmdExpand_Click();
    void mpcom_DateClick();
    void TxtDate_Change();
    void mwcom1_Click(int row);
    void mwcom2_Click(int row);
    void mwcom3_Click(int row);
    void sst_KeyPress(const QString &text);
    void fft_KeyPress(const QString &text);
    // Results (FSearchResults.cpp).
    void List1_MouseUp(int button);
    void List1_KeyUp(int key);
    void List1_KeyDown();
    void List1_DblClick();
    void dropDefault();
    void Dirlist_Follow(const QString &folder, const QStringList &subfolders);

    ProgramContext &m_ctx;
    SearchThread m_filters;
    bool m_running = false;
    bool m_closing = false; // closed during a run: unloaded once it has ended
    bool m_defaultGone = false;
    bool m_navigated = false;          // the last SubClick reached the file
    int m_mouseButton = 1;             // the button (0 for a key) the next SubClick hands on
    QRadioButton *m_runKind = nullptr; // the kind of the search under way
    // Where the player typed when the run began, and where disabling that
    // box left the focus: the run's end takes it back.
    QPointer<QWidget> m_typedIn, m_focusLeftIn;
    QLabel *m_statusText = nullptr;
};
