// The result list: a row leads the main window to its file (SubClick), and
// Enter or a double-click then acts on it through the main window's
// double-click command.
#include "files/FSearch.h"

#include "files/MainWindowLinks.h"
#include "files/SeekFolderList.h"
#include "frame/Conversions.h"
#include "platform/KivError.h"
#include "platform/PathRules.h"

#include <QListWidget>
#include <QPushButton>

namespace {

constexpr int pathRole = Qt::UserRole + 1;

int programButton(Qt::MouseButton button)
{
    switch (button) {
    case Qt::RightButton:
        return 2;
    case Qt::MiddleButton:
        return 4;
    default:
        return 1;
    }
}

} // namespace

void FSearch::addResult(const QString &text, const QString &path)
{
    auto *item = new QListWidgetItem(text);
    item->setData(pathRole, path);
    List1->addItem(item);
}

void FSearch::Dirlist_Follow(const QString &folder, const QStringList &subfolders)
{
    if (m_running && Dirlist->isVisible())
        Dirlist->showListing(folder, subfolders);
}

void FSearch::dropDefault()
{
    m_defaultGone = true;
    Command2->setDefault(false);
}

void FSearch::List1_MouseUp(int button)
{
    if (List1->selectedItems().isEmpty())
        return;
    dropDefault();
    m_mouseButton = programButton(static_cast<Qt::MouseButton>(button));
    SubClick();
}

void FSearch::List1_KeyDown()
{
    dropDefault();
}

void FSearch::List1_KeyUp(int key)
{
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        List1_DblClick();
        return;
    }
    if (List1->selectedItems().isEmpty())
        return;
    dropDefault();
    m_mouseButton = 0;
    SubClick();
}

// Acts on the file a navigation reached: nothing for the empty-result row or
// after a failed navigation.
void FSearch::List1_DblClick()
{
    if (m_navigated)
        MainWindowLinks::DoubleClick(m_ctx);
    if (m_ctx.programEnded() || m_ctx.fSearchLoaded() != this)
        return;
    List1->clearSelection();
    List1->setCurrentItem(nullptr);
    m_navigated = false;
}

void FSearch::SubClick()
{
    m_navigated = false;
    const QListWidgetItem *item = List1->currentItem();
    if (!item || !item->isSelected())
        return;
    const PathRules &rules = PathRules::host();
    int step = 1;
    if (item->text().trimmed().toUpper().startsWith(QLatin1String("NO MATCHES")))
        return;
    step = 11;
    const QString path = item->data(pathRole).toString();
    const QString folder = rules.folder(path);
    const QString name = rules.fileName(item->text());
    const QString accessError = QStringLiteral("There is an Error Accessing That File...  ") + name;
    step = 16;
    // The result is in the explorer: the favorites view would leave the
    // selection, and Enter's launch, on the favorite selected there.
    MainWindowLinks::showExplorer(m_ctx);
    const bool shown = MainWindowLinks::listShows(m_ctx, folder);
    if (!MainWindowLinks::selectFolder(m_ctx, folder)) {
        m_ctx.msgBox(accessError, Msg::OkOnly, Msg::Exclamation, QStringLiteral("Error ") + Conv::numText(step));
        return;
    }
    step = 22;
    setStatusText(QStringLiteral("Please Wait... Moving to That Folder Path."));
    step = 28;
    if (!MainWindowLinks::selectFolder(m_ctx, folder)) {
        m_ctx.msgBox(QStringLiteral("Cannot move to Folder:   ") + folder, Msg::OkOnly, Msg::Exclamation,
                     QStringLiteral("Error ") + Conv::numText(step));
        return;
    }
    step = 30;
    const QString listed = MainWindowLinks::listedPath(m_ctx, path, shown);
    if (m_ctx.fSearchLoaded() != this)
        return; // closed while the list filled
    if (listed.isEmpty()) {
        m_ctx.msgBox(accessError, Msg::OkOnly, Msg::Exclamation, QStringLiteral("Error ") + Conv::numText(0));
        return;
    }
    step = 50;
    MainWindowLinks::selectAndRunPipeline(m_ctx, listed, m_mouseButton);
    if (m_ctx.programEnded() || m_ctx.fSearchLoaded() != this)
        return;
    step = 55;
    setStatusText(MainWindowLinks::selection(m_ctx));
    m_navigated = true;
}
