#pragma once
// TMailAndLinks: the window's ways out of the program. A mail to the author from the menu, the
// help text from the menu, and the product's web page from the logo, whose hint names product,
// author and site.
//
// GUI thread only.
#include <QObject>
#include <QString>

class TZorvChessForm;

class TMailAndLinks : public QObject
{
    Q_OBJECT

public:
    explicit TMailAndLinks(TZorvChessForm& form);

    // A new mail to the maker in the user's mail program, with the error log attached when
    // there is one; the game window steps aside (minimised) for it.
    void bt_mailClick();
    // Opens the information window as F1 does.
    void bt_helpmClick();
    // Opens the product's page on the maker's site.
    void i_logoClick();

private:
    TZorvChessForm& m_form;
};
