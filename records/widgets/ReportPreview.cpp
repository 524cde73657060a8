/*
 * Shows a TReport in a modal window built around a QPrintPreviewWidget that draws on a
 * screen-resolution printer held by the dialog, and routes the tool bar's actions to the report.
 * On each repaint the preview calls the report's Print on the printer the widget hands over.
 * Printing proper builds a separate high-resolution printer, gives it the same page layout and
 * goes through the print dialog. Exports go from the menu to a save dialog and then to
 * ExportReport, and a failure is shown as a notice. Paging, zooming and searching all move the
 * same preview widget, and every page change ends by refreshing the page label.
 */
#include "records/widgets/ReportPreview.h"

#include "records/widgets/PreviewIcons.h"
#include "services/Services.h"

#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QScreen>
#include <QStandardPaths>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace
{
// Factor for one zoom click: each step enlarges or shrinks the preview by a quarter of its scale,
// so two clicks in give about 1.56 times.
constexpr double ZoomStep = 1.25;
} // namespace

TReportPreview::TReportPreview(TReport report, QWidget* parent)
    : QDialog(parent, Qt::Window)
    , ToolBar(new QToolBar(this))
    , ExportMenu(new QMenu(this))
    , SearchText(new QLineEdit(this))
    , PageLabel(new QLabel(this))
    , Pages(nullptr)
    , m_report(std::move(report))
    , m_printer(QPrinter::ScreenResolution)
{
    setWindowTitle(QStringLiteral("Spielverlauf – Seitenansicht"));
    setModal(true);
    m_printer.setFullPage(true);
    // The paper is set on m_printer before the preview widget is created on it, so the preview
    // lays out its pages on the report's own paper.
    m_report.PreparePageLayout(m_printer);
    Pages = new QPrintPreviewWidget(&m_printer, this);
    Pages->setAccessibleName(QStringLiteral("Seiten"));
    // The preview keeps no pages of its own; whenever it needs them, the report draws into the
    // printer the widget passes in.
    connect(Pages, &QPrintPreviewWidget::paintRequested, this,
            [this](QPrinter* printer) { m_report.Print(*printer); });
    // Refreshes the "Seite x von y" label whenever the preview signals a change.
    connect(Pages, &QPrintPreviewWidget::previewChanged, this, &TReportPreview::ShowPageNumber);

    ToolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    ToolBar->setIconSize(QSize(24, 24));
    ToolBar->setMovable(false);
    connect(AddButton(PreviewIcon(TPreviewIcon::Print), QStringLiteral("Drucken")),
            &QAction::triggered, this, &TReportPreview::PrintReport);
    QAction* exportButton =
        AddButton(PreviewIcon(TPreviewIcon::Export), QStringLiteral("Exportieren"));
    exportButton->setMenu(ExportMenu);
    // The export action's button exists only once the action is on the tool bar, so the cast comes
    // after AddButton; InstantPopup makes a click open the format menu at once instead of
    // triggering the action.
    auto* exportTool = qobject_cast<QToolButton*>(ToolBar->widgetForAction(exportButton));
    exportTool->setPopupMode(QToolButton::InstantPopup);
    setExportOptions();
    ToolBar->addSeparator();
    connect(AddButton(PreviewIcon(TPreviewIcon::ZoomIn), QStringLiteral("Vergrößern")),
            &QAction::triggered, this, [this] { Pages->zoomIn(ZoomStep); });
    connect(AddButton(PreviewIcon(TPreviewIcon::ZoomOut), QStringLiteral("Verkleinern")),
            &QAction::triggered, this, [this] { Pages->zoomOut(ZoomStep); });
    connect(AddButton(PreviewIcon(TPreviewIcon::WholePage), QStringLiteral("Ganze Seite")),
            &QAction::triggered, Pages, &QPrintPreviewWidget::fitInView);
    ToolBar->addSeparator();
    connect(AddButton(PreviewIcon(TPreviewIcon::FirstPage), QStringLiteral("Erste Seite")),
            &QAction::triggered, this, [this] { ShowPage(1); });
    connect(AddButton(PreviewIcon(TPreviewIcon::PreviousPage), QStringLiteral("Vorige Seite")),
            &QAction::triggered, this, [this] { ShowPage(Pages->currentPage() - 1); });
    connect(AddButton(PreviewIcon(TPreviewIcon::NextPage), QStringLiteral("Nächste Seite")),
            &QAction::triggered, this, [this] { ShowPage(Pages->currentPage() + 1); });
    connect(AddButton(PreviewIcon(TPreviewIcon::LastPage), QStringLiteral("Letzte Seite")),
            &QAction::triggered, this, [this] { ShowPage(Pages->pageCount()); });
    PageLabel->setAccessibleName(QStringLiteral("Seitenzahl"));
    PageLabel->setContentsMargins(8, 0, 8, 0);
    ToolBar->addWidget(PageLabel);
    ToolBar->addSeparator();
    SearchText->setPlaceholderText(QStringLiteral("Text suchen"));
    SearchText->setAccessibleName(QStringLiteral("Suchtext"));
    SearchText->setMaximumWidth(200);
    ToolBar->addWidget(SearchText);
    connect(SearchText, &QLineEdit::returnPressed, this, &TReportPreview::FindNext);
    connect(AddButton(PreviewIcon(TPreviewIcon::Find), QStringLiteral("Suchen")),
            &QAction::triggered, this, &TReportPreview::FindNext);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(ToolBar);
    layout->addWidget(Pages);

    // A whole page fits the window at its first size.
    Pages->setViewMode(QPrintPreviewWidget::SinglePageView);
    Pages->setZoomMode(QPrintPreviewWidget::FitInView);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // At most 900 pixels wide, less on a narrower screen, and nine tenths of the available height,
    // e.g. an available area of 1920 by 1080 gives 900 by 972.
    resize(std::min(900, screen.width()), screen.height() * 9 / 10);
}

// Adds an icon-only action whose text serves both as its tool tip and as its button's accessible
// name, so each icon is announced by the same German word the tool tip shows.
QAction* TReportPreview::AddButton(const QIcon& icon, const QString& tip)
{
    QAction* action = ToolBar->addAction(icon, tip);
    action->setToolTip(tip);
    ToolBar->widgetForAction(action)->setAccessibleName(tip);
    return action;
}

void TReportPreview::setExportOptions()
{
    // Clearing first lets a second call rebuild the menu without duplicate entries.
    ExportMenu->clear();
    for (const TExportFormat format : ExportFormats)
    {
        QAction* entry = ExportMenu->addAction(ExportDescription(format) + QStringLiteral(" …"));
        // Each entry captures its own format by value, so the lambda still knows it after the loop
        // has moved on.
        connect(entry, &QAction::triggered, this, [this, format] { ExportAs(format); });
    }
}

QString TReportPreview::ProposedExportPath(TExportFormat format)
{
    // Not the program's folder: an installed program's folder is read-only.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!QDir(folder).exists())
        folder = QDir::homePath();
    return QDir(folder).filePath(FileBaseName() + QLatin1Char('.') + ExportExtension(format));
}

void TReportPreview::ExportAs(TExportFormat format)
{
    QFileDialog dialog(this, QStringLiteral("Spielverlauf exportieren"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(
        QStringLiteral("%1 (*.%2)").arg(ExportDescription(format), ExportExtension(format)));
    // A name typed without an extension gets the format's extension appended by the dialog.
    dialog.setDefaultSuffix(ExportExtension(format));
    const QString proposed = ProposedExportPath(format);
    dialog.setDirectory(QFileInfo(proposed).path());
    dialog.selectFile(QFileInfo(proposed).fileName());
    // Cancelling, or accepting with no file chosen, ends without writing anything.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    ExportTo(format, dialog.selectedFiles().constFirst());
}

void TReportPreview::ExportTo(TExportFormat format, const QString& path)
{
    QString error;
    if (!ExportReport(m_report, format, path, &error))
        ShowNotice(
            QStringLiteral("Spielverlauf kann nicht exportiert werden.\r\nFehler: %1").arg(error));
}

void TReportPreview::PrintReport()
{
    // Printing uses a fresh high-resolution printer rather than the screen-resolution one behind
    // the preview, and repeats the page layout on it so the print dialog starts from the report's
    // paper.
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(FileBaseName());
    printer.setFullPage(true);
    m_report.PreparePageLayout(printer);
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // A cancelled dialog has already returned silently above, so the notice appears only when
    // Print itself reports failure.
    if (!m_report.Print(printer))
        ShowNotice(QStringLiteral("Spielverlauf kann nicht gedruckt werden."));
}

void TReportPreview::FindNext()
{
    const QString text = SearchText->text().trimmed();
    if (text.isEmpty())
        return;
    // Pages are searched starting after the current one and wrapping round, with the current page
    // last: on page 3 of 5 the 0-based indices tried are 3, 4, 0, 1 and 2. The first line
    // containing the text, case ignored, switches to that page, shown 1-based.
    const int count = m_report.PageCount();
    for (int step = 1; step <= count; ++step)
    {
        const int page = (Pages->currentPage() - 1 + step) % count;
        for (const QString& line : m_report.PageTexts(page))
        {
            if (line.contains(text, Qt::CaseInsensitive))
            {
                ShowPage(page + 1);
                return;
            }
        }
    }
    // Reached only when no page, the current one included, holds the text.
    ShowNotice(QStringLiteral("\"%1\" kommt im Spielverlauf nicht vor.").arg(text));
}

void TReportPreview::ShowPage(int page)
{
    // Clamping keeps every request within 1 to the page count, and the label is refreshed right
    // away.
    Pages->setCurrentPage(std::clamp(page, 1, Pages->pageCount()));
    ShowPageNumber();
}

void TReportPreview::ShowPageNumber()
{
    PageLabel->setText(
        QStringLiteral("Seite %1 von %2").arg(Pages->currentPage()).arg(Pages->pageCount()));
}
