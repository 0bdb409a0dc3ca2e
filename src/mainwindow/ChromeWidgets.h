#pragma once

#include <QToolButton>
#include <QWidget>

// A toolbar button as the main window draws it: its picture filling the
// button and nothing else, so the frames around it are the window's own lines.
// A main toolbar button shows a single black border while it is held down
// (its pressed look); a small toolbar button has none.
class ToolbarPicture : public QToolButton {
public:
    ToolbarPicture(QWidget *parent, bool pressedLook);

protected:
    void paintEvent(QPaintEvent *event) override;
    // A move over a button stays the button's: the window's background,
    // which takes the hover frame away, never sees it.
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    bool m_pressedLook;
};

// A splitter bar of the main window: a plain strip with the east-west sizing
// pointer. It reports the mouse in twips from its own left edge; the window
// moves it and lays the panes out.
class SplitterBar : public QWidget {
    Q_OBJECT

public:
    explicit SplitterBar(QWidget *parent);

signals:
    void pressed();
    void moved(int x, bool leftButton);
    void released(int x);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
};
