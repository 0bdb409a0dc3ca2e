#include "launcher/FrmLSHistory.h"

#include "frame/Conversions.h"
#include "frame/MainWindow.h"
#include "frame/PathHelpers.h"
#include "frame/Twips.h"
#include "mainwindow/MainSelection.h"
#include "platform/FileAttributes.h"
#include "platform/KivError.h"
#include "platform/SystemInfo.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

FrmLSHistory::FrmLSHistory(ProgramContext &ctx) : m_ctx(ctx)
{
    setObjectName(QStringLiteral("FrmLSHistory"));
    setWindowTitle(QStringLiteral("Launch String History"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    setSizeGripEnabled(true);
    setMouseTracking(true);

    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    Command3 = new QPushButton(QStringLiteral("&Export"), this);
    Command3->setObjectName(QStringLiteral("Command3"));
    Command2 = new QPushButton(QStringLiteral("Clea&r"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command1 = new QPushButton(QStringLiteral("&Close"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    for (QPushButton *button : {Command3, Command2, Command1}) {
        button->setFixedSize(Twips::toPixels(915), Twips::toPixels(375));
        button->setAutoDefault(false);
    }

    // The list fills the window; the three buttons keep to its bottom right
    // corner in the order Export, Clear, Close.
    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, Twips::toPixels(75), Twips::toPixels(75));
    layout->setHorizontalSpacing(Twips::toPixels(85));
    layout->addWidget(List1, 0, 0, 1, 4);
    layout->setColumnStretch(0, 1);
    layout->addWidget(Command3, 1, 1);
    layout->addWidget(Command2, 1, 2);
    layout->addWidget(Command1, 1, 3);
    setMinimumSize(Twips::toPixels(3500), Twips::toPixels(2000));
    setMaximumSize(Twips::toPixels(14000), Twips::toPixels(7500));
    resize(Twips::toPixels(6195), Twips::toPixels(3165));

    // The tooltip shows the whole of the row picked, however narrow the list.
    connect(List1, &QListWidget::currentTextChanged, List1, &QWidget::setToolTip);
    connect(Command1, &QPushButton::clicked, this, &QWidget::hide);
    connect(Command2, &QPushButton::clicked, this, &FrmLSHistory::clearRows);
    connect(Command3, &QPushButton::clicked, this, &FrmLSHistory::exportRows);
}

void FrmLSHistory::addtolist()
{
    if (List1->count() > 0 && List1->item(0)->text() == placeholder())
        List1->clear();
    List1->addItem(Conv::dateTimeText(m_ctx.system().now()) + QStringLiteral("    ") + m_ctx.selection().ls->text());
}

QStringList FrmLSHistory::rows() const
{
    QStringList out;
    for (int i = 0; i < List1->count(); ++i)
        out << List1->item(i)->text();
    return out;
}

void FrmLSHistory::activated()
{
    if (List1->count() == 0)
        List1->addItem(placeholder());
}

void FrmLSHistory::clearRows()
{
    List1->clear();
    List1->addItem(placeholder());
}

void FrmLSHistory::exportRows()
{
    int step = 1;
    try {
        FileRequest request;
        request.title = QStringLiteral("Save as");
        request.fileName = QStringLiteral("LaunchString.txt");
        request.startFolder = m_ctx.buffer().lad();
        request.filter = QStringLiteral("Text File (*.txt)|*.txt|All Files (*.*)|*.*");
        const QString path = m_ctx.dialogs().saveFile(request);
        if (path.isEmpty())
            return;
        step = 3;
        if (PathHelpers::FileExists(path)) {
            if (m_ctx.msgBox(QStringLiteral("    Overwrite Existing File?    "), Msg::YesNo, Msg::Information,
                             QStringLiteral("File Already Exists")) != Msg::Yes)
                return;
            FileAttributes::setNormal(path);
        }
        step = 4;
        Conv::writeDataLines(path, rows());
    } catch (const KivError &error) {
        m_ctx.msgBox(QStringLiteral("Cannot Write to File... the Destination may not be Writable."), Msg::OkOnly,
                     Msg::Exclamation,
                     QStringLiteral("File Error ") + Conv::numText(error.number()) + Conv::numText(step));
    }
}

void FrmLSHistory::mouseMoveEvent(QMouseEvent *event)
{
    QDialog::mouseMoveEvent(event);
    m_ctx.mainWindow().SubMouseMove();
}
