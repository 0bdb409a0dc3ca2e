// The start-up benchmark's baseline: the least Qt Widgets program that shows
// what Kiv's main window shows first, a folder tree beside a file list.
#include <QApplication>
#include <QDir>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QMainWindow>
#include <QSplitter>
#include <QTreeView>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare Explorer"));

    auto *splitter = new QSplitter(&window);
    auto *folders = new QFileSystemModel(&window);
    folders->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    folders->setRootPath(QString());
    auto *tree = new QTreeView(splitter);
    tree->setModel(folders);
    for (int c = 1; c < folders->columnCount(); ++c)
        tree->hideColumn(c);
    tree->header()->hide();
    tree->setCurrentIndex(folders->index(QDir::homePath()));

    auto *files = new QFileSystemModel(&window);
    files->setFilter(QDir::Files);
    auto *list = new QTreeView(splitter);
    list->setModel(files);
    list->setRootIsDecorated(false);
    list->setRootIndex(files->setRootPath(QDir::homePath()));

    window.setCentralWidget(splitter);
    window.resize(593, 421); // Kiv's first size: 8900 x 6310 twips at 96 DPI
    window.show();
    return app.exec();
}
