#include "options/OptionLoader.h"

#include "frame/Conversions.h"
#include "frame/ProgramContext.h"
#include "mainwindow/FrmMain.h"
#include "options/FrmOptions.h"
#include "options/OptionControls.h"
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

const QString section = QStringLiteral("Program Options");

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
    QString read(const QString &key, const QString &missing) { return ctx.readSetting(section, key, missing); }
    void box(int number, const QString &key, const QString &missing, QCheckBox *control)
    {
        step(number, [&] { OptionControls::setBoxFromText(control, read(key, missing)); });
    }
    void text(int number, const QString &key, const QString &missing, QLineEdit *control)
    {
        step(number, [&] { control->setText(read(key, missing)); });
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
            ctx.reportFault(FaultReport{QStringLiteral("LOOP8F461"),
                                        QString::number(number),
                                        QStringLiteral("9002"),
                                        QStringLiteral("1"),
                                        QString(),
                                        {}});
            throw LoadingEnded{};
        }
    }
}

void Loader::readGeneral()
{
    box(2, QStringLiteral("Keykill Option"), QStringLiteral("0"), page.dskeys1);
    box(3, QStringLiteral("Keykill Option Build"), QStringLiteral("0"), page.dskeys2);
    box(4, QStringLiteral("Enable SVGA Mode"), QStringLiteral("0"), page.ChkSVGA);
    box(5, QStringLiteral("Update Check"), QStringLiteral("1"), page.ChKCheckUpdate);
    text(6, QStringLiteral("Duke3D Full"), QString(), page.pdf);
    step(7, [&] { OptionControls::setIndexFromText(page.cvno, read(QStringLiteral("Version"), QStringLiteral("0"))); });
    text(8, QStringLiteral("Maps Dir"), QString(), page.md);
    text(10, QStringLiteral("Editor Full"), QString(), page.medf);
    text(12, QStringLiteral("View Full"), QString(), page.npdf);
    text(12, QStringLiteral("KIV Fav File"), ctx.programPath(QStringLiteral("Favorites")), page.TxtFavFileToUse);
    text(13, QStringLiteral("PCX Viewer Full"), QString(), page.pvdf);
    text(13, QStringLiteral("Browser"), QString(), page.TxtBrowser);
    box(15, QStringLiteral("Exit after Launch"), QStringLiteral("0"), page.exital);
    box(16, QStringLiteral("Detect Screen Shots"), QStringLiteral("1"), page.det);
    box(17, QStringLiteral("Map Properties"), QStringLiteral("1"), page.emp);
    box(18, QStringLiteral("Pass Switch"), QStringLiteral("1"), page.pass);
}

// The edition: two separate comparisons, each a fault of its own.
void Loader::readEdition()
{
    QString registration;
    step(24, [&] { registration = read(QStringLiteral("Registration"), QStringLiteral("1")); });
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
    box(26, QStringLiteral("SetBlaster Enable"), QStringLiteral("0"), page.ChkSetBlaster);
    text(26, QStringLiteral("Setblaster Command"), QString(), page.TxtSetBlaster);
    // The second key of the SVGA box is read last, so it decides.
    box(26, QStringLiteral("SVGA Support"), QStringLiteral("0"), page.ChkSVGA);
}

void Loader::readBorders()
{
    QString border;
    step(27, [&] { border = read(QStringLiteral("Display Border"), QStringLiteral("2")); });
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
    box(33, QStringLiteral("Load Demo Dialog"), QStringLiteral("0"), page.sld);
    box(34, QStringLiteral("Edit Map Dialog"), QStringLiteral("0"), page.sem);
    box(37, QStringLiteral("Show Properties Not Enabled"), QStringLiteral("1"), page.smpne);
    box(41, QStringLiteral("Build Opening Screen"), QStringLiteral("1"), page.sbos);
    text(42, QStringLiteral("Switch After Name"), QString(), page.saf);
    text(43, QStringLiteral("Switch Before Name"), QString(), page.sbf);
    text(44, QStringLiteral("User Map Command"), QStringLiteral(" -MAP"), page.cmd);
    box(44, QStringLiteral("Shell Setup"), QStringLiteral("1"), page.ChkShellSetup);
    box(48, QStringLiteral("Editor Shell Program"), QStringLiteral("0"), page.uspflme);
    box(49, QStringLiteral("Use Shell Program"), QStringLiteral("0"), page.usp);
    box(52, QStringLiteral("Reopen KIV"), QStringLiteral("1"), page.reopenkiv);
    box(53, QStringLiteral("Batch File Pause"), QStringLiteral("1"), page.batchpause);
    box(53, QStringLiteral("Pause After"), QStringLiteral("1"), page.cpdl);
    box(53, QStringLiteral("Load Group"), QStringLiteral("1"), page.chkGroupLoad);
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
        ctx.frmMain().DefaultSetup =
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
    FrmMain &main = ctx.frmMain();
    FrmOptions &page = ctx.frmOptions();
    main.loadoptionreg();
    if (ctx.programEnded())
        return;
    page.SSTab1->setCurrentIndex(0);
    for (QListWidget *list : {page.List1, page.List2, page.List3, page.List4})
        list->clear();
    main.LoadToolbarOrder();
    if (ctx.programEnded())
        return;
    page.enabbuttons();
}

} // namespace OptionLoader
