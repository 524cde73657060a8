#pragma once
// TZorvChessForm: the program's main window. It hosts the board Brett and every other control,
// starts new games, passes who plays, the level and the orientation to the board and turns the
// board's events into the status line, the move list and the captured-piece counters. It has no
// system frame: its own images and drag surfaces move, minimise and close it.
//
// GUI thread only; the engine's moves reach it as board events in the GUI thread.
#include "audio/ClipPlayer.h"
#include "board/ChessBrd.h"
#include "window/FormResizer.h"

#include <array>
#include <random>
#include <string>
#include <vector>

#include <QCursor>
#include <QEvent>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QWidget>

class QFrame;
class QLabel;
class QPushButton;
class TBalloonControl;
class TClickImage;
class TGlassButton;
class THintList;
class TRadioGroup;
class TShader;
class TTrackBar;
class TWallPaper;
class TZorv_MMDevice;

class TZorvChessForm : public QWidget
{
    Q_OBJECT

public:
    // The window's private message that completes its start once it is on screen.
    static constexpr int WmAfterShowEvent = QEvent::User + 300;

    explicit TZorvChessForm(QWidget* parent = nullptr);
    ~TZorvChessForm() override;

    // Where the window opens while no place is stored: its designed place, or the centre of a
    // screen too small for that, so that every control can be reached.
    static QPoint FirstStartPosition(const QRect& availableScreen);

    // ---- Window state ----
    bool SpeechOn = false;
    bool AnimationOn = true;
    bool AutoUpdateOn = false;
    bool RegularGame = true;
    QString HeaderText;
    QString TitleMarquee;
    QString StatusText;
    // Captured pieces: [0] white, [1] black; pawn, knight, bishop, rook, queen.
    std::array<std::array<QString, 5>, 2> CaptureCounts;
    QString TypedMove;
    QPointer<QWidget> LastHoverControl;

    // ---- Operations shared by the window's features ----
    void SetStatus(const QString& text);
    void ApplyWhoPlays(int index);
    void ApplyOrientation(int index);
    void PrepareNewGame();
    void ResetCaptureCounters();
    void CountCapture(char piece);
    void ShowCaptureCounters();
    void ResetClockLabels();
    void UpdateListBox();
    void SetSpeech(bool on);
    void SetAnimation(bool on);
    void HideMenuAndBalloons();

    // ---- Handlers ----
    void btnStartClick();
    void rgComputerClick();
    void rgWhiteOnTopClick();
    void tbDepthChange();
    void BrettLegalMove(bool isGardez, bool isSchach, bool isMatt, bool isRemis,
                        const std::string& nextMoveColor, const std::string& gardezFrom,
                        const std::string& schachFrom);
    void BrettCapture(char capturedPiece);
    void BrettCalculateMove(Square& oldsq, Square& newsq);
    void BrettClick();
    void btnMenueClick();
    void GenericMouseMove(QWidget* sender);
    void OnMouseDown(QWidget* sender, Qt::MouseButton button);
    void btnMinimizeClick();
    void btn_endeClick();
    void ShowHintBalloon(const QString& hint);

    // ---- Controls ----
    QFrame* PanHaupt;
    TShader* PanBrett;
    TChessBrd* Brett;
    QFrame* PanBrettLeft;
    TWallPaper* WPPanBrettLeft;
    TClickImage* btnMenue;
    TClickImage* btnDownload;
    // Captured pieces: [0] white (right column), [1] black (left column); pawn ... queen.
    std::array<std::array<TClickImage*, 5>, 2> CapturedImages;
    std::array<std::array<QLabel*, 5>, 2> CaptureLabels;
    TShader* PanBrettTop;
    TWallPaper* DisplayTop;
    QLabel* lb_kopf;
    TGlassButton* btnMinimize;
    QFrame* PanBrettRight;
    TWallPaper* WPPanBrettRight;
    TClickImage* BtnEndeG;
    TClickImage* BtnEndeR;
    TClickImage* btnUndo;
    QFrame* p_menue;
    std::array<QPushButton*, 8> MenuEntries;
    QFrame* panLoad;
    TGlassButton* btnLoadOk;
    TGlassButton* btnLoadCancel;
    TWallPaper* WP_SA;
    TGlassButton* btn_SACancel;
    TGlassButton* btn_SAFertig;
    QFrame* PanDisplay;
    TWallPaper* Display;
    TGlassButton* btnStart;
    TGlassButton* btnSave;
    TGlassButton* btnLoad;
    TGlassButton* btnAnsage;
    TGlassButton* btnAnimation;
    TTrackBar* tbAnimationDelay;
    QLabel* lbSpielstufe;
    TTrackBar* tbDepth;
    TRadioGroup* rgWhiteOnTop;
    TRadioGroup* rgComputer;
    QLabel* lbAmZug;
    THintList* lstMove;
    QLabel* lbZeitWeiss;
    QLabel* lbZeitSchwarz;
    QLabel* lbTimeWeiss;
    QLabel* lbTimeSchwarz;
    TClickImage* i_logo;
    TBalloonControl* b_hint;
    TZorv_MMDevice* MMDevice;

    // The cursors of the window: the board's drag cursor, the normal and the busy cursor.
    QCursor GriffCursor;
    QCursor NormalCursor;
    QCursor HourglassCursor;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Creation (ZorvChessForm.cpp, ZorvChessFormLayout.cpp).
    void FormCreate();
    void CreateBoardPanel();
    void CreateSideColumns();
    void CreateHeader();
    void CreateMenuPanel();
    void CreateHiddenPanels();
    void CreateDisplay();
    void CreateDisplayChoices();
    void CreateBoard();
    void BindBoardEvents();
    void RegisterCursors();
    void LoadCapturedPieceImage(TClickImage* image, int pictureIndex);
    QPixmap ReducedPiecePicture(int pictureIndex, int box) const;
    void WmAfterShow();
    // Pointer participants (ZorvChessFormMenu.cpp).
    void BindHoverAndDrag();
    void BeginWindowMove();
    void EndManualMove();
    bool IsHoverParticipant(const QWidget* widget) const;
    bool IsDragSurface(const QWidget* widget) const;
    bool IsShineButton(const QWidget* widget) const;

    TFormResizer m_resizer;
    // Speaks the board's clips; the board is a child and so outlives it: the destructor unhooks it.
    TClipPlayer m_clipPlayer;
    std::mt19937 m_random;
    // The controls whose pointer moves drive the hover effects, the surfaces that move the
    // window, and the glass buttons that light up under the pointer.
    std::vector<QWidget*> m_hoverParticipants;
    std::vector<QWidget*> m_dragSurfaces;
    std::vector<TGlassButton*> m_shineButtons;
    // Moving the window by hand where the window system cannot move it (offscreen, some
    // compositors): the pointer's offset from the window's corner while the button is down.
    bool m_manualDrag = false;
    bool m_sizeAllShown = false;
    QPoint m_dragOffset;
};
