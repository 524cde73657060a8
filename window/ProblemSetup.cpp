/*
 * Undoes problem set-up: the board's click goes back to the game flow, its hint is emptied, the
 * display column replaces the set-up panel, hints open balloons again and both images are enabled.
 */
#include "window/ProblemSetup.h"

#include "board/ChessBrd.h"
#include "widgets/HintService.h"
#include "widgets/WallPaper.h"
#include "window/ClickImage.h"
#include "window/GameFlow.h"
#include "window/ZorvChessForm.h"

TProblemSetup::TProblemSetup(TZorvChessForm& form)
    : m_form(form)
{
}

void TProblemSetup::LeaveProblemSetup()
{
    TZorvChessForm& form = m_form;
    TGameFlow& flow = form.GameFlow();
    // The same binding that BindBoardEvents makes.
    form.Brett->OnClick = [&flow](TChessBrd*) { flow.BrettClick(); };
    SetHint(form.Brett, QString());
    form.WP_SA->hide();
    form.Display->show();
    SetHintHandler([&form](const QString& hint) { form.ShowHintBalloon(hint); });
    form.btnMenue->setEnabled(true);
    form.btnDownload->setEnabled(true);
}
