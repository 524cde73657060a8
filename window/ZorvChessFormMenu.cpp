// The menu panel, the hover effects, moving the frameless window by its drag surfaces,
// minimising and closing it, and the one hint balloon at the logo.
#include "board/ChessBrd.h"
#include "services/Services.h"
#include "widgets/BalloonControl.h"
#include "widgets/GlassButton.h"
#include "widgets/RadioGroup.h"
#include "widgets/Shader.h"
#include "widgets/WallPaper.h"
#include "window/ClickImage.h"
#include "window/ZorvChessForm.h"
#include "window/ZorvChessFormLook.h"

#include <algorithm>

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QWindow>

using namespace ZorvLook;

namespace
{
// Compares pointers in a linear scan, which is enough for lists of at most 24 members.
template <typename T> bool Contains(const std::vector<T*>& list, const QWidget* widget)
{
    return std::find(list.begin(), list.end(), widget) != list.end();
}
} // namespace

// Fills the three widget lists and hooks the form's event filter onto them; it must run before
// eventFilter can route anything, since the IsHoverParticipant, IsDragSurface and IsShineButton
// tests read these lists.
void TZorvChessForm::BindHoverAndDrag()
{
    m_hoverParticipants = {
        Brett,        PanBrettLeft, WPPanBrettLeft,  btnMenue,     btnDownload,   DisplayTop,
        lb_kopf,      btnMinimize,  panLoad,         btnLoadOk,    btnLoadCancel, WP_SA,
        btn_SACancel, btn_SAFertig, WPPanBrettRight, BtnEndeG,     Display,       lbAmZug,
        rgComputer,   btnSave,      btnLoad,         btnAnimation, btnStart,      btnAnsage};
    m_dragSurfaces = {WPPanBrettLeft, PanBrettTop, DisplayTop, lb_kopf, WPPanBrettRight, Display};
    m_shineButtons = {btnMinimize, btnAnimation, btnAnsage,     btnLoad,      btnSave,
                      btnStart,    btnLoadOk,    btnLoadCancel, btn_SACancel, btn_SAFertig};
    for (QWidget* participant : m_hoverParticipants)
    {
        participant->setMouseTracking(true);
        // A participant answers for its own area: its parent (often a participant too) must not
        // report the same pointer move once more.
        participant->setAttribute(Qt::WA_NoMousePropagation);
        participant->installEventFilter(this);
    }
    // Drag surfaces get the filter but no mouse tracking, so on their own they report moves only
    // while a button is held; five of the six are also hover participants.
    for (QWidget* surface : m_dragSurfaces)
        surface->installEventFilter(this);

    connect(btnMenue, &TClickImage::Click, this, &TZorvChessForm::btnMenueClick);
    connect(BtnEndeG, &TClickImage::Click, this, &TZorvChessForm::btn_endeClick);
    // Both close images share one handler; GenericMouseMove swaps which of the two is visible.
    connect(BtnEndeR, &TClickImage::Click, this, &TZorvChessForm::btn_endeClick);
    connect(btnMinimize, &TGlassButton::clicked, this, &TZorvChessForm::btnMinimizeClick);
}

bool TZorvChessForm::IsHoverParticipant(const QWidget* widget) const
{
    return Contains(m_hoverParticipants, widget);
}

bool TZorvChessForm::IsDragSurface(const QWidget* widget) const
{
    return Contains(m_dragSurfaces, widget);
}

bool TZorvChessForm::IsShineButton(const QWidget* widget) const
{
    return Contains(m_shineButtons, widget);
}

// During a manual drag, every move moves the window and is swallowed, whichever widget reports it.
// A press on a drag surface records the pointer's offset from the window before the move starts,
// and the release ends a manual drag. Every other event passes on.
bool TZorvChessForm::eventFilter(QObject* watched, QEvent* event)
{
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr)
        return false;
    switch (event->type())
    {
    case QEvent::MouseMove:
        if (m_manualDrag)
        {
            // Example: a press at global (300,200) with the window at (100,50) gives the offset
            // (200,150), so a move to (310,205) puts the window at (110,55).
            move(static_cast<QMouseEvent*>(event)->globalPosition().toPoint() - m_dragOffset);
            return true;
        }
        if (IsHoverParticipant(widget))
            GenericMouseMove(widget);
        return false;
    case QEvent::MouseButtonPress:
        if (!IsDragSurface(widget))
            return false;
        m_dragOffset = static_cast<QMouseEvent*>(event)->globalPosition().toPoint() - pos();
        OnMouseDown(widget, static_cast<QMouseEvent*>(event)->button());
        return true;
    case QEvent::MouseButtonRelease:
        if (!m_manualDrag)
            return false;
        EndManualMove();
        return true;
    default:
        return false;
    }
}

void TZorvChessForm::btnMenueClick()
{
    // In setup mode the menu neither opens nor closes, so hovering the menu image does nothing
    // either.
    if (Brett->Game().SetupMode)
        return;
    if (p_menue->isVisible())
        p_menue->hide();
    else
    {
        p_menue->show();
        p_menue->raise();
    }
}

void TZorvChessForm::HideMenuAndBalloons()
{
    if (p_menue->isVisible())
        p_menue->hide();
    TBalloonControl::CloseAllBalloons();
    PauseWithMessages(1);
}

void TZorvChessForm::GenericMouseMove(QWidget* sender)
{
    // The menu opens when the pointer enters the menu image and closes on any other participant.
    if (sender == btnMenue && p_menue->isHidden() && sender != LastHoverControl)
    {
        // Placed before the toggle shows it, so it opens at the same spot however it was moved.
        p_menue->move(0, 27);
        btnMenueClick();
    }
    else if (sender != btnMenue && sender != LastHoverControl && p_menue->isVisible())
        btnMenueClick();
    LastHoverControl = sender;

    // Only the minimise button turns lime on hover; hovering any other participant gives it back
    // the panel text colour.
    if (sender == btnMinimize)
        btnMinimize->SetFontColor(Lime);
    else if (btnMinimize->FontColor() == Lime)
        btnMinimize->SetFontColor(PanelText);

    // The highlighted close image stays until the pointer reaches another participant.
    if (sender == BtnEndeG && BtnEndeG->isVisible())
    {
        BtnEndeG->hide();
        BtnEndeR->show();
    }
    else if (BtnEndeG->isHidden())
    {
        BtnEndeG->show();
        BtnEndeR->hide();
    }

    // A glass button still shining white turns lime. Hovering a glass button that is already lime,
    // or one of the listed panels, resets every other shine button to white.
    auto* glass = qobject_cast<TGlassButton*>(sender);
    if (glass != nullptr && glass->ShineColor() == QColor(Qt::white))
        glass->SetShineColor(Lime);
    else if (glass != nullptr || sender == Display || sender == DisplayTop || sender == panLoad ||
             sender == WPPanBrettRight || sender == WP_SA)
    {
        for (TGlassButton* button : m_shineButtons)
        {
            if (button != sender)
                button->SetShineColor(Qt::white);
        }
    }
}

void TZorvChessForm::OnMouseDown(QWidget* /*sender*/, Qt::MouseButton button)
{
    TBalloonControl::CloseAllBalloons();
    // A minimised or maximised window is not moved, but open balloons still close first.
    if (isMinimized() || isMaximized())
        return;
    if (button == Qt::RightButton)
    {
        BeginWindowMove();
        return;
    }
    // m_sizeAllShown records that the override cursor was pushed, so EndManualMove pops it only
    // once. With the middle button nothing is moved, and the cursor returns at once.
    QApplication::setOverrideCursor(Qt::SizeAllCursor);
    m_sizeAllShown = true;
    if (button == Qt::LeftButton)
        BeginWindowMove();
    // A move by the window system runs on its own; the normal cursor returns at once.
    if (!m_manualDrag)
        EndManualMove();
}

void TZorvChessForm::BeginWindowMove()
{
    QWindow* handle = windowHandle();
    // startSystemMove returns false where the platform cannot move the window itself. The move
    // then falls to the MouseMove branch of eventFilter.
    if (handle != nullptr && handle->startSystemMove())
        return;
    // Without the window system's help the window follows the pointer until the button is up.
    m_manualDrag = true;
}

void TZorvChessForm::EndManualMove()
{
    m_manualDrag = false;
    // Restores the cursor only if OnMouseDown pushed it, which keeps Qt's override-cursor stack
    // balanced. A right-button drag leaves the cursor as it is.
    if (m_sizeAllShown)
    {
        m_sizeAllShown = false;
        QApplication::restoreOverrideCursor();
    }
}

void TZorvChessForm::btnMinimizeClick()
{
    TBalloonControl::CloseAllBalloons();
    showMinimized();
}

void TZorvChessForm::btn_endeClick()
{
    HideMenuAndBalloons();
    close();
}

void TZorvChessForm::ShowHintBalloon(const QString& hint)
{
    // A hint with fewer than four characters, once blanks are trimmed, shows no balloon and only
    // closes the open ones.
    if (hint.trimmed().size() < 4)
    {
        TBalloonControl::CloseAllBalloons();
        return;
    }
    i_logo->update();
    // Closing every balloon first leaves b_hint as the only one on screen.
    TBalloonControl::CloseAllBalloons();
    b_hint->Duration = 5;
    b_hint->Text = QStringList{hint};
    b_hint->Position = TBalloonPosition::blnArrowTopLeft;
    // The arrow points at the logo's top-left corner.
    const QPoint logo = i_logo->mapToGlobal(QPoint(0, 0));
    b_hint->PixelCoordinateX = logo.x();
    b_hint->PixelCoordinateY = logo.y() - 2;
    b_hint->ShowBalloon(false);
}
