#pragma once

#include "board/PulseOutput.h"

#include <string>

// Speaks the program's word clips, one at a time and to the end, while speech is switched on.
// The board owns one and hands it the clips the game asks for. GUI thread only: playing blocks.
class TClipPlayer
{
public:
    bool SpeekEngine = false;

    // Plays the named clip (any letter case) and returns when it has finished. An unknown or
    // empty name, speech switched off or no usable sound output: nothing happens, no message.
    void SpeakClip(const std::string& name);

private:
    TPulseOutput m_output;
};
