#pragma once
// TLoadPanel: the panel that lists the saved games below the load button and loads the chosen
// one. It opens on a click on the load button or when the pointer reaches it, and closes on
// "Abbruch", on Esc, or when the pointer reaches another control of the window. While a game
// loads it shows "Bitte warten..." in place of its controls, and the board replays the game
// without speech and glide. It uses the panel's controls, the load button, the board and the
// record file.
//
// GUI thread only.
#include <QObject>
#include <QPoint>

class QWidget;
class TZorvChessForm;

class TLoadPanel : public QObject
{
    Q_OBJECT

public:
    explicit TLoadPanel(TZorvChessForm& form);

    void btnLoadClick();
    void btnLoadOkClick();
    void FileListBoxDblClick();
    void btnLoadCancelClick();
    // Sets the list's hint to the file under the pointer, then runs the window's hover effects.
    void FileListBoxMouseMove(const QPoint& at);

    // The panel's share of the window's hover effects: the pointer onto the load button opens
    // the panel, onto any other participant outside the panel closes it.
    void FollowPointer(QWidget* sender);
    bool IsOpen() const;
    // Open and not busy loading: the window's keys L and Esc act on it.
    bool OffersFiles() const;

    // Reads the data folder's records into the list again, and enables the load button.
    void ReadFileList();
    // Enables the load button exactly while the list holds a record.
    void EnableLoadButton();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowLoading(bool loading);

    TZorvChessForm& m_form;
    // A game is loading: the panel neither opens, loads again nor closes until it is done.
    bool m_loading = false;
};
