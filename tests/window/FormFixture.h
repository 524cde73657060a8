#pragma once
// A shown game window with speech and animation off, and helpers that drive it: moves in
// coordinate notation, pointer moves onto controls and answers to the message window.
#include "services/Form_Message.h"
#include "services/ProgramSettings.h"
#include "widgets/BalloonControl.h"
#include "widgets/GlassButton.h"
#include "widgets/HintList.h"
#include "widgets/HintService.h"
#include "widgets/RadioGroup.h"
#include "window/ProgramStart.h"
#include "window/ZorvChessForm.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

// The game window on screen, as the program's own window loop shows it; null when there is none.
inline TZorvChessForm* ShownGameWindow()
{
    for (QWidget* window : QApplication::topLevelWidgets())
    {
        if (auto* form = qobject_cast<TZorvChessForm*>(window);
            form != nullptr && form->isVisible())
            return form;
    }
    return nullptr;
}

// Runs the program's window loop with a new game window, which is gone when this returns, as in
// the program; answers the loop's status.
inline int RunNewGameWindow()
{
    TZorvChessForm form;
    return RunGameWindow(form);
}

class FormFixture : public ::testing::Test
{
public:
    void SetUp() override
    {
        // The application's hint outlives windows; every test starts without one.
        SetApplicationHint(QString());
        // Every window starts as on a first run, whatever an earlier window stored at its close.
        QFile::remove(OpenProgramSettings()->fileName());
        form = std::make_unique<TZorvChessForm>();
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        // The window completes its start from a posted event.
        QCoreApplication::processEvents();
        form->SetAnimation(false);
    }

    void TearDown() override
    {
        TBalloonControl::CloseAllBalloons();
        form.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (!blockedSettingsFolder.isEmpty())
            QFile::remove(blockedSettingsFolder);
    }

    // Makes every save of the settings fail until the test ends: a file stands where their
    // folder belongs. Permission bits would not stop the administrator the tests may run as.
    void BlockSettingsFolder()
    {
        blockedSettingsFolder = QFileInfo(OpenProgramSettings()->fileName()).path();
        QDir(blockedSettingsFolder).removeRecursively();
        QFile blocker(blockedSettingsFolder);
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }

    TChessGame& Game() { return form->Brett->Game(); }
    QString Status() const { return form->lbAmZug->text(); }

    // A game between two people, started with "Neues Spiel".
    void StartTwoPlayerGame()
    {
        form->rgComputer->SetItemIndex(2);
        form->btnStart->click();
    }

    // Plays moves such as "e2e4"; each must be accepted.
    void Play(const std::vector<std::string>& moves)
    {
        for (const std::string& move : moves)
        {
            const auto squares = MoveFromText(move);
            ASSERT_TRUE(squares && form->Brett->PlayMove(squares->From, squares->To, false))
                << move;
        }
    }

    // Sends a pointer move without buttons to the control, as the pointer entering it does.
    static void Hover(QWidget* control)
    {
        const QPointF at = QRectF(control->rect()).center();
        QMouseEvent move(QEvent::MouseMove, at, control->mapToGlobal(at), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(control, &move);
    }

    // Runs the action on the next message window that opens and remembers its text.
    void AnswerNextMessage(std::function<void(TForm_Message&)> action)
    {
        auto* poll = new QTimer(form.get());
        poll->setInterval(10);
        QObject::connect(poll, &QTimer::timeout, poll,
                         [this, poll, action = std::move(action)]
                         {
                             auto* window =
                                 qobject_cast<TForm_Message*>(QApplication::activeModalWidget());
                             // Its buttons' Alt shortcuts work only once the window is active.
                             if (window == nullptr || !window->isActiveWindow())
                                 return;
                             poll->stop();
                             poll->deleteLater();
                             messageText = window->StaticText1->text().trimmed();
                             action(*window);
                         });
        poll->start();
    }

    std::unique_ptr<TZorvChessForm> form;
    QString messageText;
    QString blockedSettingsFolder;
};
