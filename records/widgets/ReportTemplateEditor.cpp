/*
 * Lets the user edit a report template's JSON text while the sample report's first page follows
 * it. Every edit and every resize restarts a single-shot timer. Only when the timer runs out is
 * the text parsed again, handed to the sample report and drawn into the label at the largest whole
 * resolution that fits. A text that does not parse shows its reason instead. The file helper reads
 * the file, runs the dialog and writes back only when the text differs from what was loaded.
 */
#include "records/widgets/ReportTemplateEditor.h"

#include "services/Services.h"

#include <cmath>
#include <stdexcept>

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFontDatabase>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

namespace
{
// Milliseconds of quiet after the last keystroke or resize before the sample is drawn again.
constexpr int RefreshDelay = 300;
constexpr double MillimetresPerInch = 25.4;
} // namespace

TReportTemplateEditor::TReportTemplateEditor(const QString& templateText, TReport sample,
                                             QWidget* parent)
    : QDialog(parent, Qt::Window)
    , Editor(new QPlainTextEdit(this))
    , SamplePage(new QLabel(this))
    , m_sample(std::move(sample))
    , m_original(templateText)
{
    setWindowTitle(QStringLiteral("Report-Vorlage bearbeiten"));
    setModal(true);
    Editor->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    Editor->setLineWrapMode(QPlainTextEdit::NoWrap);
    Editor->setPlainText(templateText);
    Editor->setAccessibleName(QStringLiteral("Vorlage"));
    SamplePage->setAlignment(Qt::AlignCenter);
    SamplePage->setWordWrap(true);
    // The page follows the room it gets, not the other way round.
    SamplePage->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    SamplePage->setMinimumSize(320, 240);
    SamplePage->setAccessibleName(QStringLiteral("Beispielseite"));

    auto* splitter = new QSplitter(this);
    splitter->addWidget(Editor);
    splitter->addWidget(SamplePage);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setText(QStringLiteral("Schließen"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(splitter);
    layout->addWidget(buttons);
    resize(1000, 720);

    m_refresh.setSingleShot(true);
    m_refresh.setInterval(RefreshDelay);
    connect(&m_refresh, &QTimer::timeout, this, &TReportTemplateEditor::ShowSample);
    // Each change restarts the timer, so a burst of typing causes one redraw 300 ms after the last
    // key rather than one per key.
    connect(Editor, &QPlainTextEdit::textChanged, &m_refresh, qOverload<>(&QTimer::start));
    // Draws the first sample at once instead of waiting for the first edit.
    ShowSample();
}

QString TReportTemplateEditor::TemplateText() const
{
    return Editor->toPlainText();
}

void TReportTemplateEditor::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // The page's resolution depends on the label's size, so a resize redraws it after the same
    // delay.
    m_refresh.start();
}

void TReportTemplateEditor::ShowSample()
{
    QString error;
    const std::optional<TReportTemplate> layout =
        TReportTemplate::Parse(TemplateText().toUtf8(), &error);
    if (!layout)
    {
        // Clearing the pixmap leaves only the reason visible; the red style is removed again on
        // the next good parse.
        SamplePage->setPixmap(QPixmap());
        SamplePage->setStyleSheet(QStringLiteral("color: #b00000;"));
        SamplePage->setText(error);
        return;
    }
    m_sample.SetTemplate(*layout);
    // The whole page in the room there is.
    const QSizeF paper = layout->PageSize / MillimetresPerInch;
    // E.g. A4 is 8.27 by 11.69 inches; a 600 by 700 pixel label fits min(72.5, 59.9), so the page
    // is drawn at 59 dots per inch, never below 10 however small the label is.
    const double fit =
        std::min(SamplePage->width() / paper.width(), SamplePage->height() / paper.height());
    const int dotsPerInch = std::max(10, static_cast<int>(std::floor(fit)));
    SamplePage->setStyleSheet(QString());
    SamplePage->setPixmap(QPixmap::fromImage(m_sample.PageImage(0, dotsPerInch)));
}

void EditReportTemplateFile(const QString& path, TReport sample, QWidget* parent)
{
    if (!QFileInfo::exists(path))
        return;
    TReportTemplateEditor editor(ReadFileText(path), std::move(sample), parent);
    editor.exec();
    // Closing without a net change writes nothing, even after edits that were undone.
    if (!editor.Changed())
        return;
    QString error;
    if (!WriteFileBytes(path, editor.TemplateText().toUtf8(), &error))
        throw std::runtime_error(error.toStdString());
}
