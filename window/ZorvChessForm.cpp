// Creation, showing, closing and resizing of the game window, and its shared displays: status
// line, captured-piece counters, clock labels, move list and the two switch buttons.
#include "window/ZorvChessForm.h"

#include "audio/Zorv_MMDevice.h"
#include "board/ChessBrd.h"
#include "services/Services.h"
#include "widgets/BalloonControl.h"
#include "widgets/GlassButton.h"
#include "widgets/HintList.h"
#include "widgets/HintService.h"
#include "widgets/RadioGroup.h"
#include "widgets/TrackBar.h"
#include "window/ClickImage.h"
#include "window/ZorvChessFormLook.h"

#include <string_view>
#include <vector>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QScreen>
#include <QShowEvent>

using namespace ZorvLook;

namespace
{
// Picture numbers of the board's piece set: white pawn ... king, then black pawn ... king.
constexpr int WhiteKingPicture = 5;
constexpr int BlackPawnPicture = 6;
constexpr int BlackKingPicture = 11;
// The start button's king: the designed 40-pixel picture less 15.
constexpr int KingGlyphBox = 25;

QCursor ResourceCursor(const QString& name, int hotX, int hotY)
{
    const QPixmap picture(name);
    return picture.isNull() ? QCursor(Qt::ArrowCursor) : QCursor(picture, hotX, hotY);
}
} // namespace

// The window's pictures and cursors are resources of this static library.
static void RegisterWindowResources()
{
    static const bool registered = []
    {
        Q_INIT_RESOURCE(window);
        return true;
    }();
    (void)registered;
}

TZorvChessForm::TZorvChessForm(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
    , m_random(std::random_device{}())
{
    setObjectName(QStringLiteral("TZorvChessForm"));
    RegisterWindowResources();
    CreateBoardPanel();
    CreateDisplay();
    b_hint = new TBalloonControl(this);
    MMDevice = new TZorv_MMDevice(this);
    MMDevice->SetActive(true);
    move(FirstStartPosition(screen()->availableGeometry()));
    BindHoverAndDrag();
    FormCreate();
}

QPoint TZorvChessForm::FirstStartPosition(const QRect& availableScreen)
{
    const QRect designed(QPoint(611, 275), QSize(DesignedWidth, DesignedHeight));
    QRect centred = designed;
    centred.moveCenter(availableScreen.center());
    return availableScreen.contains(designed) ? designed.topLeft() : centred.topLeft();
}

TZorvChessForm::~TZorvChessForm()
{
    // The hint handler is program-wide; it must not outlive the window it calls.
    SetHintHandler({});
    Brett->SetClipSpeaker(nullptr);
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
    SpeechOn = false;
    AutoUpdateOn = false;
    AnimationOn = true;
    RegularGame = true;
    tbDepth->setValue(3);
    for (int kind = 0; kind < 5; ++kind)
    {
        LoadCapturedPieceImage(CapturedImages[0][kind], kind);
        LoadCapturedPieceImage(CapturedImages[1][kind], BlackPawnPicture + kind);
    }
    ResetCaptureCounters();
    SetHint(Brett, QStringLiteral("Bitte wähle aus:\ndie Spielfarbe,\ndie Spielstufe\nsowie wer "
                                  "spielt\nund klicke \"Neues Spiel\"!"));
    Brett->SetAnimationDelay(4 * tbAnimationDelay->value());
    Brett->SetSearchDepth(tbDepth->value());
    ApplyOrientation(rgWhiteOnTop->ItemIndex());
    ApplyWhoPlays(rgComputer->ItemIndex());
    SetSpeech(SpeechOn);
    SetAnimation(AnimationOn);
    ResetClockLabels();
}

void TZorvChessForm::RegisterCursors()
{
    GriffCursor = ResourceCursor(QStringLiteral(":/CR_GRIFF"), 16, 16);
    NormalCursor = ResourceCursor(QStringLiteral(":/CR_NEWDEFAULT"), 1, 1);
    HourglassCursor = ResourceCursor(QStringLiteral(":/CR_HOURGLASS"), 16, 16);
    setCursor(NormalCursor);
}

QPixmap TZorvChessForm::ReducedPiecePicture(int pictureIndex, int box) const
{
    QPixmap picture;
    Brett->GetPieceBitmap(pictureIndex, &picture);
    return ScaledBitmap(picture, box, box);
}

void TZorvChessForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A restore from the task bar is no new show.
    if (event->spontaneous())
        return;
    raise();
    activateWindow();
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
    if (SpeechOn && !MMDevice->Muted())
    {
        PauseWithMessages(1000);
        Brett->SpeakClip("WILLKOMMEN");
        SetApplicationHint(QStringLiteral("Herzlich willkommen!"));
    }
    Brett->DragCursor = GriffCursor;
    Brett->update();
}

void TZorvChessForm::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_resizer.ResizeAll();
}

void TZorvChessForm::closeEvent(QCloseEvent* event)
{
    TChessGame& game = Brett->Game();
    if (game.Thinking())
        game.StopThinking();
    game.StopGame();
    event->accept();
}

void TZorvChessForm::SetStatus(const QString& text)
{
    if (!Brett->Game().ReplayMode)
        lbAmZug->setText(QStringLiteral("Status: %1").arg(text));
    StatusText = text;
}

void TZorvChessForm::ApplyWhoPlays(int index)
{
    const bool computerBlack = index == 1 || index == 3;
    const bool computerWhite = index == 0 || index == 3;
    Brett->SetComputerPlaysBlack(computerBlack);
    Brett->SetComputerPlaysWhite(computerWhite);
    {
        // Selecting the entry must not run the group's click handler again.
        const QSignalBlocker quiet(rgComputer);
        rgComputer->SetItemIndex(index);
    }
    const bool running = Brett->Game().GameRunning;
    if (computerWhite)
    {
        if (!running)
            SetStatus(QStringLiteral("klick \"Neues Spiel\""));
        btnStart->SetGlyph(ReducedPiecePicture(BlackKingPicture, KingGlyphBox));
        return;
    }
    if (!running)
        SetStatus(QStringLiteral("klick \"Neues Spiel\"!\n           weiß beginnt"));
    btnStart->SetGlyph(computerBlack ? ReducedPiecePicture(WhiteKingPicture, KingGlyphBox)
                                     : QPixmap());
}

void TZorvChessForm::ApplyOrientation(int index)
{
    Brett->SetWhiteOnTop(index == 1);
}

void TZorvChessForm::ResetCaptureCounters()
{
    for (auto& colour : CaptureCounts)
        colour.fill(QStringLiteral("0"));
    ShowCaptureCounters();
}

void TZorvChessForm::CountCapture(char piece)
{
    constexpr std::string_view Kinds = "pnbrq";
    const auto kind =
        Kinds.find(static_cast<char>(std::tolower(static_cast<unsigned char>(piece))));
    if (kind == std::string_view::npos)
        return;
    const std::size_t colour = TChessGame::ColourName(piece) == "schwarz" ? 1 : 0;
    QString& count = CaptureCounts[colour][kind];
    count = QString::number(count.toInt() + 1);
    if (!Brett->Game().ReplayMode)
        ShowCaptureCounters();
}

void TZorvChessForm::ShowCaptureCounters()
{
    for (std::size_t colour = 0; colour < 2; ++colour)
    {
        for (std::size_t kind = 0; kind < 5; ++kind)
            CaptureLabels[colour][kind]->setText(CaptureCounts[colour][kind]);
    }
}

void TZorvChessForm::ResetClockLabels()
{
    for (QLabel* label : {lbTimeWeiss, lbTimeSchwarz})
    {
        label->setText(QStringLiteral("00:00:00"));
        label->move(155, label->y());
    }
}

void TZorvChessForm::UpdateListBox()
{
    std::vector<std::string> listing;
    Brett->Game().GameListing(listing);
    lstMove->setUpdatesEnabled(false);
    lstMove->setEnabled(!listing.empty());
    lstMove->clear();
    for (const std::string& line : listing)
        lstMove->addItem(QString::fromStdString(line));
    if (lstMove->count() > 0)
        lstMove->setCurrentRow(lstMove->count() - 1);
    lstMove->setUpdatesEnabled(true);
}

void TZorvChessForm::SetSpeech(bool on)
{
    SpeechOn = on;
    Brett->SetSpeekEngine(on);
    btnAnsage->setText(on ? QStringLiteral("Sprach&ausgabe aus")
                          : QStringLiteral("Sprach&ausgabe ein"));
    SetHint(btnAnsage, on ? QStringLiteral("Sprachausgabe ausschalten")
                          : QStringLiteral("Sprachausgabe einschalten"));
}

void TZorvChessForm::SetAnimation(bool on)
{
    AnimationOn = on;
    Brett->SetAnimateMoves(on);
    tbAnimationDelay->setVisible(on);
    btnAnimation->setText(on ? QStringLiteral("Ani&mation aus") : QStringLiteral("Ani&mation ein"));
    SetHint(btnAnimation, on ? QStringLiteral("Bewegungsanimation ausschalten")
                             : QStringLiteral("Bewegungsanimation einschalten"));
}
