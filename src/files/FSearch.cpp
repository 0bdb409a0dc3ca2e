#include "files/FSearch.h"

#include "frame/MainWindow.h"
#include "frame/PathHelpers.h"
#include "mainwindow/FileView.h"
#include "mainwindow/FolderView.h"
#include "mainwindow/MainSelection.h"
#include "mainwindow/MainViews.h"
#include "platform/Desktop.h"

#include <QApplication>
#include <QDirIterator>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

FSearch::FSearch(ProgramContext &ctx) : m_ctx(ctx)
{
    setObjectName(QStringLiteral("FSearch"));
    setWindowTitle(QStringLiteral("Search Assistant"));
    auto *layout = new QVBoxLayout(this);
    ofaf = new QRadioButton(QStringLiteral("Any Files With the Letters:"), this);
    ofaf->setObjectName(QStringLiteral("ofaf"));
    ofaf->setChecked(true);
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Command1 = new QPushButton(QStringLiteral("&Search"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setDefault(true);
    Command2 = new QPushButton(QStringLiteral("&Close"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    List2 = new QListWidget(this);
    List2->setObjectName(QStringLiteral("List2"));
    List2->hide();
    auto *row = new QHBoxLayout;
    row->addWidget(Text1, 1);
    row->addWidget(Command1);
    layout->addWidget(ofaf);
    layout->addLayout(row);
    layout->addWidget(new QLabel(QStringLiteral("Double-click a result to open it."), this));
    layout->addWidget(List1, 1);
    layout->addWidget(List2);
    layout->addWidget(Command2, 0, Qt::AlignRight);
    resize(520, 380);

    connect(Command1, &QPushButton::clicked, this, [this] {
        const QString folder = m_ctx.views().FolderTree1->hasSelectedNode()
                                   ? m_ctx.views().FolderTree1->SelectedNodePath()
                                   : QStringLiteral("/");
        search(folder, Text1->text());
    });
    connect(Command2, &QPushButton::clicked, this, &QDialog::hide);
    connect(List1, &QListWidget::itemClicked, this, [this] { resultChosen(false); });
    connect(List1, &QListWidget::itemActivated, this, [this] { resultChosen(true); });
}

void FSearch::command5click()
{
    if (!m_ctx.desktop().openShellFind())
        m_ctx.msgBox(QStringLiteral("The desktop's own Find window is not available here. Use the KIV Search Page "
                                    "(left click on the Search button)."),
                     Msg::OkOnly, Msg::Information, QStringLiteral("Search"));
}

void FSearch::search(const QString &folder, const QString &letters)
{
    List1->clear();
    List2->clear();
    m_ctx.buffer().tmp1.clear();
    if (letters.trimmed().isEmpty())
        return;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    int seen = 0;
    while (it.hasNext()) {
        const QString path = it.next();
        if (it.fileName().contains(letters.trimmed(), Qt::CaseInsensitive)) {
            List1->addItem(path);
            List2->addItem(PathHelpers::GetFolder(path));
        }
        // The window stays alive during a long search; closing it stops the search.
        if (++seen % 200 == 0) {
            QApplication::processEvents();
            if (!isVisible() || m_ctx.buffer().tmp1 == QLatin1String("stop"))
                return;
        }
    }
}

void FSearch::resultChosen(bool open)
{
    const QString path = List1->currentItem() ? List1->currentItem()->text() : QString();
    if (path.isEmpty())
        return;
    m_ctx.views().FolderTree1->SelectNode(PathHelpers::GetFolder(path));
    m_ctx.views().ListView1->selectPath(path);
    m_ctx.selection().MouseButton = open ? 0 : 1;
    m_ctx.mainWindow().ListViewMouseDown();
    if (open)
        m_ctx.mainWindow().DoubleClick();
}

void FSearch::showEvent(QShowEvent *event)
{
    m_ctx.buffer().sfvis = QStringLiteral("1");
    QDialog::showEvent(event);
}

void FSearch::hideEvent(QHideEvent *event)
{
    m_ctx.buffer().sfvis = QStringLiteral("0");
    m_ctx.buffer().tmp1 = QStringLiteral("stop");
    QDialog::hideEvent(event);
}
