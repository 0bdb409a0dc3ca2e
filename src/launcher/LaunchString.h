#pragma once

#include <QString>

// What the launch string of the selection is made of: the selection, its
// short forms and the parts other pages supply, each as its text stands.
struct LaunchInputs {
    QString umfi;            // file name of the selection; empty when none
    QString umdf;            // full path of the selection
    QString umdi;            // folder of the selection
    QString shortumfi;       // short form of the file name alone
    QString shortumdf;       // short form of the full path
    QString PF;              // the game program's file name
    QString cmd;             // the user-map switch, with its leading blank
    QString npdf;            // the text viewer
    QString pvdf;            // the picture viewer
    QString pd;              // the game folder
    QString sww1;            // the map switch string
    QString rec;             // the record switch: " /r" or empty
    QString CaptureFilename; // " >Capture.txt" or empty
};

// The launch string and the picture of the launch button that goes with it.
struct LaunchString {
    enum Picture { d1, dm, dukesa, dukegr };

    QString ls;
    Picture picture = d1;
    bool keepPicture = false; // no selection: the button keeps its picture

    // Builds the launch string for the selection's kind. Pure: reads nothing
    // but its inputs.
    static LaunchString build(const LaunchInputs &in);
};
