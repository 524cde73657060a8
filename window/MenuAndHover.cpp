/*
 * Runs the window's pointer-driven chrome: the menu panel, hover highlights, the logo's hint
 * balloon, minimising and closing. The constructor makes itself the event filter of a fixed list
 * of participants, and each pointer move on one of them reaches GenericMouseMove, which the load
 * panel also calls for its list. GenericMouseMove opens or closes the menu, tints the minimise
 * caption, swaps the two close images and sets the glass buttons' shine. Its shared state is
 * form.LastHoverControl, the participant last reported, so the menu reacts once on entering a
 * participant rather than on every move inside it.
 */
#include "window/MenuAndHover.h"

#include "board/ChessBrd.h"
#include "services/Services.h"
#include "widgets/BalloonControl.h"
#include "widgets/GlassButton.h"
#include "widgets/RadioGroup.h"
#include "widgets/WallPaper.h"
#include "window/ClickImage.h"
#include "window/ZorvChessForm.h"
#include "window/ZorvChessFormLook.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

using namespace ZorvLook;

TMenuAndHover::TMenuAndHover(TZorvChessForm& form)
    : m_form(form)
{
    const std::vector<QWidget*> hoverParticipants = {
        form.Brett,        form.PanBrettLeft, form.WPPanBrettLeft,  form.btnMenue,
        form.btnDownload,  form.DisplayTop,   form.lb_kopf,         form.btnMinimize,
        form.panLoad,      form.btnLoadOk,    form.btnLoadCancel,   form.WP_SA,
        form.btn_SACancel, form.btn_SAFertig, form.WPPanBrettRight, form.BtnEndeG,
        form.Display,      form.lbAmZug,      form.rgComputer,      form.btnSave,
        form.btnLoad,      form.btnAnimation, form.btnStart,        form.btnAnsage};
    // The glass buttons whose shine is reset to white when the pointer moves on.
    m_shineButtons = {form.btnMinimize,  form.btnAnimation, form.btnAnsage, form.btnLoad,
                      form.btnSave,      form.btnStart,     form.btnLoadOk, form.btnLoadCancel,
                      form.btn_SACancel, form.btn_SAFertig};
    for (QWidget* participant : hoverParticipants)
    {
        // Without tracking a participant would report moves only while a mouse button is held.
        participant->setMouseTracking(true);
        // A participant answers for its own area: its parent (often a participant too) must not
        // report the same pointer move once more.
        participant->setAttribute(Qt::WA_NoMousePropagation);
        participant->installEventFilter(this);
    }
    connect(form.btnMenue, &TClickImage::Click, this, &TMenuAndHover::btnMenueClick);
    connect(form.BtnEndeG, &TClickImage::Click, this, &TMenuAndHover::btn_endeClick);
    connect(form.BtnEndeR, &TClickImage::Click, this, &TMenuAndHover::btn_endeClick);
    connect(form.bt_ende, &QPushButton::clicked, this, &TMenuAndHover::btn_endeClick);
    connect(form.btnMinimize, &TGlassButton::clicked, this, &TMenuAndHover::btnMinimizeClick);
}

bool TMenuAndHover::eventFilter(QObject* watched, QEvent* event)
{
    // Installed on the hover participants only.
    if (event->type() == QEvent::MouseMove)
        GenericMouseMove(static_cast<QWidget*>(watched));
    // Returning false leaves every event to the participant itself.
    return false;
}

void TMenuAndHover::btnMenueClick()
{
    // During a problem set-up the menu neither opens nor closes.
    if (m_form.Brett->Game().SetupMode)
        return;
    if (m_form.p_menue->isVisible())
        m_form.p_menue->hide();
    else
    {
        m_form.p_menue->show();
        m_form.p_menue->raise();
    }
}

void TMenuAndHover::HideMenuAndBalloons()
{
    if (m_form.p_menue->isVisible())
        m_form.p_menue->hide();
    TBalloonControl::CloseAllBalloons();
    PauseWithMessages(1);
}

void TMenuAndHover::GenericMouseMove(QWidget* sender)
{
    TZorvChessForm& form = m_form;
    // The menu opens when the pointer enters the menu image and closes on any other participant.
    if (sender == form.btnMenue && form.p_menue->isHidden() && sender != form.LastHoverControl)
    {
        // The menu is placed at (0, 27) in its parent before it is shown.
        form.p_menue->move(0, 27);
        btnMenueClick();
    }
    else if (sender != form.btnMenue && sender != form.LastHoverControl &&
             form.p_menue->isVisible())
        btnMenueClick();
    form.LastHoverControl = sender;

    // The minimise caption is lime while hovered and goes back to PanelText only when it is lime.
    if (sender == form.btnMinimize)
        form.btnMinimize->SetFontColor(Lime);
    else if (form.btnMinimize->FontColor() == Lime)
        form.btnMinimize->SetFontColor(PanelText);

    // The highlighted close image stays until the pointer reaches another participant.
    if (sender == form.BtnEndeG && form.BtnEndeG->isVisible())
    {
        form.BtnEndeG->hide();
        form.BtnEndeR->show();
    }
    else if (form.BtnEndeG->isHidden())
    {
        form.BtnEndeG->show();
        form.BtnEndeR->hide();
    }

    // qobject_cast gives null for participants that are no glass button.
    auto* glass = qobject_cast<TGlassButton*>(sender);
    // From btnSave (lime) to btnLoad (white): the first move on btnLoad turns it lime; the next
    // finds it lime, takes the other branch and turns every other shine button, btnSave included,
    // white.
    if (glass != nullptr && glass->ShineColor() == QColor(Qt::white))
        glass->SetShineColor(Lime);
    else if (glass != nullptr || sender == form.Display || sender == form.DisplayTop ||
             sender == form.panLoad || sender == form.WPPanBrettRight || sender == form.WP_SA)
    {
        for (TGlassButton* button : m_shineButtons)
        {
            if (button != sender)
                button->SetShineColor(Qt::white);
        }
    }
}

void TMenuAndHover::btnMinimizeClick()
{
    // Balloons are closed before the window is minimised.
    TBalloonControl::CloseAllBalloons();
    m_form.showMinimized();
}

void TMenuAndHover::btn_endeClick()
{
    HideMenuAndBalloons();
    m_form.close();
}

void TMenuAndHover::ShowHintBalloon(const QString& hint)
{
    // A hint with fewer than four characters after trimming, e.g. " ab ", only closes the open
    // balloons.
    if (hint.trimmed().size() < 4)
    {
        TBalloonControl::CloseAllBalloons();
        return;
    }
    m_form.i_logo->update();
    // At most this one balloon is shown: all others close first.
    TBalloonControl::CloseAllBalloons();
    TBalloonControl& balloon = *m_form.b_hint;
    balloon.Duration = 5;
    balloon.Text = QStringList{hint};
    balloon.Position = TBalloonPosition::blnArrowTopLeft;
    // The arrow points at the logo's top-left corner.
    const QPoint logo = m_form.i_logo->mapToGlobal(QPoint(0, 0));
    balloon.PixelCoordinateX = logo.x();
    // The arrow's tip sits two pixels above the logo's top-left corner.
    balloon.PixelCoordinateY = logo.y() - 2;
    balloon.ShowBalloon(false);
}
