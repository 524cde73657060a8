/*
 * Shows the game's moves as a report in a modal preview and opens the template designer behind a
 * password check. Both build their report through CurrentReport from the header text, a copy of
 * the move list's lines and the board, and keep hint balloons paused while their windows are open.
 */
#include "window/GameReport.h"

#include "records/widgets/DesignPassword.h"
#include "records/widgets/ReportOfGame.h"
#include "records/widgets/ReportPreview.h"
#include "records/widgets/ReportTemplateEditor.h"
#include "services/EingabeForm.h"
#include "services/Services.h"
#include "widgets/HintList.h"
#include "widgets/HintService.h"
#include "window/ZorvChessForm.h"

#include <stdexcept>

#include <QDir>
#include <QPushButton>

TGameReport::TGameReport(TZorvChessForm& form)
    : m_form(form)
{
    connect(form.btnDruck, &QPushButton::clicked, this, &TGameReport::btnDruckClick);
}

QString TGameReport::TemplateFilePath()
{
    return QDir(DataFolder()).filePath(QStringLiteral("ZorvChessReport.json"));
}

void TGameReport::btnDruckClick()
{
    ShowReport();
}

// The lines are copied, so a move made while the preview is open leaves the report as it was.
TReport TGameReport::CurrentReport() const
{
    QStringList lines;
    for (int row = 0; row < m_form.lstMove->count(); ++row)
        lines << m_form.lstMove->item(row)->text();
    return ReportOfGame(m_form.HeaderText, lines, *m_form.Brett);
}

void TGameReport::ShowReport()
{
    m_form.HideMenuAndBalloons();
    // The repaint clears the closed menu and balloons from the window before the modal preview
    // opens.
    m_form.repaint();
    const THintHandlerPause noBalloons;
    // With no moves in the list no preview opens; the notice appears instead.
    if (m_form.lstMove->count() == 0)
    {
        ShowNotice(QStringLiteral("Es gibt keinen Spielverlauf der gedruckt werden könnte."));
        return;
    }
    TReportPreview preview(CurrentReport(), &m_form);
    if (m_form.isMaximized())
        preview.setWindowState(preview.windowState() | Qt::WindowMaximized);
    preview.exec();
}

void TGameReport::DesignReport()
{
    // A wrong password returns at once, before the balloons are paused.
    if (!IsDesignPassword(InputDialog(QStringLiteral("PASSWORT"), &m_form)))
        return;
    const THintHandlerPause noBalloons;
    EditReportTemplate();
}

void TGameReport::EditReportTemplate()
{
    try
    {
        EditReportTemplateFile(TemplateFilePath(), CurrentReport(), &m_form);
    }
    catch (const std::runtime_error& error)
    {
        // Only a std::runtime_error becomes a notice with its message; other exceptions pass on to
        // the caller.
        ShowNotice(QStringLiteral("Report kann nicht designet werden.\r\nFehler: ") +
                   QString::fromStdString(error.what()));
    }
}
