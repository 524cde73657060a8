#pragma once
// TFileListBox: a list of the regular files of one folder whose names match a mask (in any
// case), by name in alphabetical order. It shows the names and gives the selected file's full
// path. It reads the folder only when told, so its entries stay as read until then.
// GUI thread only.
#include <QListWidget>
#include <QString>

class TFileListBox : public QListWidget
{
    Q_OBJECT

public:
    explicit TFileListBox(QWidget* parent = nullptr);

    QString Directory() const { return m_directory; }
    void SetDirectory(const QString& directory);
    QString Mask() const { return m_mask; }
    void SetMask(const QString& mask);
    // The rows' height for the font the list has now; a larger font later makes them higher in
    // proportion, as when the window is scaled to the screen.
    void SetItemHeight(int height);
    int ItemHeight() const;

    // Reads the folder's matching files again.
    void ReadFiles();
    // The full path of the selected file; empty when none is selected.
    QString FileName() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    void ApplyItemHeight();

    QString m_directory;
    QString m_mask = QStringLiteral("*.*");
    int m_itemHeight = 13;
    int m_itemFontPixels = 0;
};
