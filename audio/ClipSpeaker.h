#pragma once

#include <string>

// Whatever speaks the program's word clips. The board asks it for the clips of a move while
// speech is on; the game window hands the board the real player, tests a recorder.
class TClipSpeaker
{
public:
    virtual ~TClipSpeaker() = default;

    // Plays the named clip and returns when it has finished; an unknown name plays nothing.
    virtual void SpeakClip(const std::string& name) = 0;
};
