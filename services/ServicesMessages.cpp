// Message helpers: notices, questions, key flushing, pauses, fading and the program's name.
#include "services/Form_Message.h"
#include "services/Services.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>

namespace
{
// Eats key events while it is installed; shortcut checks are answered "handled by the focus
// widget" so that no shortcut fires for a key that is being thrown away.
class TKeyEventSwallower : public QObject
{
public:
    int Swallowed = 0;

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        switch (event->type())
        {
        case QEvent::ShortcutOverride:
            event->accept();
            return true;
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            ++Swallowed;
            return true;
        default:
            return false;
        }
    }
};
} // namespace

void ShowNotice(const QString& text, const QString& caption)
{
    TForm_Message::MessageWindow(text.trimmed(), TForm_Message::ButtonClose, caption);
    FlushKeyboardMessages();
}

bool AskYesNo(const QString& question)
{
    const bool answer = TForm_Message::MessageWindow(
        question, TForm_Message::ButtonYes | TForm_Message::ButtonNo, QStringLiteral("Frage:"));
    FlushKeyboardMessages();
    return answer;
}

int FlushKeyboardMessages()
{
    // One pass over everything queued now (window-system input and posted events): the key
    // events among them are swallowed, everything else is handled as usual.
    TKeyEventSwallower swallower;
    QCoreApplication::instance()->installEventFilter(&swallower);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QCoreApplication::instance()->removeEventFilter(&swallower);
    return swallower.Swallowed;
}

void PauseWithMessages(unsigned milliseconds)
{
    if (milliseconds == 0)
        return;
    // The deadline runs on the monotonic clock, so midnight or a clock change cannot stretch
    // or cut the pause. The nested loop handles events as they come and idles in between.
    const QDeadlineTimer deadline(static_cast<qint64>(milliseconds), Qt::PreciseTimer);
    QEventLoop loop;
    QTimer wake;
    wake.setSingleShot(true);
    wake.setTimerType(Qt::PreciseTimer);
    QObject::connect(&wake, &QTimer::timeout, &loop, &QEventLoop::quit);
    while (!deadline.hasExpired())
    {
        wake.start(static_cast<int>(deadline.remainingTime()) + 1);
        // A program that is ending refuses nested loops (-1); then there is nothing to wait for.
        if (loop.exec() < 0)
            break;
    }
}

void FadeWindow(QWidget* window, bool fadeIn, int step, int top)
{
    if (window == nullptr)
        return;
    const auto apply = [window](int value) { window->setWindowOpacity((value & 0xff) / 255.0); };
    int counter = 1;
    const auto stepTo = [&](int value)
    {
        if (counter == step)
        {
            apply(value);
            PauseWithMessages(0);
            counter = 1;
        }
        ++counter;
    };
    if (fadeIn)
    {
        for (int value = 1; value <= top; ++value)
            stepTo(value);
        apply(top);
    }
    else
    {
        for (int value = top; value >= 1; --value)
            stepTo(value);
    }
}

QString ProgramBaseName()
{
    const QString program = QCoreApplication::instance() != nullptr
                                ? QCoreApplication::applicationFilePath()
                                : QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
    const QString fileName = QFileInfo(program).fileName();
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    return dot > 0 ? fileName.left(dot) : fileName;
}
