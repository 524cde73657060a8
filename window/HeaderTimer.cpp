#include "window/HeaderTimer.h"

#include "audio/Zorv_MMDevice.h"
#include "board/ChessBrd.h"
#include "widgets/GlassButton.h"
#include "widgets/HintService.h"
#include "window/ClickImage.h"
#include "window/SpeechAndAnimation.h"
#include "window/ZorvChessForm.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTextBoundaryFinder>

namespace
{
constexpr int HeaderInterval = 250;
constexpr int ClockLabelLeft = 155;
} // namespace

THeaderTimer::THeaderTimer(TZorvChessForm& form)
    : m_form(form)
{
    Kopf_Timer.setInterval(HeaderInterval);
    connect(&Kopf_Timer, &QTimer::timeout, this, &THeaderTimer::Kopf_TimerTimer);
}

void THeaderTimer::Kopf_TimerTimer()
{
    TZorvChessForm& form = m_form;
    TChessBrd& board = *form.Brett;
    const TChessGame& game = board.Game();

    // Task bars show the window's title: it scrolls there, while the header keeps the whole
    // title in its label.
    if (form.windowTitle() != form.TitleMarquee)
        form.setWindowTitle(form.TitleMarquee);
    form.TitleMarquee = RotatedLeft(form.TitleMarquee);

    form.btnUndo->setVisible(form.RegularGame && game.GameRunning && game.LastMove() > 1);

    // A muted output silences the moves without turning the switch off.
    const bool muted = form.MMDevice->Muted();
    if (form.SpeechOn)
        board.SetSpeekEngine(!muted);
    // Setting an unchanged hint again would reopen its balloon.
    const QString speechHint = muted ? TSpeechAndAnimation::MutedOutputText()
                                     : form.SpeechAndAnimation().NormalSpeechHint();
    if (Hint(form.btnAnsage) != speechHint)
        SetHint(form.btnAnsage, speechHint);

    KeepOnScreen();

    SetTextIfChanged(form.lbTimeWeiss,
                     QString::fromStdString(TChessGame::ClockText(game.WhiteTime)));
    SetTextIfChanged(form.lbTimeSchwarz,
                     QString::fromStdString(TChessGame::ClockText(game.BlackTime)));
}

void THeaderTimer::ResetClockLabels()
{
    for (QLabel* label : {m_form.lbTimeWeiss, m_form.lbTimeSchwarz})
    {
        label->setText(QStringLiteral("00:00:00"));
        label->move(ClockLabelLeft, label->y());
    }
}

QString THeaderTimer::RotatedLeft(const QString& text)
{
    // A character may take several code units (a letter outside the basic plane, a letter with
    // an accent added): it moves as a whole, so the title never shows half of one.
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    const qsizetype first = characters.toNextBoundary();
    if (first <= 0)
        return text;
    return text.mid(first) + text.left(first);
}

QPoint THeaderTimer::KeptOnScreen(const QRect& window, const QRect& area)
{
    int top = window.top();
    int left = window.left();
    if (top < area.top())
        top = area.top() + 1;
    if (area.top() + area.height() < top + window.height())
        top = area.top() + area.height() - window.height();
    if (left < area.left())
        left = area.left() + 1;
    if (area.left() + area.width() < left + window.width())
        left = area.left() + area.width() - window.width() - 1;
    // Larger than the area, the window cannot lie within it: the bottom and right rules would
    // move it past the top and left edges again, and it would jump on every tick. The top and
    // left edges win, where the window's header and menu are.
    if (top < area.top())
        top = area.top() + 1;
    if (left < area.left())
        left = area.left() + 1;
    return {left, top};
}

void THeaderTimer::KeepOnScreen()
{
    // Only a single screen has one area to keep to, and a Wayland window is placed by the
    // compositor alone.
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (screens.size() != 1 || QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return;
    if (m_form.windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen))
        return;
    const QRect frame = m_form.frameGeometry();
    const QPoint kept = KeptOnScreen(frame, screens.first()->availableGeometry());
    if (kept != frame.topLeft())
        m_form.move(kept);
}

void THeaderTimer::SetTextIfChanged(QLabel* label, const QString& text)
{
    if (label->text() != text)
        label->setText(text);
}
