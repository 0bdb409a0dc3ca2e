#pragma once

#include <QEvent>
#include <QObject>
#include <functional>

// Hands the events of the boxes it watches to one function, which returns
// true to take an event.
class BoxEvents : public QObject {
public:
    using Handler = std::function<bool(QObject *, QEvent *)>;

    BoxEvents(QObject *parent, Handler handler) : QObject(parent), m_handler(std::move(handler)) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        return m_handler(watched, event) || QObject::eventFilter(watched, event);
    }

private:
    Handler m_handler;
};
