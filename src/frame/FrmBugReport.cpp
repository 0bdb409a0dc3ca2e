#include "frame/FrmBugReport.h"

#include "frame/FrmCrashed.h"
#include "frame/MainWindow.h"
#include "platform/FileSystem.h"

#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QStyle>
#include <QVBoxLayout>

FrmBugReport::FrmBugReport(ProgramContext &ctx) : m_ctx(ctx)
{
    setObjectName(QStringLiteral("FrmBugReport"));
    setWindowTitle(QStringLiteral("Create Crash Report"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    setMouseTracking(true);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    const int iconSize = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    Image1->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation, nullptr, this).pixmap(iconSize));
    Image1->setAlignment(Qt::AlignTop);
    Label1 = new QLabel(
        QStringLiteral("KIV has created a Report and will direct you to the Vantrel Software Bug Report Site."), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    QFont headline = Label1->font();
    headline.setBold(true);
    Label1->setFont(headline);
    Label2 = new QLabel(
        QStringLiteral("Please make sure that you are connected to the Internet before clicking the Report Button..."),
        this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setWordWrap(true);

    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    Text1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ChkIncludeStatus = new QCheckBox(QStringLiteral("Include &Program Status Information."), this);
    ChkIncludeStatus->setObjectName(QStringLiteral("ChkIncludeStatus"));
    ChkIncludeStatus->setChecked(true);

    Command3 = new QPushButton(QStringLiteral("&Report >"), this);
    Command3->setObjectName(QStringLiteral("Command3"));
    Command3->setDefault(true);
    Command2 = new QPushButton(QStringLiteral("&Privacy"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setAutoDefault(false);
    Command4 = new QPushButton(QStringLiteral("Cancel"), this);
    Command4->setObjectName(QStringLiteral("Command4"));
    Command4->setAutoDefault(false);

    auto *head = new QVBoxLayout;
    head->addWidget(Label1);
    head->addWidget(Label2);
    auto *top = new QHBoxLayout;
    top->addWidget(Image1);
    top->addLayout(head, 1);
    auto *left = new QVBoxLayout;
    left->addWidget(Text1, 1);
    left->addWidget(ChkIncludeStatus);
    auto *right = new QVBoxLayout;
    right->addWidget(Command3);
    right->addWidget(Command2);
    right->addStretch();
    right->addWidget(Command4);
    auto *middle = new QHBoxLayout;
    middle->addLayout(left, 1);
    middle->addLayout(right);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(middle, 1);
    setFixedSize(560, 400);

    // Ticking or unticking the box rebuilds the text at once.
    connect(ChkIncludeStatus, &QCheckBox::toggled, this, [this] { m_ctx.frmCrashed().genreport(); });
    connect(Command3, &QPushButton::clicked, this, &FrmBugReport::reportClicked);
    connect(Command2, &QPushButton::clicked, this,
            [this] { m_ctx.msgBox(privacyText(), Msg::OkOnly, Msg::Information, QStringLiteral("Privacy Details")); });
    connect(Command4, &QPushButton::clicked, this, &FrmBugReport::cancelClicked);
}

QString FrmBugReport::privacyText()
{
    return QStringList{QStringLiteral("The Bug Report contains information about the Error Type and "),
                       QStringLiteral("any Program Data that caused the Error During the Time of the crash... "),
                       QStringLiteral("The Report does not contain any information about your computer"),
                       QStringLiteral("Software, Hardware, System Details, Personal Info or user behaviour..."),
                       QString(),
                       QStringLiteral("What you view in the Preview pane is exactly what is transmitted to"),
                       QStringLiteral("the Vantrel Software Bug Report Page... Vantrel Software only uses"),
                       QStringLiteral("This report to determine the cause of the crash and to try and rectify"),
                       QStringLiteral("the problem in a future release. Reports are not Avaliable to any Person "),
                       QStringLiteral("Except for the Author and Webmaster.")}
        .join(QStringLiteral("\r\n"));
}

// The text is rebuilt on every activation, so it follows the box and the
// current context values.
void FrmBugReport::activated()
{
    m_ctx.frmCrashed().genreport();
}

void FrmBugReport::setReportText(const QString &text)
{
    // The text box keeps lines, not line ends, so the text itself is kept.
    m_report = text;
    Text1->setPlainText(text);
}

QString FrmBugReport::reportText() const
{
    return m_report;
}

void FrmBugReport::subclipboard()
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(reportText());
}

QString FrmBugReport::reportFile() const
{
    return FileSystem::resolveCase(m_ctx.programPath(QStringLiteral("Bug Report.txt")));
}

// The desktop's clipboard loses what a program put there when the program
// ends, and the fault dialog ends it: the report is kept in a file too.
void FrmBugReport::keepReportInAFile()
{
    QSaveFile file(reportFile());
    const QByteArray bytes = reportText().toUtf8();
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return; // the clipboard still holds it
    m_ctx.msgBox(QStringLiteral("The report is on the clipboard, and also in the file\r\n\r\n") + reportFile() +
                     QStringLiteral("\r\n\r\nwhich keeps it after KIV has ended."),
                 Msg::OkOnly, Msg::Information, QStringLiteral("Bug Report"));
}

void FrmBugReport::clearStatus()
{
    for (QString &value : m_ctx.frmCrashed().ProStatus)
        value.clear();
}

void FrmBugReport::reportClicked()
{
    ProgramContext &ctx = m_ctx;
    subclipboard();
    keepReportInAFile();
    ctx.state().InternetSite = QStringLiteral("Bug Report");
    ctx.mainWindow().Internet();
    ctx.unloadBugReport();
    clearStatus();
}

void FrmBugReport::cancelClicked()
{
    ProgramContext &ctx = m_ctx;
    ctx.unloadBugReport();
    clearStatus();
}

void FrmBugReport::reject()
{
    Command4->click();
}

// The close box unloads the preview but keeps the context values.
void FrmBugReport::closeEvent(QCloseEvent *event)
{
    event->accept();
    m_ctx.unloadBugReport();
}

void FrmBugReport::mouseMoveEvent(QMouseEvent *event)
{
    QDialog::mouseMoveEvent(event);
    m_ctx.mainWindow().SubMouseMove();
}
