#include "files/WinSeek.h"

#include "files/FSearch.h"
#include "files/FolderSource.h"
#include "files/ListingCache.h"
#include "files/MainWindowLinks.h"
#include "files/SeekFolderList.h"
#include "files/SeekWalk.h"
#include "frame/ControlNames.h"
#include "frame/Conversions.h"
#include "frame/ProgramContext.h"
#include "options/FrmOptions.h"
#include "platform/KivError.h"
#include "platform/PathRules.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStorageInfo>

namespace {

// File systems that hold no player's files.
bool isSystemVolume(const QStorageInfo &volume)
{
    static const QList<QByteArray> types{"proc",       "sysfs",   "devtmpfs", "devpts",      "cgroup", "cgroup2",
                                         "securityfs", "debugfs", "tracefs",  "pstore",      "bpf",    "mqueue",
                                         "hugetlbfs",  "fusectl", "configfs", "binfmt_misc", "autofs", "nsfs"};
    return types.contains(volume.fileSystemType()) || HostFolderSource::isSystemTree(volume.rootPath());
}

} // namespace

WinSeek::WinSeek(ProgramContext &ctx) : m_ctx(ctx), m_thread(ctx.dialogs())
{
    setObjectName(QStringLiteral("WinSeek"));
    setWindowTitle(QStringLiteral("Find Duke3D Program"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setModal(true);
    setMouseTracking(true);
    buildControls();
    fillDrives();
    wire();
    // The creation's start state.
    Frame1->show();
    dirList->hide();
    Command2->setEnabled(false);
    Command1->setEnabled(false);
    cmdSearch->setDefault(true);
    filList.Pattern = txtSearchSpec->text();
    m_ctx.buffer().tmp1 = ModeWord::walkGoesOn;
    chooseDriveOf(m_ctx.buffer().lad());

    m_thread.visited = [this](const QString &folder, const QStringList &subfolders) {
        return walkVisited(folder, subfolders);
    };
}

void WinSeek::buildControls()
{
    QPalette text = palette();
    text.setColor(QPalette::WindowText, QColor(0x80, 0, 0)); // the window's dark red
    setPalette(text);
    auto *grid = new QGridLayout(this);
    Label1 = named(new QLabel(QStringLiteral("Select Drive to Search:"), this), "Label1");
    drvList = named(new QComboBox(this), "drvList");
    lblCriteria = named(new QLabel(QStringLiteral("Filename to Search For:"), this), "lblCriteria");
    txtSearchSpec = named(new QLineEdit(QStringLiteral("duke3d.exe"), this), "txtSearchSpec");
    Label1->setBuddy(drvList);
    lblCriteria->setBuddy(txtSearchSpec);
    cmdSearch = named(new QPushButton(QStringLiteral("&Start"), this), "cmdSearch");
    cmdExit = named(new QPushButton(QStringLiteral("E&xit"), this), "cmdExit");
    Frame1 = named(new QGroupBox(QStringLiteral("Select the Desired Program"), this), "Frame1");
    lstFoundFiles = named(new QListWidget(Frame1), "lstFoundFiles");
    Command1 = named(new QPushButton(QStringLiteral("&Ok"), Frame1), "Command1");
    Command2 = named(new QPushButton(QStringLiteral("Cancel"), Frame1), "Command2");
    dirList = named(new SeekFolderList(this), "dirList");
    for (QPushButton *button : {cmdSearch, cmdExit, Command1, Command2})
        button->setAutoDefault(false);
    auto *frame = new QGridLayout(Frame1);
    frame->addWidget(lstFoundFiles, 0, 0, 3, 1);
    frame->addWidget(Command1, 0, 1);
    frame->addWidget(Command2, 1, 1);
    frame->setRowStretch(2, 1);
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(drvList, 0, 1);
    grid->addWidget(cmdSearch, 0, 2);
    grid->addWidget(lblCriteria, 1, 0);
    grid->addWidget(txtSearchSpec, 1, 1);
    grid->addWidget(cmdExit, 1, 2);
    grid->addWidget(Frame1, 2, 0, 1, 3);
    grid->addWidget(dirList, 2, 0, 1, 3); // takes the frame's place during a search
    grid->setColumnStretch(1, 1);
    lstFoundFiles->setMinimumHeight(lstFoundFiles->fontMetrics().height() * 6);
}

void WinSeek::wire()
{
    connect(txtSearchSpec, &QLineEdit::textChanged, this, &WinSeek::txtSearchSpec_Change);
    connect(drvList, &QComboBox::currentIndexChanged, this, &WinSeek::drvList_Change);
    connect(cmdSearch, &QPushButton::clicked, this, &WinSeek::cmdSearch_Click);
    connect(cmdExit, &QPushButton::clicked, this, &WinSeek::cmdExit_Click);
    connect(Command1, &QPushButton::clicked, this, &WinSeek::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &WinSeek::Command2_Click);
    connect(lstFoundFiles, &QListWidget::itemClicked, this, &WinSeek::lstFoundFiles_Click);
    connect(lstFoundFiles, &QListWidget::itemDoubleClicked, this, &WinSeek::lstFoundFiles_DblClick);
    connect(dirList, &QListWidget::itemDoubleClicked, this, &WinSeek::dirList_DblClick);
}

void WinSeek::fillDrives()
{
    QList<QStorageInfo> volumes = QStorageInfo::mountedVolumes();
    std::sort(volumes.begin(), volumes.end(),
              [](const QStorageInfo &a, const QStorageInfo &b) { return a.rootPath() < b.rootPath(); });
    for (const QStorageInfo &volume : volumes) {
        if (!volume.isValid() || !volume.isReady() || isSystemVolume(volume))
            continue;
        const QString name = volume.name().isEmpty() ? QString::fromLatin1(volume.fileSystemType()) : volume.name();
        drvList->addItem(volume.rootPath() + QStringLiteral("  [") + name + QLatin1Char(']'), volume.rootPath());
    }
}

QString WinSeek::driveRoot() const
{
    return drvList->currentData().toString();
}

void WinSeek::chooseDriveOf(const QString &folder)
{
    const QString path = folder.isEmpty() ? QStringLiteral("/") : folder;
    int best = -1;
    qsizetype bestLength = -1;
    for (int i = 0; i < drvList->count(); ++i) {
        const QString root = drvList->itemData(i).toString();
        const bool holds = root == QLatin1String("/") || path == root || path.startsWith(root + QLatin1Char('/'));
        if (holds && root.size() > bestLength) {
            best = i;
            bestLength = root.size();
        }
    }
    if (best >= 0 && best != drvList->currentIndex())
        drvList->setCurrentIndex(best);
    else if (best >= 0)
        drvList_Change(best);
}

void WinSeek::txtSearchSpec_Change(const QString &text)
{
    if (SeekPattern::acceptable(text)) {
        filList.Pattern = text;
        return;
    }
    m_ctx.msgBox(QStringLiteral("The Search String is not valid..."), Msg::OkOnly, Msg::Exclamation,
                 QStringLiteral("File Error ") + Conv::numText(7));
    txtSearchSpec->setText(QString()); // its reaction empties the pattern too
}

void WinSeek::drvList_Change(int index)
{
    if (index < 0)
        return;
    try {
        dirList->setPath(drvList->itemData(index).toString());
    } catch (const KivError &) {
        // Back to the drive of the folder the list still shows.
        chooseDriveOf(dirList->Path());
    }
}

std::unique_ptr<FolderSource> WinSeek::makeSource(bool wholeDrive) const
{
    if (m_sourceMaker)
        return m_sourceMaker(wholeDrive);
    return std::make_unique<HostFolderSource>(wholeDrive);
}

void WinSeek::rememberFolders(bool on)
{
    m_remembered.reset();
    m_rememberedSource.reset();
    if (!on)
        return;
    m_rememberedSource = makeSource(!assistantSearching());
    m_remembered = std::make_unique<ListingCache>(*m_rememberedSource);
}

bool WinSeek::assistantSearching() const
{
    const FSearch *assistant = m_ctx.fSearchLoaded();
    return assistant && assistant->searching();
}

bool WinSeek::stopWanted()
{
    if (m_ctx.buffer().tmp1 == ModeWord::walkStops)
        return true;
    FSearch *assistant = m_ctx.fSearchLoaded();
    if (assistant && assistant->searching() && assistant->Command2->text() == QLatin1String("&Search")) {
        m_ctx.buffer().tmp1 = ModeWord::walkStops;
        assistant->Command2->setText(QStringLiteral("&Search"));
        return true;
    }
    return false;
}

void WinSeek::checkStop()
{
    if (m_thread.running() && stopWanted())
        m_thread.requestStop();
}

bool WinSeek::walkVisited(const QString &folder, const QStringList &subfolders)
{
    if (isVisible())
        dirList->showListing(folder, subfolders);
    emit visiting(folder, subfolders);
    if (lstFoundFiles->currentItem() && lstFoundFiles->currentItem()->isSelected())
        Command1->setEnabled(true);
    return stopWanted();
}

bool WinSeek::walk()
{
    if (stopWanted())
        m_thread.requestStop();
    const QString start = dirList->Path();
    const SeekPattern pattern(filList.Pattern);
    // A drive is walked on its own file system; the Search Assistant's
    // start folder holds whatever is mounted under it.
    const bool wholeDrive = !assistantSearching();
    bool abandoned = false;
    std::unique_ptr<FolderSource> source =
        m_sourceMaker ? m_sourceMaker(wholeDrive) : std::make_unique<HostFolderSource>(wholeDrive);
    m_thread.run([&](SearchHost &host) {
        FolderListing first;
        try {
            first = source->list(start, pattern);
        } catch (const KivError &) {
            return; // the folder went since the list moved there: nothing found
        }
        SeekWalk engine(*source, m_found, host, pattern);
        abandoned = engine.DirSearch(start, first);
        // Sorted here, off the window's thread: a walk may find 32,767 rows.
        m_found.sort();
    });
    if (m_clearAfterRun) {
        m_clearAfterRun = false;
        m_found.clear();
    }
    return abandoned;
}

void WinSeek::addNoMatchRows()
{
    if (m_found.isEmpty()) {
        m_found.add(FoundList::noMatchRow());
        nof = true;
    }
    if (nof)
        m_found.add(FoundList::checkRow());
    m_found.sort(); // at most these two rows are new
    m_ctx.buffer().tmp1 = ModeWord::walkGoesOn;
}

void WinSeek::endState()
{
    showFound();
    Frame1->setEnabled(true);
    lstFoundFiles->setStyleSheet(QString()); // white
    cmdExit->setEnabled(true);
    cmdSearch->setText(QStringLiteral("&Search"));
    Command2->setEnabled(true);
    Command1->setDefault(true);
}

void WinSeek::showFound()
{
    lstFoundFiles->clear();
    // Hidden, as the Search Assistant uses it, the list is filled when shown.
    if (!m_thread.running() && isVisible())
        lstFoundFiles->addItems(m_found.rows());
}

void WinSeek::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    showFound();
}

void WinSeek::clearFound()
{
    lstFoundFiles->clear();
    // The walk owns the list while it runs: it is emptied once it has ended.
    if (m_thread.running())
        m_clearAfterRun = true;
    else
        m_found.clear();
}
