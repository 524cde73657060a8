#pragma once
// TGameReport: the printed game report of the window. The menu entry btnDruck (and Ctrl+P)
// shows the game as a report in the preview, which prints and exports it; Ctrl+Alt+R opens the
// designer on the user's copy of the template behind the design password. It uses the move list,
// the board and the header text, and keeps the hint balloons closed while its windows are open.
//
// GUI thread only.
#include <QObject>
#include <QString>

class TReport;
class TZorvChessForm;

class TGameReport : public QObject
{
    Q_OBJECT

public:
    explicit TGameReport(TZorvChessForm& form);

    // The designer's template: a file of the user's data folder, never the built-in one.
    static QString TemplateFilePath();

    void btnDruckClick();
    void ShowReport();
    // Asks for the design password and opens the designer when it is right.
    void DesignReport();
    void EditReportTemplate();

private:
    TReport CurrentReport() const;

    TZorvChessForm& m_form;
};
