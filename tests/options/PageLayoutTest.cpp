#include "OptionsFixture.h"

#include "frame/LinkLabel.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QRegularExpression>

namespace {

class PageLayoutTest : public OptionsTest {
protected:
    QWidget *control(const char *name)
    {
        QWidget *w = page().findChild<QWidget *>(QLatin1String(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    // The tab a control lies on, -1 for the bottom row.
    int tabOf(const QWidget *w)
    {
        for (int i = 0; i < page().SSTab1->count(); ++i)
            if (page().SSTab1->widget(i)->isAncestorOf(w))
                return i;
        return -1;
    }
    static QString frameOf(const QWidget *w)
    {
        for (QWidget *p = w->parentWidget(); p; p = p->parentWidget())
            if (auto *frame = qobject_cast<QGroupBox *>(p))
                return frame->title();
        return QString();
    }
    // The caption of a button or label, or of the label that names a box.
    QString captionOf(QWidget *w)
    {
        if (auto *b = qobject_cast<QAbstractButton *>(w))
            return b->text();
        if (auto *l = qobject_cast<QLabel *>(w))
            return l->text();
        for (QLabel *l : page().findChildren<QLabel *>())
            if (l->buddy() == w)
                return l->text();
        return QStringLiteral("<no label>");
    }
    // The page laid out, each tab in turn, so positions can be compared.
    void layOut()
    {
        page().show();
        for (int i = 0; i < page().SSTab1->count(); ++i) {
            page().SSTab1->setCurrentIndex(i);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        }
        page().hide();
    }
    int top(QWidget *w) { return w->mapTo(&page(), QPoint(0, 0)).y(); }
};

TEST_F(PageLayoutTest, EveryControlHasItsCaptionOnItsTabInItsFrame)
{
    const struct {
        const char *name;
        const char *caption;
        int tab;
        const char *frame;
    } controls[] = {
        {"Command9", "&Help", -1, ""},
        {"default", "Defa&ult", -1, ""},
        {"ok", "&Ok", -1, ""},
        {"Command2", "Cancel", -1, ""},
        {"exital", "E&xit KIV after Launching Duke Nukem.", 0, "Misc Options "},
        {"reopenkiv", "Re-Open KIV After Game.", 0, "Misc Options "},
        {"emp", "Enable `Map Proper&ties` &Function.", 0, "Misc Options "},
        {"dskeys1", "Disable System &Keys During Duke Nukem.", 0, "Misc Options "},
        {"dskeys2", "Disable System Keys while in Map Editor.", 0, "Misc Options "},
        {"pass", "&Parse Switches When Loading Setup.", 0, "Misc Options "},
        {"det", "Detect ScreenShots During Play.", 0, "Misc Options "},
        {"ChKCheckUpdate", "Automatically Check for a KIV Update", 0, "Misc Options "},
        {"Command1", "De&tect", 0, "Duke Nukem Version "},
        {"Command5", "Displa&y", 0, "Duke Nukem Version "},
        {"regsw", "Share&ware Version.", 0, "Duke Nukem 3D Registration "},
        {"regfull", "Full Re&gistered Version.", 0, "Duke Nukem 3D Registration "},
        {"b1", "Disable Button Borders.", 0, "Toolbar Button Borders "},
        {"b2", "Button Border Over Mouse.", 0, "Toolbar Button Borders "},
        {"b3", "All Buttons With Borders.", 0, "Toolbar Button Borders "},
        {"pdf", "Duke3D.exe Program ", 1, ""},
        {"md", "Main Maps Folder", 1, ""},
        {"npdf", "Text Viewer\\Editor.", 1, ""},
        {"medf", "Map Editor Program (If available).", 1, ""},
        {"pvdf", "ScreenShot Viewer (PCX Format Capable).", 1, ""},
        {"TxtFavFileToUse", "Default Favorites Root Folder.", 1, ""},
        {"TxtBrowser", "Browser for Viewing Help Files.", 1, ""},
        {"List1", "Toolbar Order", 2, ""},
        {"List2", "Available Items", 2, ""},
        {"List3", "Small Toolbar Order", 2, ""},
        {"List4", "Available Items", 2, ""},
        {"tba", "< &Add", 2, ""},
        {"tbr", "&Remove >", 2, ""},
        {"tbu", "&Up", 2, ""},
        {"tbd", "&Down", 2, ""},
        {"sba", "< A&dd", 2, ""},
        {"sbr", "Re&move >", 2, ""},
        {"sbu", "U&p", 2, ""},
        {"sbd", "Dow&n", 2, ""},
        {"ChkSetBlaster", "Enable Setblaster Command", 3, "SoundBlaster Parameters:"},
        {"Label17", "Grab Settings From Duke3D.cfg", 3, "SoundBlaster Parameters:"},
        {"Label16", "Sound & SVGA  in Windows 2000/XP", 3, "SoundBlaster Parameters:"},
        {"lblDNP", "Tavin's Duke 3D port", 3, "Windows 2000/XP"},
        {"ChkSVGA", "&Enable SVGA\\Vesa Screen Modes.", 3, "Windows 2000/XP"},
        {"usp", "Use &Batch File For Loading Duke3D.", 4, "MS-DOS Batch File Shell Loading"},
        {"batchpause", "Pause Before Loading.", 4, "MS-DOS Batch File Shell Loading"},
        {"cpdl", "Pause After Exiting Game.", 4, "MS-DOS Batch File Shell Loading"},
        {"uspflme", "Use Batch File for loading Map E&dit.", 4, "MS-DOS Batch File Shell Loading"},
        {"ChkShellSetup", "Use Batch File For loading &Setup.", 4, "MS-DOS Batch File Shell Loading"},
        {"sbf", "Commands Before Map Filename:", 4, "Optional Map Edit Commands"},
        {"saf", "Commands After Map Filename:", 4, "Optional Map Edit Commands"},
        {"sem", "Show `Edit Map` &Notice.", 4, "General"},
        {"sld", "Sho&w `Load Demo` Notice.", 4, "General"},
        {"sbos", "Suppress Build &Opening Screen.", 4, "General"},
        {"smpne", "Display 'Properties &Not Enabled' Notice.", 4, "General"},
        {"chkGroupLoad", "Show `Loading &Group` Message.", 4, "General"},
        {"cmd", "`Load &User Map` Switch:", 4, "General"},
    };
    for (const auto &c : controls) {
        SCOPED_TRACE(c.name);
        QWidget *w = control(c.name);
        if (!w)
            continue;
        EXPECT_EQ(captionOf(w), QString::fromUtf8(c.caption));
        EXPECT_EQ(tabOf(w), c.tab);
        EXPECT_EQ(frameOf(w), QString::fromUtf8(c.frame));
    }

    const QStringList tabs = {"General Settings ", "  File Locations  ", "  ToolBar Order   ", " Sound && Screen  ",
                              "  Advanced    "};
    ASSERT_EQ(page().SSTab1->count(), tabs.size());
    for (int i = 0; i < tabs.size(); ++i)
        EXPECT_EQ(page().SSTab1->tabText(i), tabs[i]);
    EXPECT_EQ(page().cvno->count(), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(page().cvno->itemText(i), QStringList({"V1.0", "V1.1", "V1.2", "V1.3d", "V1.4/1.5 (Atomic)"})[i]);

    // A label whose caption has an access key passes it to the control it names.
    static const QRegularExpression accessKey(QStringLiteral("(^|[^&])&[^&\\s]"));
    for (QLabel *label : page().findChildren<QLabel *>()) {
        if (accessKey.match(label->text()).hasMatch()) {
            EXPECT_NE(label->buddy(), nullptr) << label->text().toStdString();
        }
    }
}

TEST_F(PageLayoutTest, FramesListTheirControlsTopToBottom)
{
    FrmOptions &p = page();
    const QList<QList<QWidget *>> columns = {
        {p.exital, p.reopenkiv, p.emp, p.dskeys1, p.dskeys2, p.pass, p.det, p.ChKCheckUpdate},
        {p.regsw, p.regfull},
        {p.b1, p.b2, p.b3},
        {p.lblgeneral[3], p.lblgeneral[1], p.Label18, p.ChkSetBlaster, p.TxtSetBlaster, p.Label17, p.Label16,
         p.lblgeneral[2]},
        {p.lblgeneral[4], p.lblgeneral[5], p.lblgeneral[6], p.lblgeneral[0], p.lblgeneral[7], p.lblgeneral[8],
         p.ChkSVGA},
        {p.usp, p.batchpause, p.cpdl, p.uspflme, p.ChkShellSetup},
        {p.sbf, p.saf},
        {p.sem, p.sld, p.sbos, p.smpne, p.chkGroupLoad, p.cmd},
    };
    layOut();
    for (const auto &column : columns)
        for (int i = 1; i < column.size(); ++i)
            EXPECT_LT(top(column[i - 1]), top(column[i]))
                << column[i - 1]->objectName().toStdString() << " above " << column[i]->objectName().toStdString()
                << " (" << captionOf(column[i]).toStdString() << ")";
    // The engine port's link continues the note before it.
    EXPECT_EQ(top(p.lblDNP), top(p.lblgeneral[8]));
    // The two pauses stand indented under the batch file box.
    EXPECT_GT(p.batchpause->mapTo(&p, QPoint(0, 0)).x(), p.usp->mapTo(&p, QPoint(0, 0)).x());
}

TEST_F(PageLayoutTest, NewPageStartsWithItsInitialValues)
{
    FrmOptions &p = page();
    EXPECT_EQ(p.windowTitle(), " Program Options");
    EXPECT_TRUE(p.ok->isDefault());
    EXPECT_FALSE(p.reopenkiv->isEnabled());
    EXPECT_EQ(box(p.ChkSetBlaster), 1);
    EXPECT_EQ(p.TxtSetBlaster->text(), "  ");
    EXPECT_TRUE(p.regsw->isChecked());
    EXPECT_FALSE(p.regfull->isChecked());
    for (QRadioButton *b : {p.b1, p.b2, p.b3})
        EXPECT_FALSE(b->isChecked()) << b->objectName().toStdString();
    EXPECT_EQ(p.cvno->currentIndex(), -1);
    EXPECT_FALSE(p.cvno->isEditable());
    for (QCheckBox *b : p.findChildren<QCheckBox *>()) {
        if (b == p.ChkSetBlaster)
            continue;
        EXPECT_EQ(box(b), 0) << b->objectName().toStdString();
        EXPECT_EQ(b->isEnabled(), b != p.reopenkiv) << b->objectName().toStdString();
    }
    for (QLineEdit *e : p.findChildren<QLineEdit *>()) {
        if (e != p.TxtSetBlaster) {
            EXPECT_EQ(e->text(), "") << e->objectName().toStdString();
        }
    }
    for (QLineEdit *hidden : {p.pd, p.PF, p.shortpdf, p.med, p.npd, p.pvd})
        EXPECT_TRUE(hidden->isHidden()) << hidden->objectName().toStdString();
    for (QListWidget *list : {p.List1, p.List2, p.List3, p.List4})
        EXPECT_EQ(list->selectionMode(), QAbstractItemView::SingleSelection);
    EXPECT_TRUE(p.List2->isSortingEnabled());
    for (QListWidget *list : {p.List1, p.List3, p.List4})
        EXPECT_FALSE(list->isSortingEnabled()) << list->objectName().toStdString();
}

TEST_F(PageLayoutTest, PageHasAFixedBorderAndNoWindowButtons)
{
    const Qt::WindowFlags flags = page().windowFlags();
    for (Qt::WindowType button :
         {Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint, Qt::WindowCloseButtonHint})
        EXPECT_FALSE(flags.testFlag(button)) << int(button);
    page().show();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    EXPECT_EQ(page().minimumSize(), page().maximumSize());
    page().hide();
}

TEST_F(PageLayoutTest, DefaultButtonHidesOnTheFileLocationsTabOutsideTheFirstRun)
{
    FrmOptions &p = page();
    for (int tab : {1, 2, 0, 1, 3, 4}) {
        p.SSTab1->setCurrentIndex(tab);
        EXPECT_EQ(p.default_->isHidden(), tab == 1) << tab;
    }
    p.SSTab1->setCurrentIndex(1);
    context->state().firsttimeload = true;
    p.SSTab1->setCurrentIndex(2);
    EXPECT_TRUE(p.default_->isHidden());
    p.default_->show();
    p.SSTab1->setCurrentIndex(1);
    EXPECT_FALSE(p.default_->isHidden());
}

TEST_F(PageLayoutTest, DisabledGrabLinkLooksDisabled)
{
    FrmOptions &p = page();
    p.ChkSetBlaster->setChecked(false);
    ASSERT_FALSE(p.Label17->isEnabled());
    const QPalette palette = p.Label17->palette();
    EXPECT_EQ(palette.color(QPalette::Active, QPalette::WindowText), QColor(Qt::blue));
    EXPECT_NE(palette.color(QPalette::Disabled, QPalette::WindowText), QColor(Qt::blue));
    EXPECT_TRUE(p.Label17->styleSheet().isEmpty());
}

} // namespace

namespace {

class PageHelpTest : public OptionsTest {};

// The page's Help button opens its own help page in the browser named on the
// page, with the page as the browser's one argument.
TEST_F(PageHelpTest, HelpOpensTheProgramOptionsPageInTheChosenBrowser)
{
    QDir().mkpath(programPath("Help"));
    QFile(programPath("Help/Program options.htm")).open(QIODevice::WriteOnly);
    const QString browser = scratch("browser");
    QFile(browser).open(QIODevice::WriteOnly);
    page().TxtBrowser->setText(browser);

    page().Command9->click();

    ASSERT_EQ(processes.starts.size(), 1);
    EXPECT_EQ(processes.starts[0].program, browser);
    EXPECT_EQ(processes.starts[0].arguments, QStringList{programPath("Help/Program options.htm")});
}

} // namespace
