#include "launcher/FrmViewMapSS.h"

#include "frame/Conversions.h"
#include "frame/MainWindow.h"
#include "frame/PathHelpers.h"
#include "frame/ProgramContext.h"
#include "frame/Twips.h"
#include "options/FrmOptions.h"
#include "platform/KivError.h"
#include "platform/PathRules.h"
#include "platform/ProcessStarter.h"

#include <QEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

namespace {

const QString noneFound = QStringLiteral("None Found");
constexpr int fileRole = Qt::UserRole;

} // namespace

FrmViewMapSS::FrmViewMapSS(ProgramContext &ctx, const QString &folder, const QList<ScreenshotScan::Shot> &shots)
    : m_ctx(ctx), m_folder(folder)
{
    setObjectName(QStringLiteral("FrmViewMapSS"));
    setWindowTitle(QStringLiteral(" Screenshots"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);

    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setAccessibleName(QStringLiteral("Screenshots"));
    QPalette palette = List1->palette();
    palette.setColor(QPalette::Base, QColor(0xE0, 0xE0, 0xE0));
    List1->setPalette(palette);
    List1->setMouseTracking(true);
    List1->viewport()->installEventFilter(this);
    for (const ScreenshotScan::Shot &shot : shots) {
        auto *row = new QListWidgetItem(shot.row, List1);
        row->setData(fileRole, shot.file);
    }
    if (shots.isEmpty())
        List1->addItem(noneFound);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(List1);
    // A wide name stays whole: the list is at least its designed size and
    // as wide as its longest row.
    const int width = std::max(Twips::toPixels(2115), List1->sizeHintForColumn(0) + 2 * List1->frameWidth() + 24);
    setFixedSize(width, Twips::toPixels(2220));

    connect(List1, &QListWidget::itemClicked, this, &FrmViewMapSS::List1_Click);
}

QString FrmViewMapSS::fileOf(const QListWidgetItem *row) const
{
    return row ? row->data(fileRole).toString() : QString();
}

bool FrmViewMapSS::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == List1->viewport() && event->type() == QEvent::MouseMove)
        m_ctx.mainWindow().SubMouseMove();
    return QDialog::eventFilter(watched, event);
}

void FrmViewMapSS::List1_Click(QListWidgetItem *row)
{
    const QString file = fileOf(row);
    if (file.isEmpty())
        return;
    int step = 2;
    try {
        const QString viewer = m_ctx.frmOptions().pvdf->text();
        if (viewer.trimmed().isEmpty() || !PathHelpers::FileExists(viewer)) {
            m_ctx.msgBox(QStringLiteral("Cannot Load the Screenshot Viewer...\r\nPlease Check The Entry in The "
                                        "Program Options Page."),
                         Msg::OkOnly, Msg::Exclamation, QStringLiteral("Loading Error"));
            return;
        }
        step = 3;
        m_ctx.processes().startProgram(viewer, {PathRules::host().join(m_folder, file)}, QString(),
                                       WindowStyle::Minimized);
    } catch (const KivError &error) {
        m_ctx.msgBox(QStringLiteral("An Error Viewing the Screenshot. (") + Conv::numText(error.number()) +
                         QLatin1Char('-') + Conv::numText(step),
                     Msg::OkOnly, Msg::Exclamation, QStringLiteral("File Error"));
    }
}
