/*
 * Plays a named clip if one is found; otherwise does nothing.
 */
#include "audio/ClipPlayer.h"

void TClipPlayer::SpeakClip(const std::string& name)
{
    if (const auto clip = FindSoundClip(name))
        m_output.Play(*clip);
}
