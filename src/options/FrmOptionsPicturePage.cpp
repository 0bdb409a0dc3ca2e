// The first run's picture page of the options page, and the move from the
// old favorites format.
#include "mainwindow/MainViews.h"
#include "options/FrmOptions.h"

#include "frame/Help.h"
#include "frame/PathHelpers.h"
#include "frame/SettingsKeys.h"
#include "frame/Twips.h"
#include "mainwindow/FileView.h"
#include "platform/FileSystem.h"
#include "platform/KivError.h"

#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

void FrmOptions::wireWizard()
{
    connect(CmdNext, &QPushButton::clicked, this, &FrmOptions::leavePicturePage);
}

void FrmOptions::showPicturePage()
{
    SSTab1->hide();
    for (QPushButton *button : {Command9, Command2, default_, ok})
        button->hide();
    IntroFrame->setGeometry(rect());
    IntroFrame->show();
    IntroFrame->raise();
}

void FrmOptions::leavePicturePage()
{
    m_ctx.state().FirstTimeConstant = true;
    try {
        m_ctx.writeSetting(SettingsKeys::section, SettingsKeys::version120.name, QStringLiteral("1"));
    } catch (const KivError &) {
        // A mark of the set-up that nothing reads; the set-up goes on.
    }
    SSTab1->show();
    for (QPushButton *button : {Command9, Command2, default_, ok})
        button->show();
    IntroFrame->move(Twips::toPixels(7000), 0);
    IntroFrame->hide();
    Command2->setText(QStringLiteral("Exit"));
    lookUpDefaultBrowser();
    m_ctx.msgBox(QStringLiteral("Please take the time to set up the Program Options ."), Msg::OkOnly, Msg::Information,
                 QStringLiteral("Welcome to KIV"));
    m_ctx.state().dlite = true;
    m_ctx.state().FirstTimeCheckUD = true;
    CmdNext->setEnabled(false);
}

void FrmOptions::SubOldFavFormat(bool skipMessage)
{
    if (m_ctx.state().viewmode == QLatin1String("2"))
        m_ctx.views().FavFile1->RefreshView();
    if (!skipMessage) {
        const QString oldLocation = TxtFavFileToUse->text();
        const QString newLocation = m_ctx.programPath(QStringLiteral("Favorites"));
        TxtFavFileToUse->setText(newLocation);
        ok1();
        if (m_ctx.programEnded())
            return;
        const QString crLf = QStringLiteral("\r\n");
        const QString question = QStringLiteral("An Old Favorites Path is Listed in the Options Page will") + crLf +
                                 QStringLiteral("Changed to a New Format Implemented in KIV V1.3 and Higher.") + crLf +
                                 crLf + QStringLiteral("Old Location:   ") + oldLocation + crLf +
                                 QStringLiteral("New Location:   ") + newLocation + crLf + crLf +
                                 QStringLiteral("Do you want to View Important Information about the New Changes?");
        if (m_ctx.msgBox(question, Msg::YesNo, Msg::Information, QStringLiteral("Old Favorites Format Found")) !=
            Msg::Yes)
            return;
    }
    const QString page = FileSystem::resolveCase(m_ctx.programPath(QStringLiteral("help/updatedfav.htm")));
    if (PathHelpers::FileExists(page))
        Help::openByAssociation(m_ctx, page);
    else
        m_ctx.msgBox(QStringLiteral("Cannot find the Help File... You may have to Reinstall KIV."), Msg::OkOnly,
                     Msg::Exclamation, page);
}
