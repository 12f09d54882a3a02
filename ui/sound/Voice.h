// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One sound as the audio module plays it. The module (virsella-audio, Qt
// Multimedia behind it) is loaded only when sound is first switched on, so a
// game that stays silent never loads the audio system's libraries at all.

#include <QString>
#include <functional>
#include <memory>

namespace virsella::ui {

class Voice {
public:
    virtual ~Voice() = default;
    // The file could not be played.
    virtual bool failed() const = 0;
    virtual bool playing() const = 0;
    virtual void start() = 0;
};

// The module's one entry, looked up by kMakeVoiceSymbol: a voice for a wave
// file; `stopped` is called on the window's thread each time it stops playing.
using MakeVoice = Voice* (*)(const QString& path, std::function<void()> stopped);
inline constexpr const char* kMakeVoiceSymbol = "virsella_make_voice";
inline constexpr const char* kAudioModuleName = "virsella-audio";

#ifdef Q_OS_WIN
// On Windows a voice is Windows' own wave output, inside the program.
Voice* makeWaveOutVoice(const QString& path, std::function<void()> stopped);
#endif

}  // namespace virsella::ui
