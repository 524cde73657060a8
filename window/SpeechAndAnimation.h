#pragma once
// TSpeechAndAnimation: the two switches of the display column, spoken moves and gliding moves,
// with their buttons' captions and hints and the board's matching properties. It uses the two
// buttons, the animation speed's track bar and the board.
//
// GUI thread only.
#include <QObject>

class TZorvChessForm;

class TSpeechAndAnimation : public QObject
{
    Q_OBJECT

public:
    explicit TSpeechAndAnimation(TZorvChessForm& form);

    void SetSpeech(bool on);
    void SetAnimation(bool on);

private:
    TZorvChessForm& m_form;
};
