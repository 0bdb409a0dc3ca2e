// The level screenshot frame of the game options page.

#include "frame/Conversions.h"
#include "frame/DukeOptionKeys.h"
#include "frame/MainWindow.h"
#include "frame/OptionControls.h"
#include "gameoptions/FrmDukeOptions.h"
#include "gameoptions/LevelShots.h"
#include "gameoptions/StoreFailure.h"
#include "platform/FileSystem.h"
#include "platform/KivError.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QScrollBar>

namespace {

// A picture of the ScreenShots folder, its name matched without regard to
// case; a null image when there is none or it cannot be read as a picture.
QImage levelPicture(ProgramContext &ctx, const QString &fileName)
{
    const QString path = FileSystem::resolveCase(ctx.programPath(QStringLiteral("ScreenShots/") + fileName));
    if (!FileSystem::exists(path))
        return QImage();
    return QImage(path);
}

} // namespace

void FrmDukeOptions::disshot()
{
    if (ssenable->checkState() == Qt::Unchecked)
        return;
    if (m_ctx.state().Loading)
        return;
    Buffer &buffer = m_ctx.buffer();
    int step = 3;
    QString lookingFor;
    QString namePrefix;
    try {
        Frame1->setTitle(QStringLiteral("Screenshot For Episode ") + leet->text() + QStringLiteral(" Level  ") +
                         lelt->text());
        step = 4;
        // A number box the player has just emptied names no level yet.
        if (leet->text().trimmed().isEmpty() || lelt->text().trimmed().isEmpty()) {
            HScroll1->setEnabled(false);
            showPlaceholder();
            return;
        }
        buffer.leet = LevelShots::twoDigits(leet->text());
        buffer.lelt = LevelShots::twoDigits(lelt->text());
        step = 5;
        namePrefix = LevelShots::prefix(buffer.leet, buffer.lelt);
        step = 6;
        int found = 0;
        for (int n = 0; n <= 9; ++n) {
            lookingFor = LevelShots::fileName(buffer.leet, buffer.lelt, n);
            // A file that is no readable picture counts as missing.
            const QImage picture = levelPicture(m_ctx, lookingFor);
            if (picture.isNull())
                continue;
            if (found == 0)
                Image1->setPixmap(QPixmap::fromImage(picture));
            ++found;
        }
        step = 7;
        HScroll1->setEnabled(true);
        HScroll1->setRange(0, 9);
        step = 8;
        if (found == 0 || Conv::toNumber(leet->text()) == 99) {
            HScroll1->setEnabled(false);
            showPlaceholder();
        }
    } catch (const KivError &e) {
        m_ctx.reportFault(FaultReport{.location = QStringLiteral("DODH9781"),
                                      .step = QString::number(step),
                                      .number = QString::number(e.number()),
                                      .mayContinue = QStringLiteral("1"),
                                      .description = e.description(),
                                      .context = {lookingFor, namePrefix, buffer.lad()}});
    }
}

void FrmDukeOptions::HScroll1_Change(int index)
{
    if (!HScroll1->isEnabled())
        return;
    const Buffer &buffer = m_ctx.buffer();
    // A missing or unreadable picture leaves the one shown.
    const QImage picture = levelPicture(m_ctx, LevelShots::fileName(buffer.leet, buffer.lelt, index));
    if (!picture.isNull())
        Image1->setPixmap(QPixmap::fromImage(picture));
}

void FrmDukeOptions::ssenable_Click()
{
    storeOrTell(m_ctx, [this] {
        m_ctx.writeSetting(DukeOptionKeys::section, DukeOptionKeys::displayEnabled.name,
                           QString::number(OptionControls::boxValue(ssenable)));
    });
    if (ssenable->checkState() == Qt::Checked) {
        HScroll1->setEnabled(true);
    } else {
        showPlaceholder();
        HScroll1->setEnabled(false);
    }
    disshot();
}

void FrmDukeOptions::getscreens_Click()
{
    m_ctx.state().InternetSite = QStringLiteral("screenshots");
    m_ctx.mainWindow().Internet();
}

void FrmDukeOptions::showPlaceholder()
{
    Image1->clear();
}
