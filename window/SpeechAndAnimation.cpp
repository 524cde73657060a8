/*
 * Keeps each switch's form flag, board setting, button caption and hint in step. SetSpeech and
 * SetAnimation set all four, so the click handlers only invert the flag, and the start-up code
 * reuses the same setters. The glide speed reaches the board as four times the track bar's value.
 */
#include "window/SpeechAndAnimation.h"

#include "audio/Zorv_MMDevice.h"
#include "board/ChessBrd.h"
#include "services/Services.h"
#include "widgets/GlassButton.h"
#include "widgets/HintService.h"
#include "widgets/TrackBar.h"
#include "window/ZorvChessForm.h"

TSpeechAndAnimation::TSpeechAndAnimation(TZorvChessForm& form)
    : m_form(form)
{
    connect(form.btnAnsage, &TGlassButton::clicked, this, &TSpeechAndAnimation::btn_ansageClick);
    connect(form.btnAnimation, &TGlassButton::clicked, this,
            &TSpeechAndAnimation::btnAnimationClick);
    connect(form.tbAnimationDelay, &TTrackBar::valueChanged, this,
            &TSpeechAndAnimation::tbAnimationDelayChange);
}

QString TSpeechAndAnimation::MutedOutputText()
{
    return QStringLiteral("Die Systemlautstärke ist ausgeschaltet.\nUm die Funktion nutzen zu "
                          "können,\naktiviere die Systemlautstärke!");
}

void TSpeechAndAnimation::SetSpeech(bool on)
{
    m_form.SpeechOn = on;
    m_form.Brett->SetSpeekEngine(on);
    m_form.btnAnsage->setText(on ? QStringLiteral("Sprach&ausgabe aus")
                                 : QStringLiteral("Sprach&ausgabe ein"));
    // Stored apart from the button's hint, so the normal hint can be put back after it has been
    // swapped for the muted text.
    m_normalSpeechHint = on ? QStringLiteral("Sprachausgabe ausschalten")
                            : QStringLiteral("Sprachausgabe einschalten");
    SetHint(m_form.btnAnsage, m_normalSpeechHint);
}

void TSpeechAndAnimation::SetAnimation(bool on)
{
    m_form.AnimationOn = on;
    m_form.Brett->SetAnimateMoves(on);
    // The speed only matters while moves glide, so its track bar is shown only then.
    m_form.tbAnimationDelay->setVisible(on);
    m_form.btnAnimation->setText(on ? QStringLiteral("Ani&mation aus")
                                    : QStringLiteral("Ani&mation ein"));
    SetHint(m_form.btnAnimation, on ? QStringLiteral("Bewegungsanimation ausschalten")
                                    : QStringLiteral("Bewegungsanimation einschalten"));
}

void TSpeechAndAnimation::btn_ansageClick()
{
    // Switched while muted, speech would be neither heard nor confirmed: the switch stays.
    if (m_form.MMDevice->Muted())
    {
        ShowNotice(MutedOutputText());
        return;
    }
    SetSpeech(!m_form.SpeechOn);
    // Only switching on speaks, so the player hears that speech works; switching off is silent.
    if (m_form.SpeechOn)
        m_form.Brett->SpeakClip("willkommen");
}

void TSpeechAndAnimation::btnAnimationClick()
{
    SetAnimation(!m_form.AnimationOn);
}

void TSpeechAndAnimation::tbAnimationDelayChange()
{
    // Example: a track bar value of 5 sets a delay of 20 on the board.
    m_form.Brett->SetAnimationDelay(4 * m_form.tbAnimationDelay->value());
}
