#pragma once
// TErrorTrap: what becomes of an error that escapes one of the program's event handlers. The
// error is logged and shown, the game window closes with its normal steps and the program ends
// with status 1. The toolkit's list-index error ("Listenindex überschreitet das Maximum") is
// ignored and changes nothing. The trap is the application's handler from the window's creation
// to its destruction.
//
// GUI thread only.
#include <QString>

class TZorvChessForm;

class TErrorTrap
{
public:
    explicit TErrorTrap(TZorvChessForm& form);
    ~TErrorTrap();
    TErrorTrap(const TErrorTrap&) = delete;
    TErrorTrap& operator=(const TErrorTrap&) = delete;

    void AppException(const QString& message);

private:
    TZorvChessForm& m_form;
};
