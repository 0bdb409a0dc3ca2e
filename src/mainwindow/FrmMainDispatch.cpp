// The double-click dispatch: acting on the selection by its kind alone.
#include "mainwindow/FrmMain.h"

#include "frame/Conversions.h"
#include "frame/PathHelpers.h"
#include "launcher/FrmLSHistory.h"
#include "mainwindow/Dispatch.h"
#include "platform/Desktop.h"
#include "platform/KivError.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>

namespace {

// Makes the selection's folder current (a root is held as the empty text).
void makeCurrent(const QString &folder)
{
    const QString path = folder.isEmpty() ? QStringLiteral("/") : folder;
    if (!QDir::setCurrent(path))
        throw KivError(ErrNo::PathNotFound, QStringLiteral("Path not found: %1").arg(path));
}

// Hands a kind the program knows to the launcher or the properties; false
// leaves the file to the desktop.
bool handOver(FrmMain &main, ProgramContext &ctx, Dispatch::Action action, bool normalProps)
{
    switch (action) {
    case Dispatch::Action::LoadMap:
        main.loadmap();
        return true;
    case Dispatch::Action::LoadText:
        main.loadtext();
        return true;
    case Dispatch::Action::LoadProps:
        if (normalProps)
            ctx.buffer().tmp6 = ModeWord::NORMALPROPS;
        main.loadprops();
        return true;
    case Dispatch::Action::Nothing:
    case Dispatch::Action::Open:
        break;
    }
    return false;
}

} // namespace

bool FrmMain::refusedInvalidEntry()
{
    if (!InvalidEntry)
        return false;
    m_ctx.msgBox(QStringLiteral("   The File belonging to this Entry does not Exist... "), Msg::OkOnly,
                 Msg::Exclamation, QStringLiteral("File Error"));
    return true;
}

void FrmMain::DoubleClick()
{
    int step = 0;
    try {
        step = 2;
        if (refusedInvalidEntry())
            return;
        step = 5;
        // A folder of the explorer opens in the list whatever its name ends
        // with: it is never launched as the kind of file its name suggests.
        if (m_ctx.state().viewmode == QLatin1String("1") && !umfi->text().isEmpty() && QFileInfo(umdf).isDir()) {
            listFolderOpened(umdf);
            return;
        }
        const QString kind = PathHelpers::FileKind(umfi->text());
        step = 6;
        const Dispatch::Action action = Dispatch::byKind(kind);
        if (action == Dispatch::Action::Nothing) {
            m_ctx.msgBox(QStringLiteral("You Must Select a File First..."), Msg::OkOnly, Msg::Exclamation,
                         QStringLiteral("No File To Load"));
            return;
        }
        if (handOver(*this, m_ctx, action, true))
            return;
        step = 40;
        makeCurrent(umdi->text());
        step = 41;
        if (mnueditls->isChecked())
            EditLaunchString(); // a refusal leaves ls as it was; the open goes ahead
        step = 45;
        m_ctx.frmLSHistory().addtolist();
        step = 50;
        // Opened by its file type only: the program never executes a file the
        // player merely opened. The desktop's answer is not examined.
        m_ctx.desktop().openFile(ls->text());
    } catch (const KivError &error) {
        if (step == 40 || step == 50) {
            m_ctx.msgBox(QStringLiteral("Unable to Execute that File... Check that it is still accessable.") +
                             QStringLiteral("\r\n\r\n") + umdf,
                         Msg::OkOnly, Msg::Exclamation,
                         QStringLiteral("File Error ") + Conv::numText(step) + QLatin1Char(':') +
                             Conv::numText(error.number()));
            return;
        }
        m_ctx.reportFault({.location = QStringLiteral("DCK87431"),
                           .step = QString::number(step),
                           .number = QString::number(error.number())});
    }
}

// The favorites list's own dispatch: the target of the entry, opened by its
// path, without the edit box or a history row. Like DoubleClick it refuses an
// entry whose target is missing, so such an entry never launches or opens the
// previous selection.
void FrmMain::favoritesDoubleClick()
{
    int step = 0;
    try {
        if (refusedInvalidEntry())
            return;
        step = 11;
        const QString kind = PathHelpers::FileKind(umfi->text());
        step = 12;
        const Dispatch::Action action = Dispatch::byKind(kind);
        if (action == Dispatch::Action::Nothing || handOver(*this, m_ctx, action, false))
            return;
        step = 15;
        makeCurrent(umdi->text());
        step = 20;
        m_ctx.desktop().openFile(umdf);
    } catch (const KivError &error) {
        m_ctx.reportFault({.location = QStringLiteral("Main-buffer.file1-dblclick"),
                           .step = QString::number(step),
                           .number = QString::number(error.number()),
                           .description = error.description()});
    }
}

void FrmMain::PreLoadProps()
{
    if (m_ctx.state().viewmode == QLatin1String("2") && umfi->text().isEmpty()) {
        m_ctx.msgBox(QStringLiteral("You Must Select An Entry..."), Msg::OkOnly, Msg::Exclamation,
                     QStringLiteral("No File to View Proprties"));
        return;
    }
    if (!umfi->text().isEmpty()) {
        m_ctx.buffer().tmp6 = ModeWord::NORMALPROPS;
        loadprops();
        return;
    }
    PathHelpers::ShowFileProperties(m_ctx.desktop(), umdi->text());
}
