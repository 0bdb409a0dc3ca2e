#include "support/ScriptedDialogs.h"

#include <QCoreApplication>
#include <QThread>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

const char *kindName(int kind)
{
    static const char *names[] = {"message",       "input box",    "open-file dialog", "folder picker",
                                  "colour picker", "modal window", "save-file dialog"};
    return names[kind];
}

QString visible(QString text)
{
    text.replace(QStringLiteral("\r"), QStringLiteral("\\r"));
    text.replace(QStringLiteral("\n"), QStringLiteral("\\n"));
    return text;
}

} // namespace

QString describe(const MessageRequest &request)
{
    return QStringLiteral("title \"%1\", text \"%2\"").arg(visible(request.title), visible(request.text));
}

ScriptedDialogs::~ScriptedDialogs()
{
    verify();
}

ScriptedDialogs &ScriptedDialogs::expectMessage(const QString &text, const QString &title, Msg::Answer answer)
{
    Step step;
    step.kind = Kind::Message;
    step.text = text;
    step.title = title;
    step.answer = answer;
    m_script.push_back(step);
    return *this;
}

ScriptedDialogs &ScriptedDialogs::expectMessageContaining(const QString &fragment, const QString &title,
                                                          Msg::Answer answer)
{
    Step step;
    step.kind = Kind::Message;
    step.text = fragment;
    step.title = title;
    step.containing = true;
    step.answer = answer;
    m_script.push_back(step);
    return *this;
}

ScriptedDialogs &ScriptedDialogs::expectBox(const QString &text, const QString &title, Msg::Buttons buttons,
                                            Msg::Icon icon, Msg::Answer answer)
{
    expectMessageWith([=](const MessageRequest &r) {
        EXPECT_EQ(visible(r.text).toStdString(), visible(text).toStdString());
        EXPECT_EQ(visible(r.title).toStdString(), visible(title).toStdString());
        EXPECT_EQ(r.buttons, buttons) << title.toStdString();
        EXPECT_EQ(r.icon, icon) << title.toStdString();
        return answer;
    });
    // Named for the failure of a box that never comes.
    m_script.back().text = text;
    m_script.back().title = title;
    return *this;
}

ScriptedDialogs &ScriptedDialogs::expectMessageWith(std::function<Msg::Answer(const MessageRequest &)> check)
{
    Step step;
    step.kind = Kind::Message;
    step.text = {};
    step.checkMessage = std::move(check);
    m_script.push_back(step);
    return *this;
}

ScriptedDialogs &ScriptedDialogs::expectInput(const QString &prompt, const QString &answer)
{
    Step step;
    step.kind = Kind::Input;
    step.text = prompt;
    step.reply = answer;
    m_script.push_back(step);
    return *this;
}

ScriptedDialogs &ScriptedDialogs::expectInputCancelled(const QString &prompt)
{
    Step step;
    step.kind = Kind::Input;
    step.text = prompt;
    step.cancelled = true;
    m_script.push_back(step);
    return *this;
}

ScriptedDialogs &ScriptedDialogs::expectFile(Kind kind, const QString &title, const QString &answer,
                                             std::function<void(const FileRequest &)> check)
{
    Step step;
    step.kind = kind;
    step.title = title;
    step.reply = answer;
    step.checkFile = std::move(check);
    m_script.push_back(step);
    return *this;
}

ScriptedDialogs &ScriptedDialogs::expectOpenFile(const QString &title, const QString &answer,
                                                 std::function<void(const FileRequest &)> check)
{
    return expectFile(Kind::OpenFile, title, answer, std::move(check));
}

ScriptedDialogs &ScriptedDialogs::expectSaveFile(const QString &title, const QString &answer,
                                                 std::function<void(const FileRequest &)> check)
{
    return expectFile(Kind::SaveFile, title, answer, std::move(check));
}

ScriptedDialogs &ScriptedDialogs::expectFolder(const QString &title, const QString &answer)
{
    Step step;
    step.kind = Kind::Folder;
    step.title = title;
    step.reply = answer;
    m_script.push_back(step);
    return *this;
}

ScriptedDialogs &ScriptedDialogs::expectColour(int answer)
{
    Step step;
    step.kind = Kind::Colour;
    step.text = {};
    step.colour = answer;
    m_script.push_back(step);
    return *this;
}

ScriptedDialogs &ScriptedDialogs::expectModal(const QString &objectName, std::function<void(QWidget &)> act)
{
    Step step;
    step.kind = Kind::Modal;
    step.text = objectName;
    step.act = std::move(act);
    m_script.push_back(step);
    return *this;
}

void ScriptedDialogs::verify()
{
    for (const Step &step : m_script)
        ADD_FAILURE() << "Expected " << kindName(int(step.kind)) << " never came: title \""
                      << visible(step.title).toStdString() << "\", text \"" << visible(step.text).toStdString() << "\"";
    m_script.clear();
}

bool ScriptedDialogs::take(Kind kind, const QString &what, Step &step)
{
    // Every question comes through here. A real dialog asked off the
    // window's thread crashes the program, so here it fails the test.
    const QCoreApplication *application = QCoreApplication::instance();
    if (application && QThread::currentThread() != application->thread())
        ADD_FAILURE() << "A " << kindName(int(kind)) << " asked off the window's thread: " << what.toStdString();
    if (m_script.empty()) {
        ADD_FAILURE() << "Unexpected " << kindName(int(kind)) << ": " << what.toStdString();
        return false;
    }
    step = m_script.front();
    m_script.pop_front();
    if (step.kind != kind) {
        ADD_FAILURE() << "Expected a " << kindName(int(step.kind)) << " (title \"" << visible(step.title).toStdString()
                      << "\", text \"" << visible(step.text).toStdString() << "\") but got a " << kindName(int(kind))
                      << ": " << what.toStdString();
        return false;
    }
    return true;
}

Msg::Answer ScriptedDialogs::message(const MessageRequest &request)
{
    m_asked << request.title + QLatin1Char('|') + request.text;
    Step step;
    if (!take(Kind::Message, describe(request), step))
        return request.buttons == Msg::OkOnly ? Msg::Ok : Msg::Cancel;
    if (step.checkMessage)
        return step.checkMessage(request);
    if (step.containing)
        EXPECT_TRUE(request.text.contains(step.text)) << "Message text \"" << visible(request.text).toStdString()
                                                      << "\" lacks \"" << visible(step.text).toStdString() << "\"";
    else
        EXPECT_EQ(visible(request.text).toStdString(), visible(step.text).toStdString());
    EXPECT_EQ(visible(request.title).toStdString(), visible(step.title).toStdString())
        << "for the message " << visible(request.text).toStdString();
    return step.answer;
}

QString ScriptedDialogs::input(const InputRequest &request)
{
    return inputOrCancel(request).value_or(QString());
}

std::optional<QString> ScriptedDialogs::inputOrCancel(const InputRequest &request)
{
    Step step;
    if (!take(Kind::Input, request.prompt, step))
        return std::nullopt;
    EXPECT_EQ(visible(request.prompt).toStdString(), visible(step.text).toStdString());
    if (step.cancelled)
        return std::nullopt;
    return step.reply;
}

QString ScriptedDialogs::openFile(const FileRequest &request)
{
    Step step;
    if (!take(Kind::OpenFile, request.title, step))
        return QString();
    EXPECT_EQ(request.title.toStdString(), step.title.toStdString());
    if (step.checkFile)
        step.checkFile(request);
    return step.reply;
}

QString ScriptedDialogs::saveFile(const FileRequest &request)
{
    Step step;
    if (!take(Kind::SaveFile, request.title, step))
        return QString();
    EXPECT_EQ(request.title.toStdString(), step.title.toStdString());
    if (step.checkFile)
        step.checkFile(request);
    return step.reply;
}

QString ScriptedDialogs::pickFolder(const QString &title, const QString &startFolder)
{
    Q_UNUSED(startFolder);
    Step step;
    if (!take(Kind::Folder, title, step))
        return QString();
    EXPECT_EQ(title.toStdString(), step.title.toStdString());
    return step.reply;
}

int ScriptedDialogs::pickColour(int initial)
{
    Step step;
    if (!take(Kind::Colour, QString::number(initial), step))
        return -1;
    return step.colour;
}

void ScriptedDialogs::runModal(QWidget &window)
{
    Step step;
    if (!take(Kind::Modal, window.objectName(), step))
        return;
    EXPECT_EQ(window.objectName().toStdString(), step.text.toStdString());
    if (step.act)
        step.act(window);
}
