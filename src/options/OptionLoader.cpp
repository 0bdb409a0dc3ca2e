#include "options/OptionLoader.h"

#include "frame/Conversions.h"
#include "frame/MainWindow.h"
#include "frame/OptionControls.h"
#include "frame/ProgramContext.h"
#include "frame/ProgramOptionKeys.h"
#include "options/FrmOptions.h"
#include "platform/FileSystem.h"
#include "platform/KivError.h"
#include "platform/PathRules.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTabWidget>

namespace OptionLoader {

namespace {

namespace K = ProgramOptionKeys;

// Thrown past the remaining steps once the fault dialog has ended the loading.
struct LoadingEnded {};

} // namespace

void loadoptionreg(ProgramContext &ctx)
{
    LoadFaults faults;
    loadoptionreg(ctx, faults);
}

namespace {

// One run of the loader over the page: every step is guarded, so a failure
// counts and the loader goes on.
class Loader {
public:
    Loader(ProgramContext &ctx, LoadFaults &faults) : ctx(ctx), page(ctx.frmOptions()), faults(faults) {}

    // The order of the reads matters: each value runs its control's reaction
    // before the next is read.
    void readGeneral();
    void readEdition();
    void readSound();
    void readBorders();
    void readAdvanced();
    void makeFavoritesFolder();
    void findSetupProgram();

private:
    void step(int number, const std::function<void()> &work);
    QString read(const SettingKey &key, const QString &missing)
    {
        return ctx.readSetting(ProgramOptionKeys::section, key.name, missing);
    }
    QString read(const SettingKey &key) { return read(key, key.missing); }
    void box(int number, const SettingKey &key, QCheckBox *control)
    {
        step(number, [&] { OptionControls::setBoxFromText(control, read(key)); });
    }
    void text(int number, const SettingKey &key, QLineEdit *control)
    {
        step(number, [&] { control->setText(read(key)); });
    }

    ProgramContext &ctx;
    FrmOptions &page;
    LoadFaults &faults;
};

void Loader::step(int number, const std::function<void()> &work)
{
    try {
        page.runGuarded(work);
    } catch (...) {
        ++faults.count;
        faults.lastStep = number;
        if (faults.count >= faultLimit) {
            ctx.reportFault(FaultReport{.location = QStringLiteral("LOOP8F461"),
                                        .step = QString::number(number),
                                        .number = QStringLiteral("9002"),
                                        .mayContinue = QStringLiteral("1")});
            throw LoadingEnded{};
        }
    }
}

void Loader::readGeneral()
{
    box(2, K::keykillOption, page.dskeys1);
    box(3, K::keykillOptionBuild, page.dskeys2);
    box(4, K::enableSvgaMode, page.ChkSVGA);
    box(5, K::updateCheck, page.ChKCheckUpdate);
    text(6, K::duke3DFull, page.pdf);
    step(7, [&] { OptionControls::setIndexFromText(page.cvno, read(K::version)); });
    text(8, K::mapsDir, page.md);
    text(10, K::editorFull, page.medf);
    text(12, K::viewFull, page.npdf);
    step(12, [&] { page.TxtFavFileToUse->setText(read(K::kivFavFile, ctx.programPath(QStringLiteral("Favorites")))); });
    text(13, K::pcxViewerFull, page.pvdf);
    text(13, K::browser, page.TxtBrowser);
    box(15, K::exitAfterLaunch, page.exital);
    box(16, K::detectScreenShots, page.det);
    box(17, K::mapProperties, page.emp);
    box(18, K::passSwitch, page.pass);
}

// The edition: two separate comparisons, each a fault of its own.
void Loader::readEdition()
{
    QString registration;
    step(24, [&] { registration = read(K::registration); });
    step(25, [&] {
        if (Conv::toNumber(registration) == 1)
            page.regfull->setChecked(true);
    });
    step(26, [&] {
        if (Conv::toNumber(registration) == 0)
            page.regsw->setChecked(true);
    });
}

void Loader::readSound()
{
    box(26, K::setBlasterEnable, page.ChkSetBlaster);
    text(26, K::setblasterCommand, page.TxtSetBlaster);
    // The second key of the SVGA box is read last, so it decides.
    box(26, K::svgaSupport, page.ChkSVGA);
}

void Loader::readBorders()
{
    QString border;
    step(27, [&] { border = read(K::displayBorder); });
    step(28, [&] { page.b2->setChecked(true); });
    step(29, [&] {
        if (Conv::toNumber(border) == 1)
            page.b1->setChecked(true);
    });
    step(30, [&] {
        if (Conv::toNumber(border) == 2)
            page.b2->setChecked(true);
    });
    step(31, [&] {
        if (Conv::toNumber(border) == 3)
            page.b3->setChecked(true);
    });
}

void Loader::readAdvanced()
{
    box(33, K::loadDemoDialog, page.sld);
    box(34, K::editMapDialog, page.sem);
    box(37, K::showPropertiesNotEnabled, page.smpne);
    box(41, K::buildOpeningScreen, page.sbos);
    text(42, K::switchAfterName, page.saf);
    text(43, K::switchBeforeName, page.sbf);
    text(44, K::userMapCommand, page.cmd);
    box(44, K::shellSetup, page.ChkShellSetup);
    box(48, K::editorShellProgram, page.uspflme);
    box(49, K::useShellProgram, page.usp);
    box(52, K::reopenKiv, page.reopenkiv);
    box(53, K::batchFilePause, page.batchpause);
    box(53, K::pauseAfter, page.cpdl);
    box(53, K::loadGroup, page.chkGroupLoad);
}

// A missing favorites folder is made again; only its last part.
void Loader::makeFavoritesFolder()
{
    bool favoritesMissing = false;
    step(53, [&] { favoritesMissing = !FileSystem::exists(page.TxtFavFileToUse->text()); });
    if (!favoritesMissing)
        return;
    step(53, [&] {
        const QString folder = page.TxtFavFileToUse->text();
        if (folder.isEmpty() || !QDir().mkdir(folder))
            throw KivError(FileSystem::exists(PathRules::host().folder(folder)) ? ErrNo::PathFileAccess
                                                                                : ErrNo::PathNotFound,
                           QStringLiteral("Cannot create the folder %1").arg(folder));
    });
    step(53, [&] {
        ctx.msgBox(QStringLiteral("The Favorites Folder in the Program Options Page Does not exist... KIV will try to "
                                  "Create it."),
                   Msg::OkOnly, Msg::Exclamation);
    });
}

void Loader::findSetupProgram()
{
    step(55, [&] {
        const QString folder = page.pd->text();
        ctx.state().DefaultSetup =
            folder.isEmpty() ? PathRules::host().join(folder, QStringLiteral("Setup.exe"))
                             : FileSystem::resolveCase(PathRules::host().join(folder, QStringLiteral("Setup.exe")));
    });
}

} // namespace

void loadoptionreg(ProgramContext &ctx, LoadFaults &faults)
{
    Loader loader(ctx, faults);
    try {
        loader.readGeneral();
        loader.readEdition();
        loader.readSound();
        loader.readBorders();
        loader.readAdvanced();
        loader.makeFavoritesFolder();
        loader.findSetupProgram();
    } catch (const LoadingEnded &) {
        return;
    }

    if (faults.count == 0)
        return;
    ctx.msgBox(QStringLiteral("The Program Option Settings may be Corrupt...\r\n You May Wish To Open the Program "
                              "Options Page to Check the Settings."),
               Msg::OkOnly, Msg::Exclamation, QStringLiteral("Options Error ") + Conv::numText(faults.lastStep));
    // What failed to load is stored again as the page now holds it.
    ctx.frmOptions().ok1();
}

void OptionSetup(ProgramContext &ctx)
{
    FrmOptions &page = ctx.frmOptions();
    ctx.mainWindow().loadoptionreg();
    if (ctx.programEnded())
        return;
    page.SSTab1->setCurrentIndex(0);
    for (QListWidget *list : {page.List1, page.List2, page.List3, page.List4})
        list->clear();
    ctx.mainWindow().LoadToolbarOrder();
    if (ctx.programEnded())
        return;
    page.enabbuttons();
}

} // namespace OptionLoader
