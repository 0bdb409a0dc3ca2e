// The explorer and favorites views: the switch between them, the column set-up
// of both lists, and what the window does on the trees' and lists' own events.
#include "mainwindow/FrmMain.h"

#include "frame/Conversions.h"
#include "frame/PathHelpers.h"
#include "frame/Twips.h"
#include "mainwindow/FileView.h"
#include "mainwindow/FolderView.h"
#include "mainwindow/ViewRules.h"
#include "options/FrmOptions.h"
#include "platform/KivError.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QToolButton>

namespace {

const QString scanning = QStringLiteral(">>>>>> Scanning Folder... Please Wait");

} // namespace

void FrmMain::wireViews()
{
    // Renaming in place is never used: the program's own rename commands serve.
    for (FolderView *tree : {FolderTree1, FavTree1})
        connect(tree, &FolderView::beforeNodeRename, this, [](const QString &, bool *cancel) { *cancel = true; });
    for (FileView *list : {ListView1, FavFile1})
        connect(list, &FileView::beginItemRename, this, [](const QString &, bool *cancel) { *cancel = true; });

    connect(FolderTree1, &FolderView::beforeNodeSelect, this,
            [this](const QString &, bool *) { folderTreeBeforeSelect(); });
    connect(FolderTree1, &FolderView::afterNodeSelect, this, &FrmMain::folderTreeAfterSelect);
    connect(FolderTree1, &FolderView::mouseUp, this, [this](int) {
        if (ListView1->SelectedCount() >= 1)
            ListView1->RefreshView();
    });
    connect(FolderTree1, &FolderView::nodeClicked, this, &FrmMain::folderTreeClick);
    connect(FolderTree1, &FolderView::nodeDoubleClicked, this, [this] { ls->setText(scanning); });

    connect(FavTree1, &FolderView::afterNodeSelect, this, &FrmMain::favTreeAfterSelect);
    connect(FavTree1, &FolderView::mouseUp, this, [this](int) {
        if (FavFile1->SelectedCount() >= 1)
            FavFile1->RefreshView();
    });

    connect(ListView1, &FileView::afterFill, this, &FrmMain::listAfterFill);
    connect(FavFile1, &FileView::afterFill, this, &FrmMain::favListAfterFill);
    connect(FavFile1, &FileView::beforeColumnAdd, this, [](const QString &name, bool *add) {
        if (ViewRules::favColumnRefused(name))
            *add = false;
    });
    ListView1->addColumns();
    FavFile1->addColumns();

    // A folder opened in a list is selected in its tree, which the list follows.
    connect(ListView1, &FileView::openFolderRequested, this, &FrmMain::listFolderOpened);
    connect(FavFile1, &FileView::openFolderRequested, this,
            [this](const QString &path) { FavTree1->SelectNode(path); });
}

void FrmMain::folderTreeBeforeSelect()
{
    ls->setText(scanning);
}

void FrmMain::folderTreeAfterSelect(const QString &path)
{
    ListView1->setCurrentFolder(path);
    umdi->setText(path);
    ls->setText(QString());
}

void FrmMain::folderTreeClick()
{
    ls->setText(QString());
    umfi->setText(QString());
}

// A folder opened from the list is a folder chosen in the tree: the folder
// the list clicked on before is no file of the new one.
void FrmMain::listFolderOpened(const QString &path)
{
    FolderTree1->SelectNode(path);
    folderTreeClick();
}

void FrmMain::favTreeAfterSelect(const QString &path)
{
    if (m_ctx.state().Closing)
        return;
    int step = 0;
    try {
        step = 2;
        ls->setText(QString());
        Image4->setIcon(dm);
        umfi->setText(QString());
        umdf.clear();
        step = 3;
        FavTree1->AllowNodeRenaming = false;
        step = 4;
        FavFile1->setCurrentFolder(path);
    } catch (const KivError &error) {
        m_ctx.reportFault({.location = QStringLiteral("OFNC6731"),
                           .step = QString::number(step),
                           .number = QString::number(error.number())});
    }
}

// The widths that start-up restored come back after every fill; a value that
// is no number leaves its column as it is.
void FrmMain::listAfterFill()
{
    const QString widths[] = {m_ctx.state().FileColumn0, m_ctx.state().FileColumn1, m_ctx.state().FileColumn2,
                              m_ctx.state().FileColumn3};
    for (int k = 0; k < 4; ++k) {
        try {
            ListView1->setColumnWidthOf(k, Conv::toInt16(widths[k]));
        } catch (const KivError &) {
            // skipped; the next one is made
        }
    }
}

void FrmMain::favListAfterFill()
{
    HideFavExtensions();
    SubFavColumns();
}

void FrmMain::SubFavColumns()
{
    try {
        FavFile1->setColumnWidthOf(0, ViewRules::favColumnWidth(Twips::fromPixels(FavFile1->width())));
    } catch (const KivError &) {
        // a list too wide for a column width keeps its width
    }
    FavFile1->setColumnName(0, QStringLiteral("Entry Name"));
}

// The click of Image8 and the View menu's "&Switch View Mode".
void FrmMain::switchViewMode()
{
    int step = 0;
    try {
        ls->setText(QString());
        if (m_ctx.state().viewmode == QLatin1String("1")) {
            step = 11;
            const QString favorites = m_ctx.options().favoritesFolder();
            step = 12;
            if (!PathHelpers::FileExists(favorites)) {
                // One level only: its parent must exist.
                const QString parent = PathHelpers::GetFolder(favorites);
                if (favorites.isEmpty() || !QDir().mkdir(favorites))
                    throw KivError(PathHelpers::FileExists(parent) || parent.isEmpty() ? ErrNo::PathFileAccess
                                                                                       : ErrNo::PathNotFound,
                                   QStringLiteral("Cannot create the folder %1.").arg(favorites));
            }
            if (!PathHelpers::FileExists(favorites)) {
                m_ctx.msgBox(
                    QStringLiteral(":The favorites Folder Specified in the Program Options Page Does not Exist..."),
                    Msg::OkOnly, Msg::Exclamation, QStringLiteral("Path Error"));
                return;
            }
            FavFile1->setFilePattern(QStringLiteral("*.kfe"));
            FolderTree1->hide();
            pattern1->hide();
            ListView1->hide();
            splitbar->hide();
            posfav->show();
            DoColor();
            ResizeFavWindows();
            ResizeExpWindows();
            SubFavColumns();
            FavTree1->show();
            FavFile1->show();
            if (FavTree1->RootFolder() != favorites || !FavTree1->hasSelectedNode()) {
                FavTree1->setRootFolder(favorites);
                FavTree1->SelectNode(favorites);
            }
            umfi->setText(QString());
            umdf.clear();
            m_ctx.state().viewmode = QStringLiteral("2");
            DoColor();
        } else if (m_ctx.state().viewmode == QLatin1String("2")) {
            step = 15;
            splitbar->show();
            posfav->hide();
            pattern1->show();
            FavTree1->hide();
            FavFile1->hide();
            ResizeExpWindows();
            ResizeFavWindows();
            DoColor();
            ListView1->show();
            FolderTree1->show();
            umfi->setText(QString());
            umdf.clear();
            m_ctx.state().viewmode = QStringLiteral("1");
            DoColor();
        }
    } catch (const KivError &error) {
        if (step == 11 || step == 12 || step == 15)
            m_ctx.msgBox(
                QStringLiteral(
                    "Cannot Create the Favorites Folder... Please check the Location in the Program Options Page,"),
                Msg::OkOnly, Msg::Exclamation, QStringLiteral("Error ") + Conv::numText(error.number()));
    }
}
