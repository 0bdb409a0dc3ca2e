// How the options page's reactions meet a failure: handed back to the guarded
// procedure that set the value, or told at once when the player set it.
#include "options/FrmOptions.h"

#include "frame/Conversions.h"
#include "platform/KivError.h"

void FrmOptions::runReaction(const std::function<void()> &work)
{
    try {
        work();
    } catch (...) {
        if (m_guardDepth > 0) {
            if (!m_reactionFailure)
                m_reactionFailure = std::current_exception();
            return;
        }
        // The player set the value: say what failed and carry on.
        int number = 0;
        QString description;
        try {
            throw;
        } catch (const KivError &e) {
            number = e.number();
            description = e.description();
        } catch (const std::exception &e) {
            description = QString::fromLocal8Bit(e.what());
        }
        m_ctx.msgBox(description, Msg::OkOnly, Msg::Exclamation, QStringLiteral("Error ") + Conv::numText(number));
    }
}

void FrmOptions::runGuarded(const std::function<void()> &work)
{
    ++m_guardDepth;
    try {
        work();
    } catch (...) {
        --m_guardDepth;
        m_reactionFailure = nullptr;
        throw;
    }
    --m_guardDepth;
    if (m_reactionFailure) {
        std::exception_ptr failure = m_reactionFailure;
        m_reactionFailure = nullptr;
        std::rethrow_exception(failure);
    }
}
