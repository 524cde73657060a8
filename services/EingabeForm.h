#pragma once
// TEingabeForm: the program's small input dialog, borderless and slightly transparent on a blue
// gradient. The program asks through it for one thing only, the password of the report
// designer (the mode "PASSWORT"): each character shows as "*", letters turn upper case, at most
// 20 characters. Enter confirms, Esc cancels; either mouse button drags it by its background.
// Callers use InputDialog. GUI thread only.
#include "widgets/WindowDrag.h"

#include <QDialog>
#include <QString>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class TShader;

class TEingabeForm : public QDialog
{
    Q_OBJECT

public:
    TEingabeForm();

    // What the dialog asks for; it takes effect when the dialog is shown.
    QString Mode;
    // The text entered, trimmed, once the dialog ended with "ok"; empty otherwise.
    QString Entry;

    QFrame* p_hs;
    TShader* Shader0;
    QLabel* lb_hs;
    QLineEdit* edt_name;
    QPushButton* btn_ok;
    QPushButton* btn_cancel;
    QLabel* lb_1;

public slots:
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormActivate();
    void btn_okClick();

    TWindowDrag m_drag;
};

// Shows the dialog modally in the mode, centred over the main window when it is shown, else on
// the screen; answers the entry, or an empty text when the dialog was cancelled.
QString InputDialog(const QString& mode, const QWidget* mainWindow = nullptr);
