#pragma once

#include <QString>

// Plays a WAV file. Asynchronous play returns at once; synchronous play
// returns when the sound has ended (pending events other than user input run
// meanwhile). A missing or unplayable file plays nothing, no default sound
// either, and returns false; so does a machine without an audio device, which
// is no error. Nothing is ever shown to the user. Returns whether the sound
// started.
enum class SoundMode { Async, Sync };
bool PlaySoundFile(const QString& path, SoundMode mode);

// True for a RIFF wave file with PCM or floating-point samples (8, 16, 24 or
// 32 bits) and some sample data: the files PlaySoundFile plays.
bool IsPlayableWave(const QString& path);
