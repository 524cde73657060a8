#pragma once
// TSettingsStore: the window's place, both track bars, both radio groups and the three switches,
// kept between runs in the program's settings file. Read once while the window is created, before
// the values reach the board; written at every close. A damaged or strange file never stops the
// window from opening: what cannot be read counts as not stored.
//
// GUI thread only.
#include <optional>

#include <QList>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>

class TZorvChessForm;

class TSettingsStore : public QObject
{
    Q_OBJECT

public:
    explicit TSettingsStore(TZorvChessForm& form);

    void LoadSettings();
    void SaveSettings();

    // Where the window opens when settings are stored: the stored place on a single screen if the
    // window lies wholly inside its available area there; otherwise, with a place not stored in
    // full or with several screens, centred on the first (the primary) screen.
    static QPoint StoredStartPosition(std::optional<int> left, std::optional<int> top,
                                      const QList<QRect>& availableScreens, QSize windowSize);

private:
    TZorvChessForm& m_form;
};
