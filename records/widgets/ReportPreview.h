#pragma once
// TReportPreview: the modal window that shows a report's pages and prints or exports them. Its
// tool bar offers printing through the print dialog, the five exports, zooming, the whole page,
// paging and a search that jumps to the next page holding a text; the paper is the report's own,
// so there is no page set-up. GUI thread only.
#include "records/widgets/Report.h"
#include "records/widgets/ReportExport.h"

#include <QDialog>
#include <QPrinter>

class QLabel;
class QLineEdit;
class QMenu;
class QPrintPreviewWidget;
class QToolBar;

class TReportPreview : public QDialog
{
    Q_OBJECT

public:
    explicit TReportPreview(TReport report, QWidget* parent = nullptr);

    // The name of the report's outputs: the print job and every proposed export file.
    static QString FileBaseName() { return QStringLiteral("ZorvChess_Spielverlauf"); }
    // Where an export is proposed: the user's documents folder (the home folder while there is
    // none), the name and the extension.
    static QString ProposedExportPath(TExportFormat format);

    const TReport& Report() const { return m_report; }

    // Fills the export menu with its five formats.
    void setExportOptions();
    // Asks for the file of the format, then writes it.
    void ExportAs(TExportFormat format);
    // Writes the file; a failure shows why and leaves no file.
    void ExportTo(TExportFormat format, const QString& path);
    void PrintReport();
    // Shows the next page (after the current one, then from the first) holding the text.
    void FindNext();
    void ShowPage(int page);

    QToolBar* ToolBar;
    QMenu* ExportMenu;
    QLineEdit* SearchText;
    QLabel* PageLabel;
    QPrintPreviewWidget* Pages;

private:
    QAction* AddButton(const QIcon& icon, const QString& tip);
    void ShowPageNumber();

    TReport m_report;
    QPrinter m_printer;
};
