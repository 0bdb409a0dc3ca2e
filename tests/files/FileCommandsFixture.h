#pragma once

#include "mainwindow/MainWindowFixture.h"

// The started main window with the explorer or the favorites view chosen as
// the player chooses it, a folder of its tree and items of its list selected.
class FileCommandsFixture : public MainWindowFixture {
protected:
    // tree: the folder to select in the view's tree, or empty to keep the
    // view's own; items: list items to select with Ctrl held; shown: how many
    // items the favorites list shows once it has filled.
    void selectInView(bool favorites, const QString &tree, const QStringList &items, int shown)
    {
        FileView *list = main().ListView1;
        if (favorites) {
            main().switchViewMode();
            list = main().FavFile1;
            waitForItems(list, shown);
        }
        if (!tree.isEmpty()) {
            ASSERT_TRUE((favorites ? main().FavTree1 : main().FolderTree1)->SelectNode(tree));
        }
        for (const QString &item : items)
            QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier, itemAt(list, item));
        ASSERT_EQ(list->SelectedCount(), items.size());
    }
};
