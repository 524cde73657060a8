#pragma once

#include "audio/ClipSpeaker.h"
#include "audio/PulseOutput.h"

#include <string>

// Speaks the program's word clips through the desktop's sound server, one at a time and to the
// end. GUI thread only: playing blocks.
class TClipPlayer : public TClipSpeaker
{
public:
    // Plays the named clip (any letter case) and returns when it has finished. An unknown or
    // empty name or no usable sound output: nothing happens, no message.
    void SpeakClip(const std::string& name) override;

private:
    TPulseOutput m_output;
};
