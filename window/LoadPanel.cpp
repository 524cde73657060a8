/*
 * Lets the player pick a saved game from the data folder and load it. The constructor wires the
 * load, OK and cancel buttons and the list's double click, and filters pointer moves on the list's
 * viewport to give each file a hint. Opening refills the list and places the panel beside the
 * board just below the load button. Loading switches off speech, glide and both computer sides,
 * hides the panel's controls, hands the chosen path to the record file and then restores the
 * settings. m_loading is the shared state: while it is set, opening, loading and cancelling all
 * return at once.
 */
#include "window/LoadPanel.h"

#include "board/ChessBrd.h"
#include "records/widgets/FileListBox.h"
#include "services/Services.h"
#include "widgets/GlassButton.h"
#include "widgets/HintService.h"
#include "widgets/Shader.h"
#include "widgets/WallPaper.h"
#include "window/MenuAndHover.h"
#include "window/RecordFile.h"
#include "window/ZorvChessForm.h"

#include <initializer_list>

#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QLocale>
#include <QMouseEvent>

TLoadPanel::TLoadPanel(TZorvChessForm& form)
    : m_form(form)
{
    connect(form.btnLoad, &TGlassButton::clicked, this, &TLoadPanel::btnLoadClick);
    connect(form.btnLoadOk, &TGlassButton::clicked, this, &TLoadPanel::btnLoadOkClick);
    connect(form.btnLoadCancel, &TGlassButton::clicked, this, &TLoadPanel::btnLoadCancelClick);
    connect(form.FileListBox, &QListWidget::itemDoubleClicked, this,
            &TLoadPanel::FileListBoxDblClick);
    form.FileListBox->setMouseTracking(true);
    form.FileListBox->viewport()->installEventFilter(this);
    // Reading the list here also enables the load button only when the data folder holds a record.
    ReadFileList();
}

bool TLoadPanel::eventFilter(QObject* watched, QEvent* event)
{
    // Installed on the list's viewport only.
    if (event->type() == QEvent::MouseMove)
        FileListBoxMouseMove(static_cast<QMouseEvent*>(event)->position().toPoint());
    // The base result is passed on, so the list itself still gets every event, pointer moves
    // included.
    return QObject::eventFilter(watched, event);
}

void TLoadPanel::ReadFileList()
{
    m_form.FileListBox->SetDirectory(DataFolder());
    EnableLoadButton();
}

void TLoadPanel::EnableLoadButton()
{
    m_form.btnLoad->setEnabled(m_form.FileListBox->count() > 0);
}

bool TLoadPanel::IsOpen() const
{
    return m_form.panLoad->isVisible();
}

void TLoadPanel::btnLoadClick()
{
    if (m_loading)
        return;
    // Refilled on each opening so that records saved since the last one appear; with an empty
    // folder the panel stays closed.
    ReadFileList();
    TFileListBox& list = *m_form.FileListBox;
    if (list.count() == 0)
        return;
    // A selected first row gives OK something to load, and the file hints below only appear while
    // a line is selected.
    list.setCurrentRow(0);
    QFrame& panel = *m_form.panLoad;
    // The load button's bottom-left corner in PanHaupt's coordinates gives the panel's top; its
    // left is two pixels inside the board's right edge, e.g. PanBrett at x 10 and 400 wide puts
    // the panel at x 408.
    const QPoint below =
        m_form.btnLoad->mapTo(m_form.PanHaupt, QPoint(0, m_form.btnLoad->height()));
    panel.move(m_form.PanBrett->x() + m_form.PanBrett->width() - 2, below.y());
    panel.show();
    panel.raise();
    list.setFocus();
}

void TLoadPanel::btnLoadOkClick()
{
    TZorvChessForm& form = m_form;
    // Read before speech is switched off below, so the player's setting can be put back
    // afterwards.
    const bool speechOn = form.SpeechOn;
    if (m_loading || form.FileListBox->count() == 0)
        return;
    const QString path = form.FileListBox->FileName();
    TChessBrd& board = *form.Brett;
    // Both sides are remembered so they can be restored if the record fails to load.
    const bool computerWhite = board.ComputerPlaysWhite();
    const bool computerBlack = board.ComputerPlaysBlack();
    // The replay runs with no speech, no glide and neither side played by the computer.
    form.SetSpeech(false);
    board.SetAnimateMoves(false);
    board.SetComputerPlaysWhite(false);
    board.SetComputerPlaysBlack(false);
    ShowLoading(true);

    const bool loaded = form.RecordFile().ListLoad(path);

    ShowLoading(false);
    form.UpdateListBox();
    board.Game().ReplayMode = false;
    form.ShowCaptureCounters();
    form.SetStatus(form.StatusText);
    form.panLoad->hide();
    board.SetAnimateMoves(form.AnimationOn);
    form.SetSpeech(speechOn);
    form.Display->setEnabled(true);
    // The game on the board goes on as it was, with the computer on its side again.
    if (!loaded)
    {
        // After a successful load both sides stay off the computer.
        board.SetComputerPlaysWhite(computerWhite);
        board.SetComputerPlaysBlack(computerBlack);
    }
}

void TLoadPanel::FileListBoxDblClick()
{
    // A double click loads just as OK does, with the same guards.
    btnLoadOkClick();
}

void TLoadPanel::btnLoadCancelClick()
{
    if (m_loading)
        return;
    m_form.panLoad->hide();
    m_form.LeaveProblemSetup();
}

void TLoadPanel::FileListBoxMouseMove(const QPoint& at)
{
    TFileListBox& list = *m_form.FileListBox;
    const QListWidgetItem* entry = list.itemAt(at);
    // A hint is set only while a line is selected and the pointer is over an entry.
    if (!list.selectedItems().isEmpty() && entry != nullptr)
    {
        const QString path = QDir(list.Directory()).filePath(entry->text());
        // An entry whose file no longer exists gets no hint; otherwise the hint names the file and
        // its date in the system's short format.
        if (QFileInfo::exists(path))
            SetHint(&list, QStringLiteral("Spielverlauf %1\r\nvom %2 laden")
                               .arg(entry->text(), QLocale::system().toString(
                                                       FileDateTime(path), QLocale::ShortFormat)));
    }
    m_form.MenuAndHover().GenericMouseMove(&list);
}

void TLoadPanel::FollowPointer(QWidget* sender)
{
    TZorvChessForm& form = m_form;
    if (sender == form.btnLoad)
    {
        if (!IsOpen())
            btnLoadClick();
    }
    else if (IsOpen() && sender != form.btnLoadOk && sender != form.btnLoadCancel &&
             sender != form.panLoad && sender != form.FileListBox)
        btnLoadCancelClick();
}

bool TLoadPanel::OffersFiles() const
{
    return IsOpen() && !m_loading;
}

void TLoadPanel::ShowLoading(bool loading)
{
    m_loading = loading;
    // While loading, the list and both buttons are hidden, leaving the panel's caption on its own.
    for (QWidget* control : std::initializer_list<QWidget*>{m_form.FileListBox, m_form.btnLoadOk,
                                                            m_form.btnLoadCancel})
        control->setVisible(!loading);
    // The caption shows before the replay keeps the window busy.
    if (loading)
        m_form.panLoad->repaint();
}
