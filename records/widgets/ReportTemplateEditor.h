#pragma once
// TReportTemplateEditor: the modal window of the report designer. The template's text on the
// left, and beside it the first page of a sample report laid out by the text as it is edited, or
// the reason why the text is no usable template. GUI thread only.
#include "records/widgets/Report.h"

#include <QDialog>
#include <QTimer>

class QLabel;
class QPlainTextEdit;

class TReportTemplateEditor : public QDialog
{
    Q_OBJECT

public:
    TReportTemplateEditor(const QString& templateText, TReport sample, QWidget* parent = nullptr);

    QString TemplateText() const;
    bool Changed() const { return TemplateText() != m_original; }

    QPlainTextEdit* Editor;
    // The sample page, or the reason in red.
    QLabel* SamplePage;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void ShowSample();

    TReport m_sample;
    QString m_original;
    // Lays the sample out again once typing pauses.
    QTimer m_refresh;
};

// Opens the editor on the template file with the sample and saves the file back atomically when
// it was changed. A missing file opens nothing. Throws std::runtime_error with the reason when
// the file cannot be read or written.
void EditReportTemplateFile(const QString& path, TReport sample, QWidget* parent);
