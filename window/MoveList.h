#pragma once
// TMoveList: the move list lstMove, one line per half-move with the last one selected. Clicking
// a line shows the position that half-move made, and moves on the board are refused until the
// last line is selected again. It also takes back the last move pair (btnUndo). It uses the
// list, the take-back image, the board and its history.
//
// GUI thread only.
#include "chess/ChessGame.h"

#include <optional>
#include <vector>

#include <QObject>
#include <QPoint>

class TZorvChessForm;

class TMoveList : public QObject
{
    Q_OBJECT

public:
    explicit TMoveList(TZorvChessForm& form);

    // Fills the list from the board's listing and selects the last line.
    void UpdateListBox();
    // The half-move whose position line `row` shows; none for a row the list does not have.
    std::optional<THalfMoveAddress> LineAddress(int row) const;
    // The player looks at an earlier position: a line other than the last one is selected. The
    // board shows that position, so no move may be made and no engine started on it.
    bool EarlierLineSelected() const;
    // Selects the last line and shows its position, so the game goes on from there.
    void ShowLastLine();
    // Tells the player that no move can be made on the earlier position the board shows.
    static void ShowMoveRefusedNotice();

    // ---- Handlers ----
    void lstMoveSelect();
    void lstMoveMouseMove(const QPoint& at);
    void btn_BackClick();
    void BrettMouseDown(Qt::MouseButton button);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowHalfMoveOf(int row);
    void ResumeGame();
    void KeepShownLineSelected();

    TZorvChessForm& m_form;
    // Beside each line, the address of its half-move in the board's history.
    std::vector<THalfMoveAddress> m_addresses;
    // The line whose position the board shows.
    int m_shownRow = -1;
};
