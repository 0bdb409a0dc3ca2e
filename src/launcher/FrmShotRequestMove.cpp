// The Ok of the new-screenshot dialog: the screenshots still listed stay in
// the game folder or move into the destination, each through the file layer
// and checked. A screenshot that cannot move stays in the game folder, and
// the message names it.
#include "launcher/FrmShotRequest.h"

#include "files/NameTest.h"
#include "frame/Conversions.h"
#include "frame/PathHelpers.h"
#include "frame/ProgramOptions.h"
#include "launcher/CompanionStart.h"
#include "launcher/ScreenshotNames.h"
#include "platform/FileAttributes.h"
#include "platform/FileOperations.h"
#include "platform/FileSystem.h"
#include "platform/KivError.h"
#include "platform/PathRules.h"

#include <QApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>

namespace {

const QString crlf = QStringLiteral("\r\n");

// The existing entry of a name in a folder, found without regard to case
// (hidden ones too); empty when there is none.
QString existingEntry(const QString &folder, const QString &name)
{
    const QString path = FileSystem::resolveCase(PathRules::host().join(folder, name));
    return QFileInfo::exists(path) || QFileInfo(path).isSymLink() ? path : QString();
}

} // namespace

QString FrmShotRequest::gameFolder() const
{
    return m_ctx.options().gameFolder();
}

QString FrmShotRequest::sourceOf(int row) const
{
    return PathRules::host().join(gameFolder(), fileOf(row));
}

bool FrmShotRequest::isGameFolder(const QString &folder) const
{
    return folder.compare(gameFolder(), Qt::CaseInsensitive) == 0 || CompanionStart::sameFolder(folder, gameFolder());
}

void FrmShotRequest::Command2_Click()
{
    Command2->setEnabled(false);
    StatusBar1->showMessage(QStringLiteral("preparing..."));
    if (optleave->isChecked()) {
        hide();
        return;
    }
    const QString destination = Text1->text();
    if (isGameFolder(destination)) {
        m_ctx.msgBox(QStringLiteral("The Files are already in the Duke Nukem Folder") + crlf +
                         QStringLiteral("Please Select Another Folder, or Click `Cancel`") + crlf +
                         QStringLiteral("To Leave The Files in The Current Folder."),
                     Msg::OkOnly, Msg::Exclamation, QStringLiteral("Files Already Exist in That Folder"));
        return;
    }
    // No maps folder set and the game folder selected leave no destination:
    // the names alone would put the screenshots at the file system's root.
    if (destination.trimmed().isEmpty()) {
        m_ctx.msgBox(QStringLiteral("There is no Folder to Move the Files to...") + crlf +
                         QStringLiteral("Please Select a Folder with `Browse`, or Click `Cancel`") + crlf +
                         QStringLiteral("To Leave The Files in The Current Folder."),
                     Msg::OkOnly, Msg::Exclamation, QStringLiteral("No Destination Folder"));
        return;
    }
    m_failures = 0;
    if (optauto->isChecked()) {
        moveAuto(destination);
    } else {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        moveOwnNames(destination);
        QApplication::restoreOverrideCursor();
    }
    hide();
}

bool FrmShotRequest::countFailure()
{
    if (++m_failures <= 10)
        return true;
    m_ctx.msgBox(QStringLiteral("A Repeated Error is Occuring... Aborting"), Msg::OkOnly, Msg::Critical,
                 QStringLiteral("File Error"));
    return false;
}

// Automatic names: the number runs on across the rows, past every name the
// destination holds in any letter case.
void FrmShotRequest::moveAuto(const QString &destination)
{
    const auto taken = [&destination](const QString &name) { return !existingEntry(destination, name).isEmpty(); };
    int n = -1;
    for (int row = 0; row < List1->count(); ++row) {
        try {
            ++n;
            const QString name = ScreenshotNames::nextFree(n, fileOf(row).right(4), taken);
            moveShot(row, PathRules::host().join(destination, name), false);
            StatusBar1->showMessage(QStringLiteral("Moving File: ") + sourceOf(row));
            QCoreApplication::processEvents();
        } catch (const KivError &) {
            if (!countFailure())
                return;
        }
    }
}

void FrmShotRequest::moveOwnNames(const QString &destination)
{
    for (int row = 0; row < List1->count(); ++row) {
        try {
            bool replace = false;
            const QString target = ownTarget(row, destination, replace);
            if (target.isEmpty())
                continue;
            moveShot(row, target, replace);
            StatusBar1->showMessage(QStringLiteral("Moving File: ") + target);
            QCoreApplication::processEvents();
        } catch (const KivError &) {
            if (!countFailure())
                return;
        }
    }
}

QString FrmShotRequest::ownTarget(int row, const QString &destination, bool &replace)
{
    QString name = List1->item(row)->text();
    for (;;) {
        const QString existing = existingEntry(destination, name);
        if (existing.isEmpty())
            return PathRules::host().join(destination, name);
        // Overwrite replaces a file, never a folder: a folder is asked about
        // as manual renaming does.
        if (optover->isChecked() && !QFileInfo(existing).isDir()) {
            if (!FileAttributes::setNormal(existing))
                m_ctx.msgBox(QStringLiteral("Cannot Overwrite the Existing Screenshot..."), Msg::OkOnly,
                             Msg::Exclamation, List1->item(row)->text());
            replace = true;
            return existing;
        }
        name = askNewName(row, name);
        if (name.isEmpty())
            return QString();
    }
}

// The new name for a row whose name is taken: asked until it is one a file
// can have; empty (also Cancel) leaves the screenshot where it is.
QString FrmShotRequest::askNewName(int row, const QString &name)
{
    InputRequest request;
    request.title = QStringLiteral("Copying ") + List1->item(row)->text() + QStringLiteral(":  File ") +
                    Conv::numText(row + 1) + QStringLiteral(" of ") + Conv::numText(List1->count());
    request.prompt = QStringLiteral("That Folder Already Contains a File Named: ") + QStringLiteral("  ") +
                     name.toLower() + crlf + crlf + QStringLiteral("Please Enter a New Filename");
    for (;;) {
        const QString answer = m_ctx.dialogs().input(request);
        if (answer.isEmpty())
            return QString();
        const QString refusal = ScreenshotNames::refusal(answer);
        if (refusal.isEmpty())
            return answer;
        m_ctx.msgBox(refusal + crlf + answer, Msg::OkOnly, Msg::Exclamation, QStringLiteral("Invalid File Name"));
    }
}

void FrmShotRequest::moveShot(int row, const QString &target, bool replace)
{
    const QString source = sourceOf(row);
    const QString title = PathRules::host().fileName(target);
    if (CompanionStart::samePlace(source, target)) {
        m_ctx.msgBox(QStringLiteral("Cannot Copy The Screenshot... It is already at ") + target, Msg::OkOnly,
                     Msg::Exclamation, title);
        return;
    }
    const FileOpOutcome moved = m_ctx.files().move({{source, target}}, !replace);
    if (moved.result == FileOpOutcome::Failed)
        m_ctx.msgBox(QStringLiteral("Cannot Copy The Screenshot...") + crlf + source +
                         QStringLiteral(" stays in the Duke Nukem Folder.") + crlf + moved.message,
                     Msg::OkOnly, Msg::Exclamation, title);
}
