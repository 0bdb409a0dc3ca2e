#pragma once

#include "files/FrmTreeDialog.h"
#include "mainwindow/MainWindowFixture.h"

#include <functional>

// The started main window with the explorer or the favorites view chosen as
// the player chooses it, a folder of its tree and items of its list selected.
class FileCommandsFixture : public MainWindowFixture {
protected:
    // A path as the tests' rows name it: "maps/..." (the maps folder),
    // "fav/..." (the favorites folder), "/" or any other in the scratch folder.
    QString at(const QString &relative) const
    {
        if (relative == "/")
            return relative;
        if (relative.startsWith("maps"))
            return maps + relative.mid(4);
        if (relative.startsWith("fav"))
            return p.programPath("Favorites") + relative.mid(3);
        return p.scratch(relative);
    }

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

    // The tree dialog over the favorites folder, where the player chooses a
    // destination (empty: Cancel) once `check` has looked at the dialog.
    void expectTreeChoice(const QString &chosen, const std::function<void(FrmTreeDialog &)> &check = {})
    {
        p.dialogs().expectModal("FrmTreeDialog", [this, chosen, check](QWidget &w) {
            auto &dialog = static_cast<FrmTreeDialog &>(w);
            EXPECT_EQ(dialog.FolderView1->RootFolder(), at("fav"));
            if (check)
                check(dialog);
            if (chosen.isEmpty()) {
                dialog.CmdCancel->click();
                return;
            }
            ASSERT_TRUE(dialog.FolderView1->SelectNode(chosen));
            dialog.CmdOk->click();
        });
    }
};
