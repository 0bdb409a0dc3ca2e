#pragma once

#include "frame/ProgramContext.h"
#include "mainwindow/WindowColours.h"

#include <QDialog>
#include <QPointer>

class QComboBox;
class QFrame;
class QLabel;
class QListWidget;
class QPushButton;

// The colour dialog. Its samples hold the six window colours of the two view
// modes for the whole run (there is no other copy), so it is made on first
// use and only hidden.
class FrmColor : public QDialog {
    Q_OBJECT

public:
    explicit FrmColor(ProgramContext &ctx);

    QLabel *Label1 = nullptr;         // "File Explorer Color"
    QLabel *Label2 = nullptr;         // the favorites half's heading
    QFrame *ExpForm = nullptr;        // program background sample, explorer
    QListWidget *ExpWindow = nullptr; // window background and text sample, explorer
    QComboBox *Combo1 = nullptr;      // explorer item chooser
    QPushButton *c1 = nullptr;        // explorer colour button
    QFrame *FavForm = nullptr;
    QListWidget *FavWindow = nullptr;
    QComboBox *Combo2 = nullptr;
    QPushButton *c3 = nullptr;
    QPushButton *cmdDefault = nullptr; // "&Default", the default button
    QPushButton *cmdOk = nullptr;      // "&Ok"
    QPushButton *cmdCancel = nullptr;  // "Cancel"

    // The widgets one view mode colours: the program background goes to form
    // and bar, the window colours to tree, list and box (any may be null).
    struct Targets {
        QPointer<QWidget> form, bar, tree, list, box;
    };
    // The main window names its widgets once they exist.
    void setTargets(const Targets &explorer, const Targets &favorites);

    // The colour a sample holds, as the program stores it.
    WindowColours::Code colour(WindowColours::Item item) const;
    void setColour(WindowColours::Item item, WindowColours::Code code);

    // Applies the current mode's three colours to its widgets.
    void DoColor();
    // The explorer samples take the main window's current colours.
    void SetDefaults();
    // The stored colours into the samples, a missing or bad one skipped, then DoColor.
    void loadcolors();
    // The Settings menu's "Set KIV Window Colors" and the toolbar's colour
    // button: the stored colours, both choosers on the window background.
    void openDialog();

    // A colour code as this desktop shows it: system colours come from the
    // desktop palette's matching role.
    static QColor toQColor(WindowColours::Code code);
    // The colour a widget was given through DoColor, or its untouched default.
    static WindowColours::Code backOf(const QWidget *widget, WindowColours::Code untouched);
    static WindowColours::Code textOf(const QWidget *widget, WindowColours::Code untouched);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    struct Half {
        QFrame *form;
        QListWidget *window;
        QComboBox *chooser;
        QPushButton *button;
        WindowColours::Item first; // the half's program background item
    };
    Half half(int which) const;
    void showChosen(const Half &h);
    void pick(const Half &h);
    void defaults();
    void ok();
    void apply(const Targets &t, WindowColours::Code program, WindowColours::Code window, WindowColours::Code text);

    ProgramContext &m_ctx;
    Targets m_explorer, m_favorites;
};
