#pragma once

#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

// Buttons, icons and answers of a message box, as the program names them.
namespace Msg {
enum Buttons { OkOnly, OkCancel, YesNoCancel, YesNo, RetryCancel };
enum Icon { NoIcon, Critical, Question, Exclamation, Information };
enum Answer { Ok, Cancel, Yes, No, Retry };
} // namespace Msg

struct MessageRequest {
    QString text;
    QString title;
    Msg::Buttons buttons = Msg::OkOnly;
    Msg::Icon icon = Msg::NoIcon;
    int defaultButton = 1; // 1 = first button, 2 = second, 3 = third
};

// A message box request in one line, for code that hands its messages to a
// window to show.
inline MessageRequest messageRequest(const QString &text, const QString &title, Msg::Buttons buttons, Msg::Icon icon,
                                     int defaultButton = 1)
{
    MessageRequest request;
    request.text = text;
    request.title = title;
    request.buttons = buttons;
    request.icon = icon;
    request.defaultButton = defaultButton;
    return request;
}

struct InputRequest {
    QString prompt;
    QString title;
    QString defaultText;
};

struct FileRequest {
    QString title;
    QString filter;      // "Programs (*.exe)|*.exe|All Files (*.*)|*.*"
    QString startFolder; // where the dialog opens
    QString fileName;    // the name shown when it opens
};

// Every message box, input box, file and folder picker and modal window goes
// through this interface, so that a test can answer them.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    virtual Msg::Answer message(const MessageRequest &request) = 0;
    // Returns the text typed; empty on Cancel.
    virtual QString input(const InputRequest &request) = 0;
    // The same box, telling Cancel (no value) from a box emptied and
    // confirmed (an empty text). A layer that cannot tell them apart gives
    // the typed text.
    virtual std::optional<QString> inputOrCancel(const InputRequest &request) { return input(request); }
    // Returns the chosen file; empty on Cancel.
    virtual QString openFile(const FileRequest &request) = 0;
    // Returns the path to save to; empty on Cancel. It does not ask about
    // replacing a file: the caller asks its own question.
    virtual QString saveFile(const FileRequest &request) = 0;
    // Returns the chosen folder; empty on Cancel.
    virtual QString pickFolder(const QString &title, const QString &startFolder) = 0;
    // Returns the chosen colour as 0xBBGGRR; -1 on Cancel.
    virtual int pickColour(int initial) = 0;
    // Runs a window modally until it hides or closes.
    virtual void runModal(QWidget &window) = 0;
};
