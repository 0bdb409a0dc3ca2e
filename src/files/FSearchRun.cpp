// The Search button's run: the start folder's checks, the engine's passes,
// the 2000 rows kept, the listing or filter of the chosen kind, and the stop;
// the browse, the desktop's search tool and the close.
#include "files/FSearch.h"

#include "files/FilterChoices.h"
#include "files/MainWindowLinks.h"
#include "files/SeekFolderList.h"
#include "files/WinSeek.h"
#include "frame/Conversions.h"
#include "frame/OptionControls.h"
#include "frame/PathHelpers.h"
#include "platform/Desktop.h"
#include "platform/KivError.h"
#include "platform/PathRules.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCloseEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace {

constexpr int keptRows = 2000;
const QString stopCaption = QStringLiteral("Stop");
const QString searchCaption = QStringLiteral("&Search");

} // namespace

bool FSearch::startExists() const
{
    return PathHelpers::FileExists(ssf->text());
}

// Steps 1 to 4: the start folder is there and its file system can be read.
bool FSearch::startFolderReady()
{
    const PathRules &rules = PathRules::host();
    if (ssf->text().isEmpty()) {
        m_ctx.msgBox(QStringLiteral("You Must Enter a `Start Search From` Location..."), Msg::OkOnly, Msg::Exclamation,
                     QStringLiteral(""));
        return false;
    }
    // The file system that holds the start folder (the root's, while the
    // folder is not there) must answer.
    while (!PathHelpers::DriveReady(startExists() ? ssf->text() : rules.separator())) {
        if (m_ctx.msgBox(QStringLiteral("The Start Search From Path/Drive is not accesable..."), Msg::RetryCancel,
                         Msg::Exclamation, QStringLiteral("Search Error")) != Msg::Retry)
            return false;
    }
    if (!startExists()) {
        m_ctx.msgBox(QStringLiteral("The Start Location Path does not exist..."), Msg::OkOnly, Msg::Exclamation,
                     QStringLiteral("Search Error"));
        return false;
    }
    return true;
}

void FSearch::Command2_Click()
{
    if (!startFolderReady())
        return;
    if (ofaf->isChecked())
        fft2->setText(QLatin1Char('*') + fft->text().trimmed() + QLatin1Char('*'));
    setStatusText(QString());
    List1->clear();
    List2->clear();
    QLineEdit *missing = ofaf->isChecked() && fft->text().isEmpty()  ? fft
                         : oss->isChecked() && sst->text().isEmpty() ? sst
                                                                     : nullptr;
    if (missing) {
        m_ctx.msgBox(QStringLiteral("  You Must Enter a Search String...  "), Msg::OkOnly, Msg::Exclamation,
                     QStringLiteral("Incomplete Entry"));
        missing->setFocus();
        if (!m_running) {
            Command2->setText(searchCaption);
            setBusy(false);
        }
        return;
    }
    if (Command2->text() == stopCaption) {
        // A click while a search runs: the stop request.
        sto->setText(QStringLiteral("1"));
        m_ctx.buffer().tmp1.clear();
        Command2->setText(searchCaption);
        m_ctx.winSeek().checkStop();
        return;
    }
    runSearch();
}

void FSearch::disableInputs()
{
    for (QWidget *input :
         std::initializer_list<QWidget *>{ssf, mpcom, fft, sst, mwcom1, mwcom2, mwcom3, ofaf, oss, ompl, omw, Command1})
        input->setEnabled(false);
}

void FSearch::enab()
{
    for (QWidget *input :
         std::initializer_list<QWidget *>{mpcom, fft, sst, mwcom1, mwcom2, mwcom3, ofaf, oss, ompl, omw, Command1, ssf})
        input->setEnabled(true);
}

// Disabling the box the player typed in moved the focus on, to the date box
// with its text selected: the next letters typed would overwrite the date.
// Unless the player moved the focus meanwhile, it goes back.
void FSearch::restoreFocus()
{
    if (m_typedIn && m_typedIn->isEnabled() && focusWidget() == m_focusLeftIn)
        m_typedIn->setFocus(Qt::OtherFocusReason);
    m_typedIn = nullptr;
    m_focusLeftIn = nullptr;
}

void FSearch::setBusy(bool busy)
{
    if (busy)
        setCursor(Qt::BusyCursor);
    else
        unsetCursor();
}

void FSearch::runSearch()
{
    m_running = true;
    // The kind chosen when the search began: the day button, which stays
    // usable during a search, does not change what the search looks for.
    for (QRadioButton *kind : {ofaf, oss, ompl, omw})
        if (kind->isChecked())
            m_runKind = kind;
    nff->setText(QStringLiteral("0"));
    m_typedIn = focusWidget();
    disableInputs();
    m_focusLeftIn = focusWidget();
    Command2->setText(stopCaption);
    List1->clear();
    List1->hide();
    Dirlist->show();
    WinSeek &seek = m_ctx.winSeek();
    connect(&seek, &WinSeek::visiting, this, &FSearch::Dirlist_Follow, Qt::UniqueConnection);
    seek.clearFound();
    if (runPasses() && !m_closing) {
        if (nff->text() == QLatin1String("1")) {
            emptyResult();
        } else {
            keepFound();
            runFilter();
            countRows();
        }
    }
    endRun();
}

// The engine's passes: one for letters, two over property files. False when
// the start folder went away (the run then ends without a result row).
bool FSearch::runPasses()
{
    WinSeek &seek = m_ctx.winSeek();
    // The pass for group files walks the tree the pass for maps just read.
    seek.rememberFolders(m_runKind != ofaf);
    const bool walked = walkPasses();
    seek.rememberFolders(false);
    return walked;
}

bool FSearch::walkPasses()
{
    WinSeek &seek = m_ctx.winSeek();
    for (int pass = 1; pass <= 2; ++pass) {
        if (m_runKind != ofaf) {
            seek.txtSearchSpec->setText(pass == 1 ? QStringLiteral("*.kmp") : QStringLiteral("*.kgp"));
            seek.skipseekclear = true;
        } else {
            seek.txtSearchSpec->setText(fft2->text());
        }
        setBusy(true);
        if (!startExists()) {
            m_ctx.msgBox(QStringLiteral("The Start Location is not accessable..."), Msg::OkOnly, Msg::Exclamation,
                         QStringLiteral("Access Error"));
            return false;
        }
        try {
            seek.dirList->setPath(ssf->text());
        } catch (const KivError &error) {
            m_ctx.msgBox(QStringLiteral("Unable to access Folder -  ") + ssf->text(), Msg::OkOnly, Msg::Exclamation,
                         QStringLiteral("Search Error ") + Conv::numText(error.number()));
            return false;
        }
        seek.go2();
        if (seek.nof)
            nff->setText(QStringLiteral("1"));
        if (m_runKind == ofaf || m_closing)
            break;
        if (pass == 1 && nff->text() == QLatin1String("1")) {
            // Nothing in the first pass: the second starts afresh.
            seek.clearFound();
            nff->setText(QStringLiteral("0"));
        }
    }
    seek.skipseekclear = false;
    return true;
}

// The first 2000 found rows go to the copy list.
void FSearch::keepFound()
{
    QStringList rows = m_ctx.winSeek().foundRows();
    if (rows.size() > keptRows) {
        rows = rows.mid(0, keptRows);
        m_ctx.msgBox(QStringLiteral("To Many Results... Listing the First 2000 Matches Only"), Msg::OkOnly,
                     Msg::Exclamation, QStringLiteral("Limit Overflow"));
    }
    List2->addItems(rows);
}

void FSearch::runFilter()
{
    if (m_closing)
        return;
    if (m_runKind == ofaf) {
        findfile2();
        wt->setText(QStringLiteral("faf"));
    } else if (m_runKind == ompl) {
        mapsplayed();
        wt->setText(QStringLiteral("mp"));
    } else if (m_runKind == omw) {
        mapswith();
        wt->setText(QStringLiteral("mw"));
    } else if (m_runKind == oss) {
        mapscontaining();
        wt->setText(QStringLiteral("ms"));
    }
}

void FSearch::countRows()
{
    if (List1->count() == 0) {
        emptyResult();
        return;
    }
    List1->setCurrentItem(nullptr);
    List1->clearSelection();
    setStatusText(QStringLiteral("  ") + QString::number(List1->count()) + QStringLiteral(" Matches Found"));
    if (nff->text() == QLatin1String("1"))
        setStatusText(QString());
}

void FSearch::emptyResult()
{
    List1->clear();
    List1->addItem(emptyResultRow());
    nff->setText(QStringLiteral("1"));
    countRows();
}

void FSearch::endRun()
{
    enab();
    restoreFocus();
    m_ctx.buffer().tmp1 = ModeWord::walkGoesOn;
    sto->setText(QStringLiteral("0"));
    Dirlist->hide();
    List1->show();
    WinSeek &seek = m_ctx.winSeek();
    seek.clearFound();
    seek.txtSearchSpec->setText(QStringLiteral("Duke3d.exe"));
    seek.chooseDriveOf(m_ctx.buffer().lad());
    Command2->setText(searchCaption);
    setBusy(false);
    m_running = false;
    if (m_closing)
        unload();
}

void FSearch::findfile2()
{
    const QStringList files = OptionControls::rows(List2);
    addFound([&files](SearchHost &) { return PropertyFilters::upperCased(files); });
}

void FSearch::mapsplayed()
{
    if (Conv::leadingNumber(sto->text()) == 1)
        return;
    const QStringList files = OptionControls::rows(List2);
    const QDate since = mpcom->selectedDate();
    addFound([&](SearchHost &host) { return PropertyFilters::mapsplayed(files, since, host); });
}

void FSearch::mapswith()
{
    if (Conv::leadingNumber(sto->text()) == 1)
        return;
    const QStringList files = OptionControls::rows(List2);
    const PropertyFilters::Range range =
        FilterChoices::range(mwcom1->currentIndex(), mwcom2->currentIndex(), mwcom3->currentIndex(),
                             mwcom2->currentText(), mwcom3->currentText());
    addFound([&](SearchHost &host) { return PropertyFilters::mapswith(files, range, host); });
}

void FSearch::mapscontaining()
{
    const QStringList files = OptionControls::rows(List2);
    const QString words = sst->text();
    addFound([&](SearchHost &host) { return PropertyFilters::mapscontaining(files, words, host); });
}

// The listing or filter runs on the filters' thread, which also puts its rows
// in the list's order: the window's thread only fills the list.
void FSearch::addFound(const std::function<QList<PropertyFilters::Row>(SearchHost &)> &filter)
{
    QList<PropertyFilters::Row> rows;
    m_filters.run([&](SearchHost &host) { rows = PropertyFilters::inListOrder(filter(host)); });
    for (const PropertyFilters::Row &row : rows)
        addResult(row.text, row.path);
}

void FSearch::Command1_Click()
{
    QString box;
    try {
        const QString chosen =
            PathHelpers::BrowseForFolder(m_ctx.dialogs(), this, QStringLiteral("Select the Destination Folder..."));
        box = MainWindowLinks::setDestination(m_ctx, chosen);
    } catch (const KivError &) {
    }
    // A cancelled picker leaves the start folder as it was.
    if (!box.isEmpty())
        ssf->setText(box);
}

void FSearch::command5click()
{
    if (!m_ctx.desktop().openShellFind())
        throw KivError(ErrNo::InvalidCall, QStringLiteral("No desktop file search tool is installed."));
}

void FSearch::Command5_Click()
{
    if (Command2->text() == stopCaption)
        Command2_Click();
    try {
        command5click();
    } catch (const KivError &error) {
        m_ctx.msgBox(QStringLiteral("Cannot Open Windows Search Page..."), Msg::OkOnly, Msg::Exclamation,
                     QStringLiteral("File Error ") + Conv::numText(error.number()) + QLatin1Char(':') +
                         Conv::numText(1));
    }
}

void FSearch::Command3_Click()
{
    unload();
}

void FSearch::reject()
{
    unload();
}

void FSearch::closeEvent(QCloseEvent *event)
{
    event->ignore();
    unload();
}

// Closing: a run under way is stopped first and the window goes once it has
// ended, so nothing of the run touches a window that is gone.
void FSearch::unload()
{
    hide();
    MainWindowLinks::clearLaunchSelection(m_ctx);
    m_ctx.buffer().sfvis = QStringLiteral("0");
    if (m_running) {
        m_closing = true;
        sto->setText(QStringLiteral("1"));
        m_ctx.buffer().tmp1 = ModeWord::walkStops;
        m_ctx.winSeek().checkStop();
        m_filters.requestStop();
        return;
    }
    m_ctx.unloadFSearch();
}
