#pragma once

#include <QString>
#include <functional>

class FileView;
class FolderView;
class QLineEdit;
class QWidget;

// What the file commands use of the main window: its two trees and two lists,
// the destination box and the selection fields a move empties. The main
// window gathers it when it runs a command.
struct FileCommandViews {
    QWidget *owner = nullptr;   // the main window, owner of the pickers
    bool favoritesView = false; // viewmode "2"
    FolderView *FolderTree1 = nullptr;
    FileView *ListView1 = nullptr;
    FolderView *FavTree1 = nullptr;
    FileView *FavFile1 = nullptr;
    QLineEdit *TxtDestDir = nullptr; // the destination box
    QLineEdit *ls = nullptr;         // the launch string
    QLineEdit *umfi = nullptr;       // the selected file's name
    QString umdi;                    // the selected folder
    QString favoritesFolder;         // TxtFavFileToUse of the options page
    std::function<void()> SubMouseMove;
};
