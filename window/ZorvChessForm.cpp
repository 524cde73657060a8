// Creation, showing, closing and resizing of the game window, its features and the binding of
// the board's events to them.
#include "window/ZorvChessForm.h"

#include "audio/Zorv_MMDevice.h"
#include "board/ChessBrd.h"
#include "services/Services.h"
#include "widgets/BalloonControl.h"
#include "widgets/HintList.h"
#include "widgets/HintService.h"
#include "widgets/RadioGroup.h"
#include "widgets/TrackBar.h"
#include "window/ClickImage.h"
#include "window/ErrorTrap.h"
#include "window/GameFlow.h"
#include "window/GameReport.h"
#include "window/HeaderTimer.h"
#include "window/InternetUpdate.h"
#include "window/Keyboard.h"
#include "window/MailAndLinks.h"
#include "window/MenuAndHover.h"
#include "window/MoveList.h"
#include "window/ProblemMode.h"
#include "window/SettingsStore.h"
#include "window/SpeechAndAnimation.h"
#include "window/WindowMover.h"
#include "window/ZorvChessFormLook.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QScreen>
#include <QShowEvent>

using namespace ZorvLook;

namespace
{
// Picture number of the board's black pawn; the white pieces come first.
constexpr int BlackPawnPicture = 6;

// Loads a cursor picture from the resources, with its hot spot in picture pixels. A picture that
// cannot be loaded gives the plain arrow, so the result is always a usable cursor.
QCursor ResourceCursor(const QString& name, int hotX, int hotY)
{
    const QPixmap picture(name);
    return picture.isNull() ? QCursor(Qt::ArrowCursor) : QCursor(picture, hotX, hotY);
}
} // namespace

// The window's pictures and cursors are resources of this static library.
static void RegisterWindowResources()
{
    // The static local runs Q_INIT_RESOURCE once per program, however many windows are created.
    static const bool registered = []
    {
        Q_INIT_RESOURCE(window);
        return true;
    }();
    (void)registered;
}

// Order matters: the panels must exist before the features use them. CreateFeatures must precede
// BindBoardEvents, which dereferences the game flow and the move list. FormCreate comes last
// because it loads and applies settings through the features.
TZorvChessForm::TZorvChessForm(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("TZorvChessForm"));
    RegisterWindowResources();
    CreateBoardPanel();
    CreateDisplay();
    b_hint = new TBalloonControl(this);
    MMDevice = new TZorv_MMDevice(this);
    MMDevice->SetActive(true);
    // A first placement only; LoadSettings in FormCreate moves the window again when settings are
    // stored.
    move(FirstStartPosition(screen()->availableGeometry()));
    CreateFeatures();
    BindBoardEvents();
    FormCreate();
}

QPoint TZorvChessForm::FirstStartPosition(const QRect& availableScreen)
{
    const QRect designed(QPoint(611, 275), QSize(DesignedWidth, DesignedHeight));
    QRect centred = designed;
    centred.moveCenter(availableScreen.center());
    // The size is the same either way. On an area smaller than the window, the centred corner lies
    // left of or above the area.
    return availableScreen.contains(designed) ? designed.topLeft() : centred.topLeft();
}

TZorvChessForm::~TZorvChessForm()
{
    // The hint handler is program-wide; it must not outlive the window it calls.
    SetHintHandler({});
    Brett->SetClipSpeaker(nullptr);
}

// One object per feature. The window mover comes after the hover effects: its filter then sees a
// drag surface's pointer moves first and keeps them from the hover effects while it moves.
void TZorvChessForm::CreateFeatures()
{
    m_gameFlow = std::make_unique<TGameFlow>(*this);
    m_menuAndHover = std::make_unique<TMenuAndHover>(*this);
    m_windowMover = std::make_unique<TWindowMover>(*this);
    m_moveList = std::make_unique<TMoveList>(*this);
    m_speechAndAnimation = std::make_unique<TSpeechAndAnimation>(*this);
    m_internetUpdate = std::make_unique<TInternetUpdate>(*this);
    m_settingsStore = std::make_unique<TSettingsStore>(*this);
    m_keyboard = std::make_unique<TKeyboard>(*this);
    m_gameReport = std::make_unique<TGameReport>(*this);
    m_headerTimer = std::make_unique<THeaderTimer>(*this);
    m_errorTrap = std::make_unique<TErrorTrap>(*this);
    m_mailAndLinks = std::make_unique<TMailAndLinks>(*this);
    m_problemMode = std::make_unique<TProblemMode>(*this);
}

// The board's events, all bound here.
void TZorvChessForm::BindBoardEvents()
{
    TGameFlow& flow = *m_gameFlow;
    // Of the board's arguments, only the four flags and three texts reach the game flow; both
    // squares and two texts are dropped.
    Brett->OnLegalMove = [&flow](TChessBrd*, Square, Square, bool isGardez, bool isSchach,
                                 bool isMatt, bool isRemis, const std::string& nextMoveColor,
                                 const std::string&, const std::string&,
                                 const std::string& gardezFrom, const std::string& schachFrom)
    {
        flow.BrettLegalMove(isGardez, isSchach, isMatt, isRemis, nextMoveColor, gardezFrom,
                            schachFrom);
    };
    Brett->OnCapture = [&flow](TChessBrd*, Square, Square, char capturedPiece)
    { flow.BrettCapture(capturedPiece); };
    // The squares are references, so whatever BrettCalculateMove writes into them goes back to the
    // board.
    Brett->OnCalculateMove = [&flow](TChessBrd*, Square& oldsq, Square& newsq)
    { flow.BrettCalculateMove(oldsq, newsq); };
    // A failed calculation needs no answer from the window.
    Brett->OnCalculationFailed = [](TChessBrd*, Square, Square) {};
    // TProblemSetup::LeaveProblemSetup puts this same handler back after set-up has replaced it.
    Brett->OnClick = [&flow](TChessBrd*) { flow.BrettClick(); };
    TMoveList& moveList = *m_moveList;
    Brett->OnMouseDown = [&moveList](TChessBrd*, Qt::MouseButton button, int, int)
    { moveList.BrettMouseDown(button); };
}

void TZorvChessForm::FormCreate()
{
    // Qt scales the designed pixels for the screen's resolution itself.
    m_resizer.InitializeForm(this);
    StatusText = QStringLiteral("Spiel beginnen!");
    SetHintColor(WindowColour);
    SetHintHandler([this](const QString& hint) { ShowHintBalloon(hint); });
    p_menue->move(0, 27);
    p_menue->hide();
    HeaderText = ProgramTitleText();
    TitleMarquee = HeaderText;
    lb_kopf->setText(TitleMarquee);
    setWindowTitle(HeaderText);
    QPalette list = lstMove->palette();
    list.setColor(QPalette::Highlight, QColor(0, 128, 0));
    lstMove->setPalette(list);
    RegisterCursors();
    // LoadSettings keeps these defaults for any switch that is not stored, since it falls back to
    // the current flag.
    SpeechOn = false;
    AutoUpdateOn = false;
    AnimationOn = true;
    RegularGame = true;
    // This is the same depth LoadSettings falls back to, so a first run and an unreadable stored
    // level both start at 3.
    tbDepth->setValue(3);
    for (int kind = 0; kind < 5; ++kind)
    {
        // Row 0 takes white pictures 0 to 4 and row 1 takes black pictures 6 to 10; kind 2, for
        // example, shows pictures 2 and 8.
        CapturedImages[0][kind]->setPixmap(ReducedPiecePicture(*Brett, kind, CapturedBox));
        CapturedImages[1][kind]->setPixmap(
            ReducedPiecePicture(*Brett, BlackPawnPicture + kind, CapturedBox));
    }
    ResetCaptureCounters();
    SetHint(Brett, QStringLiteral("Bitte wähle aus:\ndie Spielfarbe,\ndie Spielstufe\nsowie wer "
                                  "spielt\nund klicke \"Neues Spiel\"!"));
    // Stored values overwrite the defaults above before anything is handed to the board.
    m_settingsStore->LoadSettings();
    // Called directly, so the board gets its delay even when loading fired no change signal.
    m_speechAndAnimation->tbAnimationDelayChange();
    Brett->SetSearchDepth(tbDepth->value());
    m_gameFlow->ApplyOrientation(rgWhiteOnTop->ItemIndex());
    ApplyWhoPlays(rgComputer->ItemIndex());
    // Applying the flags through the setters makes the board, captions and hints match them even
    // when loading changed nothing.
    SetSpeech(SpeechOn);
    SetAnimation(AnimationOn);
    SetAutoUpdate(AutoUpdateOn);
    ResetClockLabels();
}

void TZorvChessForm::RegisterCursors()
{
    GriffCursor = ResourceCursor(QStringLiteral(":/CR_GRIFF"), 16, 16);
    NormalCursor = ResourceCursor(QStringLiteral(":/CR_NEWDEFAULT"), 1, 1);
    HourglassCursor = ResourceCursor(QStringLiteral(":/CR_HOURGLASS"), 16, 16);
    setCursor(NormalCursor);
}

void TZorvChessForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A restore from the task bar is no new show.
    if (event->spontaneous())
        return;
    // Only a show the program asks for raises and activates the window and queues the after-show
    // work.
    raise();
    activateWindow();
    // Posted rather than called, so WmAfterShow runs from the event loop after show() has
    // returned.
    QCoreApplication::postEvent(this, new QEvent(static_cast<QEvent::Type>(WmAfterShowEvent)));
}

bool TZorvChessForm::event(QEvent* event)
{
    if (event->type() == WmAfterShowEvent)
    {
        WmAfterShow();
        return true;
    }
    return QWidget::event(event);
}

void TZorvChessForm::WmAfterShow()
{
    if (AutoUpdateOn)
        m_internetUpdate->AutoUpdateCheck();
    // An update handed to the installer has closed the window: nobody is left to greet.
    if (!isVisible())
        return;
    // The spoken greeting needs speech switched on and the output not muted; the pause keeps
    // handling events before the clip is spoken.
    if (SpeechOn && !MMDevice->Muted())
    {
        PauseWithMessages(1000);
        Brett->SpeakClip("WILLKOMMEN");
        SetApplicationHint(QStringLiteral("Herzlich willkommen!"));
    }
    Brett->DragCursor = GriffCursor;
    Brett->update();
    // The header timer starts only after the first program-initiated show.
    m_headerTimer->Kopf_Timer.start();
}

void TZorvChessForm::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // m_resizer, set up in FormCreate, rearranges the children for each new size.
    m_resizer.ResizeAll();
}

void TZorvChessForm::closeEvent(QCloseEvent* event)
{
    TChessGame& game = Brett->Game();
    // Any running calculation is stopped before the game itself is stopped.
    if (game.Thinking())
        game.StopThinking();
    game.StopGame();
    m_settingsStore->SaveSettings();
    // No hint of the closing window may open a balloon any more: a visible balloon keeps Qt from
    // ending the program by itself when its last window closes.
    SetHintHandler({});
    TBalloonControl::CloseAllBalloons();
    event->accept();
    // RunGameWindow connects this signal to ending the event loop with status 0.
    emit Closed();
}

// These public methods only hand each call to the feature object that owns it.
void TZorvChessForm::SetStatus(const QString& text)
{
    m_gameFlow->SetStatus(text);
}

void TZorvChessForm::ApplyWhoPlays(int index)
{
    m_gameFlow->ApplyWhoPlays(index);
}

void TZorvChessForm::ResetCaptureCounters()
{
    m_gameFlow->ResetCaptureCounters();
}

void TZorvChessForm::ShowCaptureCounters()
{
    m_gameFlow->ShowCaptureCounters();
}

void TZorvChessForm::ResetClockLabels()
{
    m_headerTimer->ResetClockLabels();
}

void TZorvChessForm::UpdateListBox()
{
    m_moveList->UpdateListBox();
}

void TZorvChessForm::btn_BackClick()
{
    m_moveList->btn_BackClick();
}

void TZorvChessForm::SetSpeech(bool on)
{
    m_speechAndAnimation->SetSpeech(on);
}

void TZorvChessForm::SetAnimation(bool on)
{
    m_speechAndAnimation->SetAnimation(on);
}

void TZorvChessForm::SetAutoUpdate(bool on)
{
    m_internetUpdate->SetAutoUpdate(on);
}

void TZorvChessForm::HideMenuAndBalloons()
{
    m_menuAndHover->HideMenuAndBalloons();
}

void TZorvChessForm::ShowHintBalloon(const QString& hint)
{
    m_menuAndHover->ShowHintBalloon(hint);
}

void TZorvChessForm::btnStartClick()
{
    m_gameFlow->btnStartClick();
}

void TZorvChessForm::btnMenueClick()
{
    m_menuAndHover->btnMenueClick();
}

void TZorvChessForm::btn_endeClick()
{
    m_menuAndHover->btn_endeClick();
}

// The reference stays valid only as long as the header timer object, which the form owns.
QTimer& TZorvChessForm::Kopf_Timer()
{
    return m_headerTimer->Kopf_Timer;
}

// Hands the call to the problem mode object, not to a TProblemSetup.
void TZorvChessForm::LeaveProblemSetup()
{
    m_problemMode->LeaveProblemSetup();
}
