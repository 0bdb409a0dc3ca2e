#include "platform/WidgetDialogs.h"

#include <gtest/gtest.h>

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
