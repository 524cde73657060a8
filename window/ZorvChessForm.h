#pragma once
// TZorvChessForm: the program's main window, a shell. It builds the panels and controls at their
// designed places, owns one object per feature of the window and binds the board's events to
// them in one place. The operations other features call by name stay reachable here as one-line
// forwards. It has no system frame: its own images and drag surfaces move, minimise and close it.
//
// GUI thread only; the engine's moves reach it as board events in the GUI thread.
#include "audio/ClipPlayer.h"
#include "board/ChessBrd.h"
#include "window/FormResizer.h"

#include <array>
#include <memory>
#include <string>

#include <QCursor>
#include <QEvent>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QWidget>

class QFrame;
class QLabel;
class QPushButton;
class QTimer;
class TBalloonControl;
class TClickImage;
class TErrorTrap;
class TGameFlow;
class TGameReport;
class TGlassButton;
class THeaderTimer;
class THintList;
class TInternetUpdate;
class TKeyboard;
class TMailAndLinks;
class TMenuAndHover;
class TMoveList;
class TProblemMode;
class TRadioGroup;
class TSettingsStore;
class TShader;
class TSpeechAndAnimation;
class TTrackBar;
class TWallPaper;
class TWindowMover;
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

    // ---- Window state shared by the features ----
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

    // ---- The features ----
    TGameFlow& GameFlow() { return *m_gameFlow; }
    TMenuAndHover& MenuAndHover() { return *m_menuAndHover; }
    TWindowMover& WindowMover() { return *m_windowMover; }
    TMoveList& MoveList() { return *m_moveList; }
    TSpeechAndAnimation& SpeechAndAnimation() { return *m_speechAndAnimation; }
    TInternetUpdate& InternetUpdate() { return *m_internetUpdate; }
    TSettingsStore& SettingsStore() { return *m_settingsStore; }
    TKeyboard& Keyboard() { return *m_keyboard; }
    TGameReport& GameReport() { return *m_gameReport; }
    THeaderTimer& HeaderTimer() { return *m_headerTimer; }
    TErrorTrap& ErrorTrap() { return *m_errorTrap; }
    TMailAndLinks& MailAndLinks() { return *m_mailAndLinks; }
    TProblemMode& ProblemMode() { return *m_problemMode; }

    // ---- Operations the features call by name ----
    void SetStatus(const QString& text);
    void ApplyWhoPlays(int index);
    void ResetCaptureCounters();
    void ShowCaptureCounters();
    void ResetClockLabels();
    void UpdateListBox();
    void btn_BackClick();
    void SetSpeech(bool on);
    void SetAnimation(bool on);
    void SetAutoUpdate(bool on);
    void HideMenuAndBalloons();
    void ShowHintBalloon(const QString& hint);
    void btnStartClick();
    void btnMenueClick();
    void btn_endeClick();
    // The header timer; the error trap stops it.
    QTimer& Kopf_Timer();
    void LeaveProblemSetup();

signals:
    // The window has closed: the program ends.
    void Closed();

public:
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
    // The menu's entries from top to bottom, and by name.
    std::array<QPushButton*, 8> MenuEntries;
    QPushButton* bt_neu;
    QPushButton* btnDruck;
    QPushButton* bt_Schachaufgabe;
    QPushButton* bt_mail;
    QPushButton* bt_download;
    QPushButton* bt_AutoUpdate;
    QPushButton* bt_helpm;
    QPushButton* bt_ende;
    QFrame* panLoad;
    TGlassButton* btnLoadOk;
    TGlassButton* btnLoadCancel;
    TWallPaper* WP_SA;
    QLabel* LB_SA;
    TRadioGroup* SA_AmZug;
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
    void CreateProblemPanel();
    void CreateBoard();
    void CreateFeatures();
    void BindBoardEvents();
    void RegisterCursors();
    void WmAfterShow();

    TFormResizer m_resizer;
    // Speaks the board's clips; the board is a child and so outlives it: the destructor unhooks it.
    TClipPlayer m_clipPlayer;
    std::unique_ptr<TGameFlow> m_gameFlow;
    std::unique_ptr<TMenuAndHover> m_menuAndHover;
    std::unique_ptr<TWindowMover> m_windowMover;
    std::unique_ptr<TMoveList> m_moveList;
    std::unique_ptr<TSpeechAndAnimation> m_speechAndAnimation;
    std::unique_ptr<TInternetUpdate> m_internetUpdate;
    std::unique_ptr<TSettingsStore> m_settingsStore;
    std::unique_ptr<TKeyboard> m_keyboard;
    std::unique_ptr<TGameReport> m_gameReport;
    std::unique_ptr<THeaderTimer> m_headerTimer;
    std::unique_ptr<TErrorTrap> m_errorTrap;
    std::unique_ptr<TMailAndLinks> m_mailAndLinks;
    std::unique_ptr<TProblemMode> m_problemMode;
};
