// The selection: every mouse-up or key in a file list turns into the current
// selection through one pipeline (SelectionPipeline), which this file runs
// over the window's controls.
#include "mainwindow/FrmMain.h"

#include "filedata/FrmProperties.h"
#include "frame/Conversions.h"
#include "gameoptions/FrmDukeOptions.h"
#include "mainwindow/FileView.h"
#include "mainwindow/FolderView.h"
#include "mainwindow/SelectionPipeline.h"
#include "platform/KivError.h"

#include <QComboBox>
#include <QCursor>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QStatusBar>
#include <QToolButton>

namespace {

// The pipeline's view of the main window.
class PipelineWindow : public SelectionWindow {
public:
    PipelineWindow(FrmMain &main, ProgramContext &ctx) : m(main), m_ctx(ctx) {}

    bool loading() const override { return m_ctx.state().Loading; }
    QString viewmode() const override { return m_ctx.state().viewmode; }
    bool invalidEntry() const override { return m.InvalidEntry; }
    void setIgnoreLongLS(bool value) override { m.IgnoreLongLS = value; }
    int mouseButton() const override { return m.MouseButton; }

    int explorerSelectedCount() const override { return m.ListView1->SelectedCount(); }
    QString explorerFirstSelectedPath() const override { return m.ListView1->firstSelectedPath(); }
    QString explorerFolder() const override { return m.FolderTree1->SelectedNodePath(); }
    int favoritesSelectedCount() const override { return m.FavFile1->SelectedCount(); }
    QString favoritesFirstSelectedPath() const override { return m.FavFile1->firstSelectedPath(); }
    bool favoritesFirstSelectedIsFolder() const override { return m.FavFile1->firstSelectedIsFolder(); }

    void setLs(const QString &text) override { m.ls->setText(text); }
    void setUmfi(const QString &text) override { m.umfi->setText(text); }
    void setUmdi(const QString &text) override { m.umdi->setText(text); }
    QString umdi() const override { return m.umdi->text(); }
    QString umfi() const override { return m.umfi->text(); }
    void setUmdf(const QString &text) override { m.umdf = text; }
    void setStatusText(const QString &) override
    {
        // The line shows the launch string, emptied just before.
    }
    void setMapFileSetupBU(const QString &text) override { m.MapFileSetupBU = text; }

    void ReadFavEntry(const QString &entryPath) override { m.ReadFavEntry(entryPath); }
    void makeCurrentFolder(const QString &folder) override
    {
        const QString path = folder.isEmpty() ? QStringLiteral("/") : folder;
        if (!QDir::setCurrent(path))
            throw KivError(ErrNo::PathNotFound, QStringLiteral("Path not found: %1").arg(path));
    }
    void setLaunchButtonTip(const QString &tip) override { m.Image4->setToolTip(tip); }
    void loadpropsreg() override { m.loadpropsreg(); }
    int optionSetChoice() const override { return m_ctx.frmProperties().cmbdoptions->currentIndex(); }
    void mapdoptions() override { m.mapdoptions(); }
    void MakeCommandLine() override { m_ctx.frmDukeOptions().MakeCommandLine(); }
    void MakeLaunchString() override { m.MakeLaunchString(); }
    void SetLoadMenu() override { m.SetLoadMenu(); }
    void SubDoPopup() override { m.SubDoPopup(); }
    void popupContextMenu() override { popup(); }

    std::function<void()> popup;

private:
    FrmMain &m;
    ProgramContext &m_ctx;
};

} // namespace

void FrmMain::wireSelection()
{
    connect(ListView1, &FileView::mouseUp, this, [this](int button) {
        MouseButton = static_cast<qint16>(button);
        ListViewMouseDown();
    });
    connect(ListView1, &FileView::keyDown, this, &FrmMain::listViewKeyDown);
    connect(FavFile1, &FileView::mouseDown, this, [this](int) { InvalidEntry = false; });
    connect(FavFile1, &FileView::mouseUp, this, [this](int button) {
        MouseButton = static_cast<qint16>(button);
        ListViewMouseDown();
    });
    connect(ListView1, &FileView::itemDoubleClicked, this, [this] {
        if (ListView1->SelectedCount() >= 1 && !ListView1->firstSelectedIsFolder())
            DoubleClick();
    });
    connect(FavFile1, &FileView::itemDoubleClicked, this, [this] {
        if (!FavFile1->firstSelectedIsFolder())
            favoritesDoubleClick();
    });
}

void FrmMain::listViewKeyDown(int key)
{
    MouseButton = 0;
    ListViewMouseDown();
    // Enter acts as the double-click does; the dispatch opens a folder in the list.
    if (ListView1->SelectedCount() >= 1 && key == 13)
        DoubleClick();
}

void FrmMain::ListViewMouseDown()
{
    PipelineWindow window(*this, m_ctx);
    window.popup = [this] { popupContextMenu(); };
    const SelectionPipeline::Outcome outcome = SelectionPipeline::run(window);
    switch (outcome.result) {
    case SelectionPipeline::Outcome::Done:
    case SelectionPipeline::Outcome::Stopped:
        return;
    case SelectionPipeline::Outcome::FolderError:
        m_ctx.msgBox(QStringLiteral("Cannot Move to the Target Folder:") + QStringLiteral("\r\n") + umdi->text() +
                         QStringLiteral("\r\n\r\n") + QStringLiteral("Check the Location still Exists."),
                     Msg::OkOnly, Msg::Exclamation,
                     QStringLiteral("Folder Path Error ") + Conv::numText(outcome.errorNumber));
        return;
    case SelectionPipeline::Outcome::Fault:
        m_ctx.reportFault({.location = QStringLiteral("LV1C3080"),
                           .step = QString::number(outcome.step),
                           .number = QString::number(outcome.errorNumber),
                           .description = outcome.description});
        return;
    }
}

void FrmMain::popupContextMenu()
{
    // The context menu runs as a modal popup at the mouse; a chosen item runs
    // its command before the pipeline goes on.
    rc->move(QCursor::pos());
    m_ctx.dialogs().runModal(*rc);
}
