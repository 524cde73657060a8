#pragma once
// TMoveList: the move list lstMove, which shows the game's listing line by line with the last
// half-move selected. It uses the list and the board's history.
//
// GUI thread only.
#include <QObject>

class TZorvChessForm;

class TMoveList : public QObject
{
    Q_OBJECT

public:
    explicit TMoveList(TZorvChessForm& form);

    // Fills the list from the board's listing and selects the last line.
    void UpdateListBox();

private:
    TZorvChessForm& m_form;
};
