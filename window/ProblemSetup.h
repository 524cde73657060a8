#pragma once
// TProblemSetup: the chess-problem mode of the window. Leaving it puts the window back into its
// normal state: the board's click handler, the display column, the hint balloon and the menu
// and update images. It uses the board, the two right-hand panels and the two images.
//
// GUI thread only.
#include <QObject>

class TZorvChessForm;

class TProblemSetup : public QObject
{
    Q_OBJECT

public:
    explicit TProblemSetup(TZorvChessForm& form);

    void LeaveProblemSetup();

private:
    TZorvChessForm& m_form;
};
