#include "window/SettingsStore.h"

#include "services/ProgramSettings.h"
#include "services/Services.h"
#include "widgets/RadioGroup.h"
#include "widgets/TrackBar.h"
#include "window/ZorvChessForm.h"

#include <algorithm>
#include <array>
#include <limits>

#include <QGuiApplication>
#include <QScreen>

namespace
{
// The names of the stored values, spelled as they always were ("SerchDepth" without the a).
constexpr const char* LeftName = "Left";
constexpr const char* TopName = "Top";
constexpr const char* AnimationDelayName = "AnimationDelay";
constexpr const char* SerchDepthName = "SerchDepth";
constexpr const char* ColorOnTopName = "ColorOnTop";
constexpr const char* PlaysName = "Plays";
constexpr const char* SpeakEngineName = "SpeakEngine";
constexpr const char* AnimationName = "Animation";
constexpr const char* AutoUpdateName = "AutoUpdate";
constexpr std::array<const char*, 9> StoredNames{
    LeftName,  TopName,         AnimationDelayName, SerchDepthName, ColorOnTopName,
    PlaysName, SpeakEngineName, AnimationName,      AutoUpdateName};

// The stored text, or nothing. The program writes numbers and switches as plain text; a typed
// entry (@Variant, @ByteArray) or a list is something else and counts as not stored.
std::optional<QString> StoredText(const QSettings& settings, const char* name)
{
    const QVariant value = settings.value(name);
    if (value.typeId() != QMetaType::QString)
        return std::nullopt;
    return value.toString();
}

// A stored whole number within the range, or nothing: a hand-edited or foreign file can set
// neither a level nor an entry that does not exist.
std::optional<qint64> StoredNumber(const QSettings& settings, const char* name, qint64 lowest,
                                   qint64 highest)
{
    bool isNumber = false;
    const qint64 number = StoredText(settings, name).value_or(QString()).toLongLong(&isNumber, 10);
    if (!isNumber || number < lowest || number > highest)
        return std::nullopt;
    return number;
}

std::optional<int> StoredPosition(const QSettings& settings, const char* name)
{
    const auto number = StoredNumber(settings, name, std::numeric_limits<int>::min(),
                                     std::numeric_limits<int>::max());
    return number ? std::optional<int>(static_cast<int>(*number)) : std::nullopt;
}

int StoredSliderPosition(const QSettings& settings, const char* name, const TTrackBar& slider,
                         int missing)
{
    return static_cast<int>(
        StoredNumber(settings, name, slider.minimum(), slider.maximum()).value_or(missing));
}

int StoredItem(const QSettings& settings, const char* name, const TRadioGroup& group, int missing)
{
    return static_cast<int>(
        StoredNumber(settings, name, 0, group.Items().size() - 1).value_or(missing));
}

// Any whole number (not zero is on), or the words Qt itself writes for a switch.
std::optional<bool> StoredSwitch(const QSettings& settings, const char* name)
{
    const QString text = StoredText(settings, name).value_or(QString());
    if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    if (text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        return false;
    const auto number = StoredNumber(settings, name, std::numeric_limits<qint64>::min(),
                                     std::numeric_limits<qint64>::max());
    return number ? std::optional<bool>(*number != 0) : std::nullopt;
}

// The available areas of all screens, the primary screen's first.
QList<QRect> AvailableScreens()
{
    const QScreen* primary = QGuiApplication::primaryScreen();
    QList<QRect> screens{primary->availableGeometry()};
    for (const QScreen* screen : QGuiApplication::screens())
    {
        if (screen != primary)
            screens.append(screen->availableGeometry());
    }
    return screens;
}
} // namespace

TSettingsStore::TSettingsStore(TZorvChessForm& form)
    : m_form(form)
{
}

QPoint TSettingsStore::StoredStartPosition(std::optional<int> left, std::optional<int> top,
                                           const QList<QRect>& availableScreens, QSize windowSize)
{
    const QRect primary = availableScreens.value(0);
    const QRect stored(QPoint(left.value_or(0), top.value_or(0)), windowSize);
    if (left && top && availableScreens.size() == 1 && primary.contains(stored))
        return stored.topLeft();
    QRect centred(QPoint(), windowSize);
    centred.moveCenter(primary.center());
    return centred.topLeft();
}

void TSettingsStore::LoadSettings()
{
    const auto settings = OpenProgramSettings();
    // Only the user's own file counts, not an organisation-wide or system-wide one.
    settings->setFallbacksEnabled(false);
    // Nothing stored yet: the designed place and the window's first values stay.
    if (std::none_of(StoredNames.begin(), StoredNames.end(),
                     [&settings](const char* name) { return settings->contains(name); }))
        return;

    // Where Qt cannot place windows (Wayland) the compositor decides and this move is moot.
    m_form.move(StoredStartPosition(StoredPosition(*settings, LeftName),
                                    StoredPosition(*settings, TopName), AvailableScreens(),
                                    m_form.size()));
    m_form.tbAnimationDelay->setValue(
        StoredSliderPosition(*settings, AnimationDelayName, *m_form.tbAnimationDelay, 1));
    m_form.tbDepth->setValue(StoredSliderPosition(*settings, SerchDepthName, *m_form.tbDepth, 3));
    m_form.rgWhiteOnTop->SetItemIndex(
        StoredItem(*settings, ColorOnTopName, *m_form.rgWhiteOnTop, 0));
    m_form.rgComputer->SetItemIndex(StoredItem(*settings, PlaysName, *m_form.rgComputer, 1));
    m_form.SpeechOn = StoredSwitch(*settings, SpeakEngineName).value_or(m_form.SpeechOn);
    m_form.AnimationOn = StoredSwitch(*settings, AnimationName).value_or(m_form.AnimationOn);
    m_form.AutoUpdateOn = StoredSwitch(*settings, AutoUpdateName).value_or(m_form.AutoUpdateOn);
}

void TSettingsStore::SaveSettings()
{
    const auto settings = OpenProgramSettings();
    settings->setValue(LeftName, m_form.pos().x());
    settings->setValue(TopName, m_form.pos().y());
    settings->setValue(AnimationDelayName, m_form.tbAnimationDelay->value());
    settings->setValue(SerchDepthName, m_form.tbDepth->value());
    settings->setValue(ColorOnTopName, m_form.rgWhiteOnTop->ItemIndex());
    settings->setValue(PlaysName, m_form.rgComputer->ItemIndex());
    settings->setValue(SpeakEngineName, static_cast<int>(m_form.SpeechOn));
    settings->setValue(AnimationName, static_cast<int>(m_form.AnimationOn));
    settings->setValue(AutoUpdateName, static_cast<int>(m_form.AutoUpdateOn));
    // Qt replaces the whole file, keeping every other entry; a failed write leaves the old file.
    // status() keeps the first error, so a file that could not be parsed still reads FormatError
    // after a good save: only an access error means the values are lost.
    settings->sync();
    if (settings->status() == QSettings::AccessError)
        ShowNotice(QStringLiteral("Sie verfügen nicht über ausreichende Berechtigungen um "
                                  "Benutzerdaten zu speichern.\r\nVerständigen Sie den "
                                  "Systemadministrator!"));
}
