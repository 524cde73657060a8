/*
 * Plays a named clip through the sound output, but only while SpeekEngine is set.
 */
#include "board/ClipPlayer.h"

void TClipPlayer::SpeakClip(const std::string& name)
{
    if (!SpeekEngine)
        return;
    if (const auto clip = FindSoundClip(name))
        m_output.Play(*clip);
}
