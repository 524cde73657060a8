#include "window/SpeechAndAnimation.h"

#include "board/ChessBrd.h"
#include "widgets/GlassButton.h"
#include "widgets/HintService.h"
#include "widgets/TrackBar.h"
#include "window/ZorvChessForm.h"

TSpeechAndAnimation::TSpeechAndAnimation(TZorvChessForm& form)
    : m_form(form)
{
}

void TSpeechAndAnimation::SetSpeech(bool on)
{
    m_form.SpeechOn = on;
    m_form.Brett->SetSpeekEngine(on);
    m_form.btnAnsage->setText(on ? QStringLiteral("Sprach&ausgabe aus")
                                 : QStringLiteral("Sprach&ausgabe ein"));
    SetHint(m_form.btnAnsage, on ? QStringLiteral("Sprachausgabe ausschalten")
                                 : QStringLiteral("Sprachausgabe einschalten"));
}

void TSpeechAndAnimation::SetAnimation(bool on)
{
    m_form.AnimationOn = on;
    m_form.Brett->SetAnimateMoves(on);
    m_form.tbAnimationDelay->setVisible(on);
    m_form.btnAnimation->setText(on ? QStringLiteral("Ani&mation aus")
                                    : QStringLiteral("Ani&mation ein"));
    SetHint(m_form.btnAnimation, on ? QStringLiteral("Bewegungsanimation ausschalten")
                                    : QStringLiteral("Bewegungsanimation einschalten"));
}
