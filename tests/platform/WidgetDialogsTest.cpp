#include "platform/WidgetDialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QFont>
#include <QFontMetrics>

namespace {

TEST(WidgetDialogs, TheFileDialogOpensAtTheStartFolderOrAtTheKeptChoice)
{
    const struct {
        const char *startFolder;
        const char *fileName;
        const char *start;
    } table[] = {
        {"/games/duke3d", "Duke3D.exe", "/games/duke3d/Duke3D.exe"},
        {"/games/duke3d", "", "/games/duke3d"},
        {"", "Duke3D.exe", "Duke3D.exe"},
        {"", "", ""},
        // The file chosen at an earlier use is a full path of its own.
        {"/usr/bin", "/home/duke/viewer", "/home/duke/viewer"},
        {"/", "viewer", "/viewer"},
    };
    for (const auto &row : table)
        EXPECT_EQ(WidgetDialogs::startPath(QString::fromUtf8(row.startFolder), QString::fromUtf8(row.fileName)),
                  QString::fromUtf8(row.start))
            << row.startFolder << " + " << row.fileName;
}

TEST(WidgetDialogs, TheProgramsFiltersBecomeQtFiltersThatFindCapitalNamesToo)
{
    EXPECT_EQ(WidgetDialogs::qtFilter(QStringLiteral("Programs (*.exe)|*.exe|All Files (*.*)|*.*")),
              QStringLiteral("Programs (*.exe *.EXE);;All Files (*.*)"));
    EXPECT_EQ(WidgetDialogs::qtFilter(QStringLiteral("Programs (*.Exe)|*.exe|All Files (*.*)|*.*")),
              QStringLiteral("Programs (*.exe *.EXE);;All Files (*.*)"));
    EXPECT_EQ(WidgetDialogs::qtFilter(QStringLiteral("Maps|*.map;*.MAP")), QStringLiteral("Maps (*.map *.MAP)"));
}

} // namespace

TEST(WidgetDialogs, AWindowTooNarrowForItsTitleIsWidenedAroundItsCentre)
{
    QDialog narrow;
    narrow.setWindowTitle(QStringLiteral("KIV is Waiting For Game to Finish"));
    narrow.setFixedSize(120, 80);
    narrow.move(400, 300);
    WidgetDialogs::fitTitle(narrow);
    QFont bold = QApplication::font();
    bold.setBold(true);
    const int title = QFontMetrics(bold).horizontalAdvance(narrow.windowTitle());
    EXPECT_GT(narrow.width(), title);
    EXPECT_EQ(narrow.minimumWidth(), narrow.maximumWidth()); // still fixed
    EXPECT_EQ(narrow.height(), 80);
    EXPECT_EQ(narrow.x() + narrow.width() / 2, 400 + 120 / 2);

    QDialog wide;
    wide.setWindowTitle(QStringLiteral("Wait"));
    wide.setFixedSize(600, 80);
    WidgetDialogs::fitTitle(wide);
    EXPECT_EQ(wide.width(), 600);
}
