#pragma once

#include <QString>

// Plays a WAV file. Asynchronous play returns at once; synchronous play
// returns when the sound has ended. A missing or unplayable file plays nothing
// (and no default sound); a machine without an audio device is not an error.
// Returns whether the sound started.
enum class SoundMode { Async, Sync };
bool PlaySoundFile(const QString& path, SoundMode mode);
