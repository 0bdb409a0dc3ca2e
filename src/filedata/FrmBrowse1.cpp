#include "filedata/FrmBrowse1.h"

#include "frame/ControlNames.h"
#include "frame/PathHelpers.h"
#include "frame/Twips.h"
#include "mainwindow/FolderView.h"
#include "platform/PathRules.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStorageInfo>

namespace {

// The file types and the patterns they show.
const char *const patterns[] = {"*.*", "*.Mid;*.con;*.art;*.voc;*.wav"};

// The mount points a player keeps files on: not the system's own.
QStringList drives()
{
    QStringList roots{QStringLiteral("/")};
    for (const QStorageInfo &volume : QStorageInfo::mountedVolumes()) {
        const QString root = volume.rootPath();
        const bool system = root.startsWith(QLatin1String("/proc")) || root.startsWith(QLatin1String("/sys")) ||
                            root.startsWith(QLatin1String("/dev")) ||
                            (root.startsWith(QLatin1String("/run")) && !root.startsWith(QLatin1String("/run/media")));
        if (volume.isValid() && volume.isReady() && !system && !roots.contains(root))
            roots << root;
    }
    roots.sort();
    return roots;
}

} // namespace

FrmBrowse1::FrmBrowse1(ProgramContext &ctx) : m_ctx(ctx)
{
    setObjectName(QStringLiteral("FrmBrowse1"));
    setWindowTitle(QStringLiteral("Add File to Dependants List"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);

    Drive1 = named(new QComboBox(this), "Drive1");
    Drive1->addItems(drives());
    Drive1->setAccessibleName(QStringLiteral("Drive"));
    Dir1 = named(new FolderView(this), "Dir1");
    Dir1->setAccessibleName(QStringLiteral("Folder"));
    Dir1->setMinimumSize(Twips::toPixels(2565), Twips::toPixels(1890));
    File1 = named(new QListWidget(this), "File1");
    File1->setAccessibleName(QStringLiteral("Files"));
    File1->setMinimumSize(Twips::toPixels(2895), Twips::toPixels(2370));
    auto *nameLabel = new QLabel(QStringLiteral("Filename:"), this);
    txtfilename = named(new QLineEdit(this), "txtfilename");
    nameLabel->setBuddy(txtfilename);
    Command1 = named(new QPushButton(QStringLiteral("&Add"), this), "Command1");
    auto *typesLabel = new QLabel(QStringLiteral("File Types:"), this);
    Combo1 = named(new QComboBox(this), "Combo1");
    Combo1->addItems(
        {QStringLiteral("All Files (*.*)"), QStringLiteral("Custom Files (*.mid, *.art, *.voc, *.con, *.wav) ")});
    typesLabel->setBuddy(Combo1);
    Command2 = named(new QPushButton(QStringLiteral("Cancel"), this), "Command2");
    for (QPushButton *button : {Command1, Command2}) {
        button->setMinimumWidth(Twips::toPixels(915));
        button->setAutoDefault(false);
    }

    auto *grid = new QGridLayout(this);
    grid->addWidget(Drive1, 0, 0, 1, 2);
    grid->addWidget(Dir1, 1, 0, 1, 2);
    grid->addWidget(File1, 0, 2, 2, 2);
    grid->addWidget(nameLabel, 2, 0);
    grid->addWidget(txtfilename, 2, 1, 1, 2);
    grid->addWidget(Command1, 2, 3);
    grid->addWidget(typesLabel, 3, 0);
    grid->addWidget(Combo1, 3, 1, 1, 2);
    grid->addWidget(Command2, 3, 3);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(2, 1);

    connect(Drive1, &QComboBox::activated, this, &FrmBrowse1::Drive1_Change);
    connect(Dir1, &FolderView::afterNodeSelect, this, &FrmBrowse1::Dir1_Change);
    connect(File1, &QListWidget::itemClicked, this, &FrmBrowse1::File1_Click);
    connect(File1, &QListWidget::currentRowChanged, this, &FrmBrowse1::File1_Click);
    connect(File1, &QListWidget::itemDoubleClicked, this, &FrmBrowse1::File1_DblClick);
    connect(Combo1, &QComboBox::currentIndexChanged, this, &FrmBrowse1::Combo1_Click);
    connect(txtfilename, &QLineEdit::returnPressed, this, &FrmBrowse1::Command1_Click);
    connect(Command1, &QPushButton::clicked, this, &FrmBrowse1::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &FrmBrowse1::Command2_Click);
}

QString FrmBrowse1::driveOf(const QString &path)
{
    const QString absolute = QFileInfo(path.isEmpty() ? QStringLiteral("/") : path).absoluteFilePath();
    QString best = QStringLiteral("/");
    for (const QString &root : drives())
        if ((absolute == root || absolute.startsWith(root + QLatin1Char('/'))) && root.size() > best.size())
            best = root;
    return best;
}

void FrmBrowse1::setDrive(const QString &path)
{
    const QString root = driveOf(path);
    if (Drive1->findText(root) < 0)
        Drive1->addItem(root);
    Drive1->setCurrentIndex(Drive1->findText(root));
    Dir1->setRootFolder(root);
}

void FrmBrowse1::setFolder(const QString &folder)
{
    m_folder = folder.isEmpty() ? QStringLiteral("/") : folder;
    Dir1->SelectNode(m_folder);
    readFiles();
}

QString FrmBrowse1::folder() const
{
    return m_folder;
}

QStringList FrmBrowse1::chosenPaths() const
{
    if (txtfilename->text().isEmpty())
        return {};
    return {txtfilename->text()};
}

void FrmBrowse1::activated()
{
    // Files added since the last showing appear.
    readFiles();
}

// The list read again starts with no file chosen, so an earlier choice
// never comes back into the file-name box by itself.
void FrmBrowse1::readFiles()
{
    File1->clear();
    const QStringList filters =
        QString::fromLatin1(patterns[std::max(0, Combo1->currentIndex())]).split(QLatin1Char(';'));
    QDir dir(m_folder);
    dir.setNameFilters(filters);
    dir.setFilter(QDir::Files);
    dir.setSorting(QDir::Name | QDir::IgnoreCase);
    File1->addItems(dir.entryList());
}

void FrmBrowse1::Drive1_Change(int index)
{
    const QString root = Drive1->itemText(index);
    // A drive that is not ready leaves the folder where it was.
    if (!PathHelpers::DriveReady(root) || !QFileInfo(root).isDir())
        return;
    Dir1->setRootFolder(root);
    setFolder(root);
}

void FrmBrowse1::Dir1_Change(const QString &path)
{
    if (path == m_folder)
        return;
    m_folder = path;
    readFiles();
}

void FrmBrowse1::File1_Click()
{
    QListWidgetItem *item = File1->currentItem();
    if (!item)
        return;
    // A root already ends in its separator: one is enough.
    txtfilename->setText(PathRules::host().join(m_folder, item->text()));
}

void FrmBrowse1::File1_DblClick()
{
    File1_Click();
    hide();
}

void FrmBrowse1::Combo1_Click(int)
{
    readFiles();
}

void FrmBrowse1::Command1_Click()
{
    if (PathHelpers::FileExists(txtfilename->text())) {
        hide();
        return;
    }
    m_ctx.msgBox(QStringLiteral("This File does not Exist..."), Msg::OkOnly, Msg::Exclamation, txtfilename->text());
    txtfilename->clear();
}

void FrmBrowse1::Command2_Click()
{
    txtfilename->clear();
    hide();
}

void FrmBrowse1::reject()
{
    Command2_Click();
}
