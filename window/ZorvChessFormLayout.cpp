// The window's controls at their designed places, sizes, colours and fonts, and the board's
// stored settings.
#include "board/ChessBrd.h"
#include "records/widgets/FileListBox.h"
#include "widgets/GlassButton.h"
#include "widgets/HintList.h"
#include "widgets/HintService.h"
#include "widgets/RadioGroup.h"
#include "widgets/Shader.h"
#include "widgets/TextColour.h"
#include "widgets/TrackBar.h"
#include "widgets/WallPaper.h"
#include "window/ClickImage.h"
#include "window/ZorvChessForm.h"
#include "window/ZorvChessFormLook.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

using namespace ZorvLook;

namespace
{
// The y of the captured-piece images, pawn to queen, in both side columns.
constexpr std::array<int, 5> CapturedTop = {184, 233, 282, 329, 379};

// Builds a bevelled frame at its final geometry with a one-pixel line and a filled background;
// callers that need another line width or frame style change it afterwards, as the board panel and
// the side columns do.
QFrame* Panel(QWidget* parent, const QRect& geometry, QFrame::Shadow bevel, const QColor& colour)
{
    auto* panel = new QFrame(parent);
    panel->setGeometry(geometry);
    panel->setFrameStyle(QFrame::Panel | bevel);
    panel->setLineWidth(1);
    SetBackground(panel, colour);
    return panel;
}

// Returns a wallpaper that repeats its picture over the whole rectangle instead of stretching it,
// so panels of any height share one small image.
TWallPaper* Tiled(QWidget* parent, const QString& picture, const QRect& geometry)
{
    auto* paper = new TWallPaper(parent);
    paper->LoadPicture(picture);
    paper->SetImagePosition(TImagePosition::ipTiled);
    paper->setGeometry(geometry);
    return paper;
}

// Every gradient surface gets the same light-to-dark blue run in 500 steps; only its place differs
// from caller to caller.
TShader* Gradient(QWidget* parent, const QRect& geometry)
{
    auto* shader = new TShader(parent);
    shader->setGeometry(geometry);
    shader->SetFromColor(QColor(190, 202, 227));
    shader->SetToColor(QColor(51, 95, 168));
    shader->SetSteps(500);
    return shader;
}

// The hint also becomes the accessible name, so an empty hint, as for the logo, leaves the image
// unnamed.
TClickImage* Image(QWidget* parent, const QString& picture, const QRect& geometry,
                   const QString& hint)
{
    auto* image = new TClickImage(parent);
    image->setPixmap(QPixmap(picture));
    image->setGeometry(geometry);
    SetHint(image, hint);
    // An image that works as a button is named by its hint for screen readers.
    image->setAccessibleName(hint);
    return image;
}
} // namespace

void TZorvChessForm::CreateBoardPanel()
{
    // The window must have its designed size before PanHaupt is built, because that panel takes
    // the window's rect() as its geometry.
    resize(DesignedWidth, DesignedHeight);
    SetBackground(this, WindowColour);
    setFont(PixelFont(QStringLiteral("MS Sans Serif"), 11));

    // A single border outside a lowered bevel.
    PanHaupt = Panel(this, rect(), QFrame::Sunken, QColor(51, 94, 168));
    PanHaupt->setLineWidth(2);
    // One pixel of single border lies outside the panel's client area.
    PanBrett = Gradient(PanHaupt, QRect(1 + 1, 1 + 1, 658, 595));
    PanBrett->setFrameStyle(QFrame::Panel | QFrame::Sunken);

    // Two pixels less than the board panel's 595 leave one pixel above and below for its frame:
    // the columns are 593 high and start at y 1.
    const int columnHeight = PanBrett->height() - 2;
    PanBrettLeft = Panel(PanBrett, QRect(1, 1, 60, columnHeight), QFrame::Plain, WindowColour);
    PanBrettLeft->setFrameStyle(QFrame::NoFrame);
    WPPanBrettLeft = Tiled(PanBrettLeft, QStringLiteral(":/window/wallpaper-panel.png"),
                           QRect(0, 0, 60, columnHeight));
    // x 597 is 61 plus 536, the board's left edge plus its width, so the right column starts
    // exactly where the board and header end.
    PanBrettRight = Panel(PanBrett, QRect(597, 1, 60, columnHeight), QFrame::Plain, WindowColour);
    PanBrettRight->setFrameStyle(QFrame::NoFrame);
    WPPanBrettRight = Tiled(PanBrettRight, QStringLiteral(":/window/wallpaper-panel.png"),
                            QRect(2, 0, 58, columnHeight));
    // The columns need their wallpapers from above. The menu is built after the board so that, as
    // a later sibling, it draws over the board where the two overlap.
    CreateSideColumns();
    CreateHeader();
    CreateBoard();
    CreateMenuPanel();
    CreateHiddenPanels();
}

void TZorvChessForm::CreateSideColumns()
{
    btnMenue = Image(WPPanBrettLeft, QStringLiteral(":/window/menu.png"), QRect(8, 5, 45, 45),
                     QStringLiteral("Menü   (F9)"));
    btnDownload = Image(WPPanBrettLeft, QStringLiteral(":/window/update.png"),
                        QRect(15, 56, 32, 32), QStringLiteral("Internetupdate"));
    BtnEndeG = Image(WPPanBrettRight, QStringLiteral(":/window/close.png"), QRect(6, 5, 45, 45),
                     QStringLiteral("Programm schließen"));
    BtnEndeR = Image(WPPanBrettRight, QStringLiteral(":/window/close-highlighted.png"),
                     QRect(6, 5, 45, 45), QStringLiteral("Programm schließen"));
    // The highlighted image lies on the same rectangle as BtnEndeG and starts hidden, so only the
    // normal close image shows at first.
    BtnEndeR->hide();
    // btnUndo is not in this list and keeps the default cursor.
    for (TClickImage* image : {btnMenue, btnDownload, BtnEndeG, BtnEndeR})
        image->setCursor(Qt::PointingHandCursor);
    btnUndo = Image(WPPanBrettRight, QStringLiteral(":/window/takeback.png"), QRect(6, 505, 45, 45),
                    QStringLiteral("letzten Zug zurück nehmen"));

    // Captured white pieces stand in the right column (counter left of the picture), captured
    // black pieces in the left column (counter right of it).
    const QFont counterFont = PixelFont(QStringLiteral("Tahoma"), 15, true);
    // kind runs pawn to queen and colour runs white then black, matching the two index orders of
    // CapturedImages and CaptureLabels.
    for (std::size_t kind = 0; kind < CapturedTop.size(); ++kind)
    {
        const int y = CapturedTop[kind];
        for (std::size_t colour = 0; colour < 2; ++colour)
        {
            const bool white = colour == 0;
            QWidget* column = white ? WPPanBrettRight : WPPanBrettLeft;
            auto* image = new TClickImage(column);
            // The white counter spans x 7 to 24 and ends where the white image starts at x 24, so
            // its right alignment puts the number against the picture. For a pawn at y 184, the
            // counter sits at y 191 and is 19 high.
            image->setGeometry(white ? 24 : 2, y, CapturedBox, CapturedBox);
            CapturedImages[colour][kind] = image;
            auto* counter = new QLabel(QStringLiteral("0"), column);
            counter->setFont(counterFont);
            SetTextColour(counter, PanelText);
            counter->setAlignment((white ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
            counter->setGeometry(white ? 7 : 34, y + 7, white ? 17 : 24, 19);
            CaptureLabels[colour][kind] = counter;
        }
    }
}

void TZorvChessForm::CreateHeader()
{
    // The header uses the board's x of 61 and width of 536. It is 27 high from y 1, so the board
    // below it starts at y 28.
    PanBrettTop = Gradient(PanBrett, QRect(61, 1, 536, 27));
    DisplayTop =
        Tiled(PanBrettTop, QStringLiteral(":/window/wallpaper-header.png"), QRect(0, 0, 536, 27));
    // The whole header wallpaper shows the move cursor as the drag surface, but lb_kopf covers all
    // of it and shows the pointing hand over the title instead.
    DisplayTop->setCursor(Qt::SizeAllCursor);
    lb_kopf = new QLabel(DisplayTop);
    lb_kopf->setGeometry(0, 0, 536, 27);
    lb_kopf->setFont(PixelFont(QStringLiteral("Verdana"), 13, true));
    SetTextColour(lb_kopf, PanelText);
    lb_kopf->setAlignment(Qt::AlignCenter);
    lb_kopf->setCursor(Qt::PointingHandCursor);
    // The minimise button ends at x 522, 14 pixels short of the header's right edge, and fills y
    // 13 to 21 inside the 27-pixel strip.
    btnMinimize = MakeGlassButton(DisplayTop, QStringLiteral("-"), QStringLiteral("Minimieren"),
                                  QRect(490, 13, 32, 8));
    btnMinimize->SetCornerRadius(3);
}

void TZorvChessForm::CreateBoard()
{
    // 536 pixels square is eight 61-pixel squares plus a 24-pixel border on each side: 8 × 61 + 2
    // × 24 = 536.
    Brett = new TChessBrd(PanBrett);
    Brett->setGeometry(61, 28, 536, 536);
    // The window's squares are 61 pixels wide: the 60-pixel piece set fills them best.
    Brett->SetCustomPieceSet(QImage(QStringLiteral(":/SETZORV60")));
    Brett->SetAnimateMoves(true);
    Brett->SetAnimationDelay(40);
    Brett->SetBoardLines(true);
    Brett->SetBorderBitmap(QPixmap(QStringLiteral(":/board/border.png")));
    Brett->SetSquareLight(QPixmap(QStringLiteral(":/board/square-light.png")));
    Brett->SetSquareDark(QPixmap(QStringLiteral(":/board/square-dark.png")));
    Brett->SetBorderColor(QColor(51, 95, 168));
    Brett->SetCastlingAllowed(AllCastlingRights);
    Brett->SetComputerPlaysWhite(true);
    Brett->SetComputerPlaysBlack(false);
    Brett->SetCoordFont(PixelFont(QStringLiteral("Arial"), 9, true));
    Brett->SetCoordColor(QColor(192, 192, 192));
    Brett->SetDisplayCoords(AllCoords);
    // The board starts on its custom engine; PrepareNewGame switches to the built-in engine when a
    // new game is started.
    Brett->SetCustomEngine(true);
    Brett->SetEnPassant(Square::H3);
    Brett->SetLineStyle(QPen(QColor(192, 192, 192)));
    Brett->SetResizable(true);
    Brett->SetResizeMinSize(100);
    Brett->SetResizeMaxSize(1000);
    Brett->SetSearchDepth(4);
    Brett->SetSizeOfBorder(24);
    Brett->SetSizeOfSquare(61);
    Brett->SetSquareColorDark(QColor(128, 128, 128));
    Brett->SetSquareColorLight(QColor(58, 110, 165));
    Brett->SetWhiteOnTop(false);
    Brett->SetWhiteToMove(true);
    Brett->SetThinkingPriority(TThreadPriority::tpNormal);
    Brett->SetSpeekEngine(true);
    // The board is given the address of a member of this window and so depends on the window for
    // the speaker's lifetime.
    Brett->SetClipSpeaker(&m_clipPlayer);
}

void TZorvChessForm::CreateMenuPanel()
{
    // The menu lies just below the header's 27 pixels, on the board panel's left edge, and covers
    // the left column and part of the board while shown.
    p_menue = Panel(PanBrett, QRect(0, 27, 200, 225), QFrame::Sunken, WindowColour);
    auto* paper =
        Tiled(p_menue, QStringLiteral(":/window/wallpaper-menu.png"), p_menue->contentsRect());
    struct TEntry
    {
        int Y;
        const char* Caption;
        const char* Hint;
        bool RightToLeft;
    };
    // Y is in the menu panel's coordinates and RightToLeft selects right-aligned text. The blanks
    // inside some captions push the shortcut text toward the right edge.
    static constexpr std::array<TEntry, 8> Entries = {{
        {6, "&Neues Spiel", "Neues Spiel beginnen", true},
        {30, "Spielverlauf drucken   Strg+P", "Spielverlauf drucken", true},
        {55, "Schachaufgabe", "Schachaufgabe erstellen", true},
        {88, "E-Mail an den Aut&or", "E-Mail an den Autor", false},
        {113, "Internet&update", "Update via Internet", false},
        {142, "Automatisches Update &ist aus", "Automatisches Update ausschalten", false},
        {168, "Hilfe                                  F1", "Hilfe zum Programm", false},
        {199, "Schließen                         F10", "Schließen", false},
    }};
    const QFont font = PixelFont(QStringLiteral("Arial"), 13, true);
    // MenuEntries keeps the table's order, and the named pointers below depend on that order.
    for (std::size_t i = 0; i < Entries.size(); ++i)
    {
        const TEntry& entry = Entries[i];
        auto* button = new QPushButton(QString::fromUtf8(entry.Caption), paper);
        // The paper sits at the panel's contents rectangle, so its offset is subtracted to turn
        // panel coordinates into paper coordinates. With a one-pixel frame the paper starts at (1,
        // 1), and the first entry lands at (3, 5).
        button->setGeometry(4 - paper->x(), entry.Y - paper->y(), 192, 20);
        button->setFont(font);
        button->setFlat(true);
        // Without focus, clicking an entry leaves keyboard focus where it was.
        button->setFocusPolicy(Qt::NoFocus);
        button->setCursor(Qt::PointingHandCursor);
        // A transparent background lets the tiled menu wallpaper show through. Hover only adds a
        // white wash at 40 of 255 alpha.
        button->setStyleSheet(
            QStringLiteral("QPushButton { color: rgb(209, 225, 250); background: transparent;"
                           " border: none; text-align: %1; padding: 0 4px; }"
                           "QPushButton:hover { background: rgba(255, 255, 255, 40); }")
                .arg(entry.RightToLeft ? QStringLiteral("right") : QStringLiteral("left")));
        SetHint(button, QString::fromUtf8(entry.Hint));
        MenuEntries[i] = button;
    }
    bt_neu = MenuEntries[0];
    btnDruck = MenuEntries[1];
    bt_Schachaufgabe = MenuEntries[2];
    bt_mail = MenuEntries[3];
    bt_download = MenuEntries[4];
    bt_AutoUpdate = MenuEntries[5];
    bt_helpm = MenuEntries[6];
    bt_ende = MenuEntries[7];
    // The separators fall in the gaps between entries: y 80 between the entry ending at 75 and the
    // one starting at 88, and y 192 between 188 and 199.
    for (int y : {80, 192})
    {
        auto* line = new QFrame(paper);
        line->setGeometry(4 - paper->x(), y - paper->y(), 192, 2);
        SetBackground(line, QColor(110, 149, 210));
    }
    p_menue->hide();
}

void TZorvChessForm::CreateHiddenPanels()
{
    // The load panel opens over the display column, below the button that opens it. Its
    // caption lies under its controls and shows while they are hidden during a load.
    panLoad = Panel(PanHaupt, QRect(0, 0, 205, 185), QFrame::Sunken, WindowColour);
    panLoad->setFont(PixelFont(QStringLiteral("MS Sans Serif"), 11));
    SetTextColour(panLoad, PanelText);
    // Creating the caption before the list and the buttons is what stacks it beneath them as the
    // earlier sibling.
    auto* loadCaption = new QLabel(QStringLiteral("Bitte warten..."), panLoad);
    loadCaption->setGeometry(panLoad->contentsRect());
    loadCaption->setAlignment(Qt::AlignCenter);
    FileListBox = new TFileListBox(panLoad);
    FileListBox->setGeometry(4, 4, 197, 149);
    // Only files matching the mask appear, and each row is 13 pixels high.
    FileListBox->SetMask(QStringLiteral("*.HSC"));
    FileListBox->SetItemHeight(13);
    FileListBox->setFocusPolicy(Qt::ClickFocus);
    FileListBox->setAccessibleName(QStringLiteral("Spielverlauf laden"));
    QPalette files = FileListBox->palette();
    files.setColor(QPalette::Base, WindowColour);
    files.setColor(QPalette::Text, PanelText);
    files.setColor(QPalette::Highlight, QColor(0, 128, 0));
    files.setColor(QPalette::HighlightedText, Qt::white);
    FileListBox->setPalette(files);
    btnLoadCancel =
        MakeGlassButton(panLoad, QStringLiteral("Abbruch"), QString(), QRect(6, 157, 73, 23));
    btnLoadOk = MakeGlassButton(panLoad, QStringLiteral("Liste &laden"), QString(),
                                QRect(96, 156, 104, 23));
    for (TGlassButton* button : {btnLoadCancel, btnLoadOk})
        button->SetOuterBorderColor(Qt::white);
    panLoad->hide();
}

// The chess-problem panel takes the display panel's place while a problem is set up.
void TZorvChessForm::CreateProblemPanel()
{
    // WP_SA copies Display's geometry, so Display must exist first; CreateDisplay calls this last
    // for that reason. As a later child of PanDisplay, it also stacks above Display.
    WP_SA = Tiled(PanDisplay, QStringLiteral(":/window/wallpaper-panel.png"), Display->geometry());
    LB_SA = MakeLabel(WP_SA, QString(), QRect(8, 16, 195, 178));
    LB_SA->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    SetTextColour(LB_SA, PanelText);
    // One line of the instructions is wider than the panel; wrapped, its last word stays visible.
    LB_SA->setWordWrap(true);
    SA_AmZug = new TRadioGroup(WP_SA);
    // The radio group starts one pixel left of the paper and is wider than the text above it.
    SA_AmZug->setGeometry(-1, 197, 207, 52);
    SA_AmZug->SetItems({QStringLiteral("weiß ist am Zug"), QStringLiteral("schwarz ist am Zug")});
    btn_SACancel = MakeGlassButton(WP_SA, QStringLiteral("Abbruch"), QStringLiteral("Abbruch"),
                                   QRect(6, 259, 73, 23));
    btn_SAFertig = MakeGlassButton(WP_SA, QStringLiteral("fertig"), QStringLiteral("fertig"),
                                   QRect(96, 259, 104, 23));
    WP_SA->hide();
}

void TZorvChessForm::CreateDisplay()
{
    // With PanHaupt W wide, client.right() is W − 2, and the 205-pixel panel spans x W − 207 to W
    // − 3. Its height is that of the inset rect minus two, and it starts at y 2.
    const QRect client = PanHaupt->rect().adjusted(1, 1, -1, -1);
    PanDisplay =
        Panel(PanHaupt, QRect(client.right() - 205, client.top() + 1, 205, client.height() - 2),
              QFrame::Raised, WindowColour);
    Display = Tiled(PanDisplay, QStringLiteral(":/window/wallpaper-panel.png"),
                    PanDisplay->contentsRect());

    btnStart = MakeGlassButton(Display, QStringLiteral("&Neues Spiel"),
                               QStringLiteral("Neues Spiel beginnen"), QRect(8, 40, 185, 30));
    btnSave = MakeGlassButton(Display, QStringLiteral("Spielverlauf &sichern"),
                              QStringLiteral("Spielverlauf speichern"), QRect(8, 78, 185, 30));
    btnLoad = MakeGlassButton(Display, QStringLiteral("Spiel&verlauf laden"),
                              QStringLiteral("Spielverlauf laden"), QRect(8, 111, 185, 30));
    btnAnsage = MakeGlassButton(Display, QStringLiteral("Sprach&ausgabe ein"), QString(),
                                QRect(8, 144, 185, 31));
    btnAnimation = MakeGlassButton(Display, QStringLiteral("Ani&mation aus"), QString(),
                                   QRect(8, 182, 121, 31));
    // The animation pause slider sits right of btnAnimation, which ends at x 129, and ranges 1 to
    // 8 starting at 1.
    tbAnimationDelay = new TTrackBar(Display);
    tbAnimationDelay->setGeometry(132, 182, 57, 34);
    tbAnimationDelay->setRange(1, 8);
    tbAnimationDelay->setValue(1);
    tbAnimationDelay->SetShowTickTexts(false);
    tbAnimationDelay->setFocusPolicy(Qt::NoFocus);
    SetHint(tbAnimationDelay,
            QStringLiteral("Verstelle hier die Animationspause von schnell nach langsam!"));
    CreateDisplayChoices();
    CreateProblemPanel();
}

void TZorvChessForm::CreateDisplayChoices()
{
    // The depth slider's 1-to-8 range matches its hint; tbDepthChange passes the chosen value
    // straight to the board's search depth.
    lbSpielstufe = MakeLabel(Display, QStringLiteral("Spielstufe:"), QRect(10, 216, 120, 13));
    tbDepth = new TTrackBar(Display);
    tbDepth->setGeometry(8, 225, 185, 40);
    tbDepth->setRange(1, 8);
    tbDepth->SetShowTickTexts(true);
    SetHint(tbDepth, QStringLiteral("Wähle eine Spielstufe von 1 bis 8"));

    // Index 0 keeps white at the bottom and index 1 puts white on top; rgWhiteOnTopClick passes
    // this index to ApplyOrientation.
    rgWhiteOnTop = new TRadioGroup(Display);
    rgWhiteOnTop->setGeometry(8, 268, 185, 42);
    rgWhiteOnTop->SetItems(
        {QStringLiteral("weiße Figuren unten"), QStringLiteral("weiße Figuren oben")});
    // The item order matters: PrepareNewGame lets the computer play white for index 0 and black
    // for index 1, and index 2 leaves both sides to the player.
    rgComputer = new TRadioGroup(Display);
    rgComputer->setGeometry(8, 312, 185, 68);
    rgComputer->SetCaption(QStringLiteral("wer spielt:"));
    rgComputer->SetItems({QStringLiteral("Computer spielt weiß"),
                          QStringLiteral("Computer spielt schwarz"),
                          QStringLiteral("Computer spielt nicht")});

    // The label is 32 pixels tall, room for two lines of text at the window's font.
    lbAmZug = MakeLabel(Display, QStringLiteral("Am Zug"), QRect(8, 385, 190, 32));
    QFont bold = lbAmZug->font();
    bold.setBold(true);
    lbAmZug->setFont(bold);
    lbAmZug->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    lstMove = new THintList(Display);
    lstMove->setGeometry(-2, 419, 207, 80);
    lstMove->setFrameStyle(QFrame::NoFrame);
    lstMove->setFocusPolicy(Qt::NoFocus);
    lstMove->setCursor(Qt::PointingHandCursor);
    lstMove->setUniformItemSizes(true);
    // Lines wider than the list are read in their item hint, not by scrolling sideways.
    lstMove->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lstMove->SetHintColor(QColor(65, 116, 190));
    QPalette list = lstMove->palette();
    list.setColor(QPalette::Base, WindowColour);
    list.setColor(QPalette::Text, PanelText);
    list.setColor(QPalette::HighlightedText, Qt::white);
    lstMove->setPalette(list);

    lbZeitWeiss = MakeLabel(Display, QStringLiteral("Zeit weiß:"), QRect(70, 512, 80, 13));
    lbZeitSchwarz = MakeLabel(Display, QStringLiteral("Zeit schwarz:"), QRect(70, 530, 80, 13));
    lbTimeWeiss = MakeLabel(Display, QString(), QRect(155, 512, 48, 13));
    lbTimeSchwarz = MakeLabel(Display, QString(), QRect(155, 530, 48, 13));
    i_logo = Image(Display, QStringLiteral(":/window/logo.png"), QRect(25, 512, 23, 32), QString());
    i_logo->setCursor(Qt::PointingHandCursor);
    // The separators run above btnStart at y 40, under the rgComputer choices, and between the
    // move list, which ends at y 499, and the clock labels at y 512.
    for (int y : {32, 379, 504})
    {
        auto* line = new QFrame(Display);
        line->setGeometry(6, y, 191, 1);
        SetBackground(line, QColor(192, 192, 192));
    }
}
