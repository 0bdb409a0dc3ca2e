#pragma once

class FileView;
class FolderView;

// The main window's folder trees and file lists, for the areas that show or
// refresh them (`ctx.views()`), without the main window's header.
struct MainViews {
    FolderView *FolderTree1 = nullptr; // the whole file system
    FileView *ListView1 = nullptr;     // the files of FolderTree1's folder
    FolderView *FavTree1 = nullptr;    // the favorites folder's tree
    FileView *FavFile1 = nullptr;      // the entries of FavTree1's folder
};
