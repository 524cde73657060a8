#include "window/Keyboard.h"

#include "board/ChessBrd.h"
#include "chess/Square.h"
#include "services/Form_Ueber.h"
#include "services/MakerSettings.h"
#include "services/Services.h"
#include "widgets/BalloonControl.h"
#include "widgets/HintService.h"
#include "window/GameReport.h"
#include "window/MoveList.h"
#include "window/ZorvChessForm.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QStringList>

namespace
{
// A command that only uses the key up.
void UseUp()
{
}

// The character a key adds to a typed move: "A" to "H" and "1" to "9" from the main keys, "a" to
// "h" from the keypad's 1 to 8; none from any other key.
QChar TypedCharacter(int key, bool keypad)
{
    if (!keypad && key >= Qt::Key_A && key <= Qt::Key_H)
        return QChar(u'A' + (key - Qt::Key_A));
    if (!keypad && key >= Qt::Key_1 && key <= Qt::Key_9)
        return QChar(u'1' + (key - Qt::Key_1));
    if (keypad && key >= Qt::Key_1 && key <= Qt::Key_8)
        return QChar(u'a' + (key - Qt::Key_1));
    return {};
}
} // namespace

TKeyboard::TKeyboard(TZorvChessForm& form)
    : m_form(form)
{
    qApp->installEventFilter(this);
}

TKeyboard::~TKeyboard()
{
    qApp->removeEventFilter(this);
}

bool TKeyboard::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride)
        return false;
    const auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr || widget->window() != &m_form)
        return false;
    const auto& key = static_cast<const QKeyEvent&>(*event);
    if (type == QEvent::KeyPress)
        return FormKeyDown(key);
    // A key the window uses triggers no shortcut: it comes back as a key press.
    if (!CommandFor(key))
        return false;
    event->accept();
    return true;
}

bool TKeyboard::FormKeyDown(const QKeyEvent& key)
{
    const TCommand command = CommandFor(key);
    if (!command)
        return false;
    command();
    return true;
}

TKeyboard::TCommand TKeyboard::CommandFor(const QKeyEvent& key)
{
    const bool ctrl = key.modifiers().testFlag(Qt::ControlModifier);
    const bool alt = key.modifiers().testFlag(Qt::AltModifier);
    if (ctrl && alt)
        return CtrlAltCommand(key.key());
    // Ctrl+P prints, as the menu entry's caption promises.
    if (ctrl && key.key() == Qt::Key_P)
        return [this] { m_form.btnDruck->click(); };
    // No control may see a Ctrl combination: copying or selecting the move list, for example.
    if (ctrl)
        return UseUp;
    // Alt+F4 closes nothing from here; a window manager that binds it closes the window as usual.
    if (alt)
        return key.key() == Qt::Key_F4 ? TCommand(UseUp) : TCommand();
    return PlainKeyCommand(key);
}

TKeyboard::TCommand TKeyboard::PlainKeyCommand(const QKeyEvent& key)
{
    switch (key.key())
    {
    case Qt::Key_F10:
        return [this] { m_form.close(); };
    case Qt::Key_F9:
        return [this] { m_form.btnMenueClick(); };
    case Qt::Key_F1:
        return [this] { ShowProgramInformation(); };
    case Qt::Key_Backspace:
        if (m_form.TypedMove.isEmpty())
            return {};
        return [this] { m_form.TypedMove.chop(1); };
    default:
        break;
    }
    const QChar typed = TypedCharacter(key.key(), key.modifiers().testFlag(Qt::KeypadModifier));
    if (typed.isNull())
        return {};
    return [this, typed] { TypeCharacter(typed); };
}

TKeyboard::TCommand TKeyboard::CtrlAltCommand(int key)
{
    switch (key)
    {
    case Qt::Key_Left:
        if (!m_form.RegularGame)
            return []
            { ShowNotice(QStringLiteral("\"Zug zurück\" ist nur bei regulärem Spiel möglich.")); };
        return [this] { m_form.btn_BackClick(); };
    case Qt::Key_M:
        return [this] { FitMainWindowToScreen(&m_form); };
    case Qt::Key_R:
        return [this] { m_form.GameReport().DesignReport(); };
    default:
        return {};
    }
}

void TKeyboard::TypeCharacter(QChar character)
{
    m_form.TypedMove += character;
    if (m_form.TypedMove.size() == 4)
        PlayTypedMove();
}

void TKeyboard::PlayTypedMove()
{
    // The board shows an earlier position of the move list: no move may be made on it.
    if (m_form.MoveList().EarlierLineSelected())
    {
        m_form.TypedMove.clear();
        TMoveList::ShowMoveRefusedNotice();
        return;
    }
    // The hint's balloon lets waiting events run; a computer's move among them would change the
    // position the move was typed for.
    m_form.Brett->Game().StopThinking();
    SetApplicationHint(QStringLiteral("Eingabe Zug: %1").arg(m_form.TypedMove));
    const Square from = SquareFromName(m_form.TypedMove.mid(0, 2).toStdString());
    const Square to = SquareFromName(m_form.TypedMove.mid(2, 2).toStdString());
    m_form.Brett->PlayMove(from, to, false);
    m_form.TypedMove.clear();
    TBalloonControl::CloseAllBalloons();
}

void TKeyboard::ShowProgramInformation()
{
    ShowInfoWindow(ProgramInformationText(), &m_form);
}

QString TKeyboard::ProgramInformationText()
{
    const QString lineBreak = QStringLiteral("\r\n");
    const QStringList lines = {
        QStringLiteral("Ein Spiel um Schach kennen zu lernen, zu lernen oder einfach zu spielen."),
        QStringLiteral("Die Farbe, mit der gespielt wird, kann ausgewählt werden."),
        QStringLiteral("Es besteht die Möglichkeit gegen den Computer"),
        QStringLiteral("oder allein in 8 Spielstufen zu spielen."),
        QStringLiteral("Die Spielzeit jeder Farbe wird angezeigt."),
        QStringLiteral("Jeder gespielte Zug kann im Nachhinein nachvollzogen werden."),
        QStringLiteral("Der Spielstand kann gesichert und wieder geladen werden."),
        QStringLiteral("Eine integrierte Sprachausgabe kann ein- oder ausgeschaltet werden."),
        QStringLiteral(
            "Zusätzlich können Schachaufgaben eingegeben und im Anschluß gelöst werden."),
        QStringLiteral("Diese Funktion ist über das Menü (F9) auswählbar."),
        QStringLiteral("Tipps:"),
        QStringLiteral("Alle Funktionstasten sind auch über die Kurztastenfunktionen ansprechbar."),
        QStringLiteral("Die Schachfiguren können auch über Eingabe der Tastatur bewegt werden."),
        QStringLiteral("Beispiel: Eingabe e2e4; Die Figur auf E2 rückt von E2 auf E4."),
        QStringLiteral("Viel Spaß beim Spielen!"),
        QString(),
        QStringLiteral("Dieses Programm ist Freeware. Es darf kostenlos genutzt"),
        QStringLiteral("und unverändert an andere weitergegeben werden."),
        QStringLiteral("Ein Verkauf oder eine Weitergabe gegen Entgelt ist nicht erlaubt."),
        QString(),
        QStringLiteral("Das Programm wurde ausgiebig getestet."),
        QStringLiteral("Der Einsatz erfolgt jedoch auf eigenes Risiko."),
        QStringLiteral("Eine Haftung des Herstellers für jedwede Mängel"),
        QStringLiteral("oder Folgen in Bezug auf den Einsatz der Software"),
        QStringLiteral("besteht nicht."),
        QString(),
        QStringLiteral("Über Meinungen und Fragen freuen wir uns:"),
        MakerMail(),
        MakerSite(),
    };
    // The program information ends with a line break; one more leaves an empty line after it.
    return QStringLiteral("Informationen zu %1%2").arg(ProgramInfoText(), lineBreak) +
           lines.join(lineBreak);
}
