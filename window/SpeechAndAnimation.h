#pragma once
// TSpeechAndAnimation: the two switches of the display column, spoken moves and gliding moves,
// with their buttons' captions and hints and the board's matching properties, and the speed of
// the glide. It uses the two buttons, the speed's track bar, the board and the volume device.
//
// GUI thread only.
#include <QObject>
#include <QString>

class TZorvChessForm;

class TSpeechAndAnimation : public QObject
{
    Q_OBJECT

public:
    explicit TSpeechAndAnimation(TZorvChessForm& form);

    // The notice, and the speech button's hint, while the sound output is muted.
    static QString MutedOutputText();

    void SetSpeech(bool on);
    void SetAnimation(bool on);
    // The speech button's hint for the switch's state; the header timer puts it back once the
    // output is no longer muted.
    const QString& NormalSpeechHint() const { return m_normalSpeechHint; }

    // ---- Handlers ----
    void btn_ansageClick();
    void btnAnimationClick();
    void tbAnimationDelayChange();

private:
    TZorvChessForm& m_form;
    QString m_normalSpeechHint;
};
