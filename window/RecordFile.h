#pragma once
// TRecordFile: the game of the day on disk. Saving writes the game's listing and both clocks,
// scrambled, to one file per day in the user's data folder; loading checks a record whole before
// it replaces the game on the board and replays it move by move, so a damaged file changes
// nothing. It uses the board, the clock labels, the save button and the load panel's list.
//
// GUI thread only.
#include <QDate>
#include <QObject>
#include <QString>

class TZorvChessForm;

class TRecordFile : public QObject
{
    Q_OBJECT

public:
    explicit TRecordFile(TZorvChessForm& form);

    // The record file of that day: base name, "_", the date as ddMMyyyy and ".HSC".
    static QString RecordPath(const QDate& day);

    void btnSaveClick();
    void ListSave();
    // Loads the record at the path; true when the game on the board was replaced.
    bool ListLoad(const QString& path);

private:
    TZorvChessForm& m_form;
};
