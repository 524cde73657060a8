/*
 * Shows the files of one directory that match one name filter as a single-selection list, with
 * each item's height following the widget's font. Setting the directory or the filter rereads the
 * list at once. The item height is stored together with the font's pixel size at that moment and
 * is rescaled whenever the font changes.
 */
#include "records/widgets/FileListBox.h"

#include <cmath>

#include <QDir>
#include <QEvent>
#include <QFontInfo>

TFileListBox::TFileListBox(QWidget* parent)
    : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
}

void TFileListBox::SetDirectory(const QString& directory)
{
    m_directory = directory;
    ReadFiles();
}

void TFileListBox::SetMask(const QString& mask)
{
    m_mask = mask;
    ReadFiles();
}

void TFileListBox::SetItemHeight(int height)
{
    m_itemHeight = height;
    m_itemFontPixels = QFontInfo(font()).pixelSize();
    ApplyItemHeight();
}

int TFileListBox::ItemHeight() const
{
    // When no positive font size was recorded, the height is used unscaled.
    if (m_itemFontPixels <= 0)
        return m_itemHeight;
    // For example, a height of 20 set with a 12-pixel font gives 30 once the font is 18 pixels.
    return static_cast<int>(
        std::lround(m_itemHeight * QFontInfo(font()).pixelSize() / double(m_itemFontPixels)));
}

void TFileListBox::changeEvent(QEvent* event)
{
    QListWidget::changeEvent(event);
    // The base class runs first, so font() already reports the new font when the heights are
    // reapplied.
    if (event->type() == QEvent::FontChange)
        ApplyItemHeight();
}

void TFileListBox::ApplyItemHeight()
{
    const QSize size(0, ItemHeight());
    for (int row = 0; row < count(); ++row)
        item(row)->setSizeHint(size);
}

void TFileListBox::ReadFiles()
{
    // The list is cleared first, so an empty directory leaves it empty.
    clear();
    if (m_directory.isEmpty())
        return;
    // Without QDir::System, sockets, pipes and devices stay out: a pipe would block its reader.
    const QStringList names =
        QDir(m_directory).entryList({m_mask}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QString& name : names)
    {
        // The item is constructed with the list as parent, which adds it to the list; names arrive
        // sorted by name, ignoring case.
        auto* entry = new QListWidgetItem(name, this);
        entry->setSizeHint(QSize(0, ItemHeight()));
    }
}

QString TFileListBox::FileName() const
{
    const QListWidgetItem* selected = currentItem();
    // A current item that is not selected still counts as no choice.
    if (selected == nullptr || !selected->isSelected())
        return {};
    return QDir(m_directory).filePath(selected->text());
}
