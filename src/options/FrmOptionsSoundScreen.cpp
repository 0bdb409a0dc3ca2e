// The sound and screen options of the options page.
#include "frame/MainWindow.h"
#include "options/FrmOptions.h"

#include "BuildSettings.h"
#include "frame/Conversions.h"
#include "frame/LinkLabel.h"
#include "frame/OptionControls.h"
#include "frame/PathHelpers.h"
#include "frame/WebPages.h"
#include "options/BlasterGrab.h"
#include "options/GameVersion.h"
#include "platform/FileSystem.h"
#include "platform/KivError.h"
#include "platform/PathRules.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>

using OptionControls::boxValue;
using OptionControls::setBoxValue;

namespace {

// Text and background of the line box, for every colour group.
void paintLine(QLineEdit *box, const QColor &text, const QColor &background)
{
    QPalette palette = box->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Text, text);
        palette.setColor(group, QPalette::Base, background);
    }
    box->setPalette(palette);
}

} // namespace

void FrmOptions::wireSoundOptions()
{
    connect(ChkSetBlaster, &QCheckBox::stateChanged, this, guarded(&FrmOptions::ChkSetBlaster_Click));
    connect(Label17, &LinkLabel::clicked, this, &FrmOptions::Label17_Click);
    connect(Label16, &LinkLabel::clicked, this, guarded(&FrmOptions::Label16_Click));
    connect(ChkSVGA, &QCheckBox::stateChanged, this, guarded(&FrmOptions::ChkSVGA_Click));
    connect(lblDNP, &LinkLabel::clicked, this, guarded(&FrmOptions::lblDNP_Click));
}

void FrmOptions::ChkSetBlaster_Click()
{
    switch (boxValue(ChkSetBlaster)) {
    case 0:
        Label17->setEnabled(false);
        TxtSetBlaster->setEnabled(false);
        paintLine(TxtSetBlaster, QColor(160, 160, 160), QColor(227, 227, 227));
        break;
    case 1: {
        Label17->setEnabled(true);
        TxtSetBlaster->setEnabled(true);
        const QPalette system = QApplication::palette(TxtSetBlaster);
        paintLine(TxtSetBlaster, system.color(QPalette::Active, QPalette::Text),
                  system.color(QPalette::Active, QPalette::Base));
        break;
    }
    default:
        break;
    }
}

// Builds the SET BLASTER line from the game's configuration file.
void FrmOptions::Label17_Click()
{
    int step = 1;
    try {
        const QString folder = pd->text();
        if (folder.trimmed().isEmpty() || !FileSystem::exists(folder)) {
            m_ctx.msgBox(QStringLiteral("You must select a Valid Duke Nukem Location in the `Locations` Section "
                                        "First..."),
                         Msg::OkOnly, Msg::Exclamation, QStringLiteral("File Error"));
            return;
        }
        step = 2;
        const QString config = FileSystem::resolveCase(PathRules::host().join(folder, QStringLiteral("duke3d.cfg")));
        // A folder, a named pipe or a device of that name counts as no file.
        if (!FileSystem::isRegularFile(config)) {
            m_ctx.msgBox(QStringLiteral("The Duke3d.cfg File Does not exist in The Current Duke Nukem Folder..."),
                         Msg::OkOnly, Msg::Exclamation, QStringLiteral("Cannot Scan Config File"));
            return;
        }
        step = 3;
        Conv::ItemReader items(Conv::readHead8(config, GameVersion::configReadLimit));
        step = 5;
        const BlasterGrab::Result found = BlasterGrab::scan(items);
        if (found.outcome != BlasterGrab::Outcome::Found) {
            // A value that does not belong in a batch line counts as not extracted.
            m_ctx.msgBox(QStringLiteral("Unable to Fully Extract Details from Duke3d.cfg..."), Msg::OkOnly,
                         Msg::Exclamation, QStringLiteral("File Error"));
            return;
        }
        step = 6;
        TxtSetBlaster->setText(BlasterGrab::blasterLine(found.details));
        step = 7;
        m_ctx.msgBox(QStringLiteral("Setting Entered as ") + TxtSetBlaster->text(), Msg::OkOnly, Msg::Information,
                     QStringLiteral("Scanning Complete"));
    } catch (const KivError &e) {
        m_ctx.msgBox(QStringLiteral("Cannot Grab Settings... "), Msg::OkOnly, Msg::Exclamation,
                     QStringLiteral("Error ") + Conv::numText(step) + QLatin1Char(':') + Conv::numText(e.number()));
    } catch (const std::exception &) {
        m_ctx.msgBox(QStringLiteral("Cannot Grab Settings... "), Msg::OkOnly, Msg::Exclamation,
                     QStringLiteral("Error ") + Conv::numText(step) + QLatin1Char(':') + Conv::numText(0));
    }
}

void FrmOptions::Label16_Click()
{
    const QString BrowserPage = FileSystem::resolveCase(m_ctx.programPath(QStringLiteral("Help/Sound.htm")));
    if (PathHelpers::FileExists(BrowserPage))
        WebPages::OpenInBrowser(m_ctx, BrowserPage);
    else
        m_ctx.msgBox(QStringLiteral("The Sound Help File does not Exist...\r\n\r\n") + BrowserPage, Msg::OkOnly,
                     Msg::Exclamation, QStringLiteral("Help Error"));
}

// The SVGA patch runs through the game's batch file and needs NOLFB.COM.
void FrmOptions::ChkSVGA_Click()
{
    if (boxValue(usp) == 0)
        setBoxValue(usp, 1);
    if (boxValue(ChkSVGA) == 1 && !m_ctx.state().Loading &&
        !PathHelpers::FileExists(FileSystem::resolveCase(m_ctx.state().noflb))) {
        m_ctx.msgBox(QStringLiteral("The `NOFLB.COM` File does not exist in the KIV Folder...\r\n\r\nDownload "
                                    "`NOFLB.ZIP` in the KIV Download Page from \r\n") +
                         QStringLiteral(KIV_MAKER_SITE) + QStringLiteral(". "),
                     Msg::OkOnly, Msg::Exclamation, QStringLiteral("Missing File: ") + m_ctx.state().noflb);
        setBoxValue(ChkSVGA, 0);
    }
}

void FrmOptions::lblDNP_Click()
{
    m_ctx.state().InternetSite = QStringLiteral("Port");
    m_ctx.mainWindow().Internet();
}
