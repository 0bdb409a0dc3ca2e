#include "platform/WidgetDialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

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

// Widened around its centre at a screen's edge, a window stays whole on the
// screen.
TEST(WidgetDialogs, AWindowWidenedForItsTitleAtTheScreensEdgeStaysWhole)
{
    const QRect room = QApplication::primaryScreen()->availableGeometry();
    const QString title = QStringLiteral("KIV is Waiting For Game to Finish");
    ASSERT_LT(WidgetDialogs::titleRoom(title), room.width());
    for (const QPoint at : {room.topLeft(), QPoint(room.right() + 1 - 120, room.top() + 50)}) {
        QDialog narrow;
        narrow.setWindowTitle(title);
        narrow.setFixedSize(120, 80);
        narrow.move(at);
        WidgetDialogs::fitTitle(narrow);
        EXPECT_GT(narrow.width(), 120);
        EXPECT_TRUE(room.contains(narrow.frameGeometry())) << at.x() << " -> " << narrow.x() << ", " << narrow.width();
        EXPECT_EQ(narrow.y(), at.y());
    }
}

TEST(WidgetDialogs, AMessageBreaksItsLinesOnlyWhereTheProgramDoes)
{
    const QStringList lines = {
        QStringLiteral("The weapon order specifies the order in which the weapons will cycle through"),
        QStringLiteral("when the Previous weapon has run out of ammo. If you are using the R.P.G"),
        QStringLiteral("and the first two entries in the order are R.P.G & ShotGun, when the R.P.G "),
    };
    int room = 0;
    int needed = 0;
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        const QLabel *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        ASSERT_NE(label, nullptr);
        room = label->contentsRect().width();
        for (const QString &line : lines)
            needed = std::max(needed, label->fontMetrics().horizontalAdvance(line));
        box->button(QMessageBox::Ok)->click();
    });
    WidgetDialogs dialogs;
    dialogs.message(messageRequest(lines.join(QStringLiteral("\r\n")), QStringLiteral("Weapon Order"), Msg::OkOnly,
                                   Msg::Information));
    EXPECT_GT(needed, 0);
    EXPECT_GE(room, needed) << "each of the program's lines stands on one line of the box";
}

TEST(WidgetDialogs, AShortMessageIsAsWideAsItsTitle)
{
    // A box with a short text keeps its title whole, as a window does.
    const QString title = QStringLiteral("Overwrite Confirmation");
    QDialog window;
    window.setWindowTitle(title);
    window.setFixedSize(10, 10);
    WidgetDialogs::fitTitle(window);
    int width = 0;
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        width = box->width();
        box->button(QMessageBox::No)->click();
    });
    WidgetDialogs dialogs;
    dialogs.message(messageRequest(QStringLiteral("Replace Existing Options File?"), title, Msg::YesNo, Msg::Question));
    EXPECT_GT(window.width(), 10);
    EXPECT_GE(width, window.width());
}

TEST(WidgetDialogs, AWindowSizedByItsLayoutIsWidenedForItsTitleToo)
{
    // A small dialog whose layout fixes its size to the controls' own.
    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Choose Config Default"));
    auto *layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(QStringLiteral("Use it."), &dialog));
    layout->setSizeConstraint(QLayout::SetFixedSize);
    const int before = dialog.sizeHint().width();
    const int height = dialog.sizeHint().height();
    WidgetDialogs::fitTitle(dialog);
    dialog.show();
    QApplication::processEvents();
    EXPECT_GT(dialog.width(), before);
    EXPECT_GE(dialog.width(), WidgetDialogs::titleRoom(dialog.windowTitle()));
    EXPECT_LE(dialog.height(), height + layout->spacing());
    dialog.hide();
}
