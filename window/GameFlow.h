#pragma once
// TGameFlow: leads the game around the board. It starts new games, passes who plays, the level
// and the orientation to the board, and turns the board's events into the status line and the
// captured-piece counters. It uses the window's board, display controls and status label.
//
// GUI thread only; the engine's moves reach it as board events in the GUI thread.
#include "chess/Square.h"

#include <random>
#include <string>

#include <QObject>
#include <QString>

class TZorvChessForm;

class TGameFlow : public QObject
{
    Q_OBJECT

public:
    explicit TGameFlow(TZorvChessForm& form);

    void SetStatus(const QString& text);
    void ApplyWhoPlays(int index);
    void ApplyOrientation(int index);
    void PrepareNewGame();
    void ResetCaptureCounters();
    void CountCapture(char piece);
    void ShowCaptureCounters();

    // ---- Handlers ----
    void btnStartClick();
    void rgComputerClick();
    void rgWhiteOnTopClick();
    void tbDepthChange();
    void BrettLegalMove(bool isGardez, bool isSchach, bool isMatt, bool isRemis,
                        const std::string& nextMoveColor, const std::string& gardezFrom,
                        const std::string& schachFrom);
    void BrettCapture(char capturedPiece);
    void BrettCalculateMove(Square& oldsq, Square& newsq);
    void BrettClick();

private:
    TZorvChessForm& m_form;
    std::mt19937 m_random;
};
