// Leaving the chess-problem mode: the window's normal state comes back.
#include "window/ProblemSetup.h"

#include "FormFixture.h"
#include "widgets/Balloon.h"
#include "widgets/WallPaper.h"
#include "window/ClickImage.h"

using ProblemSetup = FormFixture;

TEST_F(ProblemSetup, LeavingBringsBackTheBoardsClickTheDisplayTheBalloonAndTheImages)
{
    // As the chess-problem mode leaves the window.
    form->Display->hide();
    form->WP_SA->show();
    form->btnMenue->setEnabled(false);
    form->btnDownload->setEnabled(false);
    form->Brett->OnClick = nullptr;
    SetHint(form->Brett, QStringLiteral("Schachaufgabe erstellen:"));
    SetHintHandler({});

    form->LeaveProblemSetup();
    EXPECT_FALSE(form->WP_SA->isVisible());
    EXPECT_TRUE(form->Display->isVisible());
    EXPECT_TRUE(form->btnMenue->isEnabled());
    EXPECT_TRUE(form->btnDownload->isEnabled());
    EXPECT_EQ(Hint(form->Brett), QString());

    // No game runs: a click on the board offers one.
    ASSERT_TRUE(form->Brett->OnClick);
    AnswerNextMessage([](TForm_Message& window) { window.btn_no->click(); });
    form->Brett->OnClick(form->Brett);
    EXPECT_TRUE(messageText.endsWith(QStringLiteral("Jetzt neues Spiel beginnen?")));

    SetApplicationHint(QStringLiteral("Neues Spiel beginnen"));
    bool balloonShown = false;
    for (QWidget* window : QApplication::topLevelWidgets())
        balloonShown = balloonShown || (qobject_cast<TBalloon*>(window) && window->isVisible());
    EXPECT_TRUE(balloonShown);
}
