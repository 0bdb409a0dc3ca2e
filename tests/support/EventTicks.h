#pragma once

#include "support/SteppedFileOperations.h"

#include <QByteArray>
#include <QThread>
#include <QTimer>
#include <functional>

// How many times a 5 ms timer of the window fired while a command ran, each
// of the file layer's steps named `slowStep` taking 2 ms: a moment, far less
// than the window may wait for, so a command that waits for its work before
// it lets the window run lets none fire.
inline int ticksWhileSlowed(SteppedFileOperations &files, const char *slowStep, const std::function<void()> &command)
{
    files.onStep = [slowStep](const char *point) {
        if (qstrcmp(point, slowStep) == 0)
            QThread::msleep(2);
    };
    int ticks = 0;
    bool running = false;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, &ticker, [&] { ticks += running; });
    ticker.start(5);
    running = true;
    command();
    running = false;
    files.onStep = nullptr;
    return ticks;
}
