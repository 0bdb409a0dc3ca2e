#pragma once

#include "platform/Dialogs.h"

#include <QString>
#include <deque>
#include <functional>

class QWidget;

// The dialog layer for tests: a script of the questions the test expects, in
// order, with their answers. Any question the script does not expect fails
// the test; so does an expected one that never came (checked by verify() and
// on destruction), and any question asked off the application's thread.
class ScriptedDialogs : public Dialogs {
public:
    ~ScriptedDialogs() override;

    // A message box with this exact text and title, answered with answer.
    ScriptedDialogs &expectMessage(const QString &text, const QString &title, Msg::Answer answer = Msg::Ok);
    // A message box whose text contains the fragment (for texts built from paths).
    ScriptedDialogs &expectMessageContaining(const QString &fragment, const QString &title,
                                             Msg::Answer answer = Msg::Ok);
    // A message box with this exact text, title, buttons and icon.
    ScriptedDialogs &expectBox(const QString &text, const QString &title, Msg::Buttons buttons, Msg::Icon icon,
                               Msg::Answer answer = Msg::Ok);
    // A message box checked by the test's own function, which returns the answer.
    ScriptedDialogs &expectMessageWith(std::function<Msg::Answer(const MessageRequest &)> check);
    ScriptedDialogs &expectInput(const QString &prompt, const QString &answer);
    // An input box answered with Cancel (an empty answer to input()).
    ScriptedDialogs &expectInputCancelled(const QString &prompt);
    ScriptedDialogs &expectOpenFile(const QString &title, const QString &answer,
                                    std::function<void(const FileRequest &)> check = {});
    ScriptedDialogs &expectSaveFile(const QString &title, const QString &answer,
                                    std::function<void(const FileRequest &)> check = {});
    ScriptedDialogs &expectFolder(const QString &title, const QString &answer);
    ScriptedDialogs &expectColour(int answer);
    // A modal window by objectName; the test's function acts on it (clicks a
    // button, fills a box) and the window's modal run ends when it returns.
    ScriptedDialogs &expectModal(const QString &objectName, std::function<void(QWidget &)> act = {});

    // Fails the test for every expected question that has not come.
    void verify();
    bool empty() const { return m_script.empty(); }
    // Every message asked so far, as "title|text".
    const QStringList &asked() const { return m_asked; }

    Msg::Answer message(const MessageRequest &request) override;
    QString input(const InputRequest &request) override;
    std::optional<QString> inputOrCancel(const InputRequest &request) override;
    QString openFile(const FileRequest &request) override;
    QString saveFile(const FileRequest &request) override;
    QString pickFolder(const QString &title, const QString &startFolder) override;
    int pickColour(int initial) override;
    void runModal(QWidget &window) override;

private:
    enum class Kind { Message, Input, OpenFile, Folder, Colour, Modal, SaveFile };
    struct Step {
        Kind kind = Kind::Message;
        QString text;
        QString title;
        bool containing = false;
        Msg::Answer answer = Msg::Ok;
        QString reply;
        bool cancelled = false;
        int colour = -1;
        std::function<Msg::Answer(const MessageRequest &)> checkMessage;
        std::function<void(const FileRequest &)> checkFile;
        std::function<void(QWidget &)> act;
    };
    bool take(Kind kind, const QString &what, Step &step);
    ScriptedDialogs &expectFile(Kind kind, const QString &title, const QString &answer,
                                std::function<void(const FileRequest &)> check);

    std::deque<Step> m_script;
    QStringList m_asked;
};

// Shows a message request as one readable line for failure output.
QString describe(const MessageRequest &request);
