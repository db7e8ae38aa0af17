#pragma once

#include <QString>

// The player of checked wave files lives in a module of its own, loaded from
// the program's directory on the first sound: Qt Multimedia and the many
// libraries it brings cost every start-up dearly and serve only the two
// moments that play a sound.
//
// The module's entry plays an absolute path to a file IsPlayableWave accepts
// and returns whether the sound started; synchronous play returns when it
// has ended.
using PlayWaveFunction = bool (*)(const QString& absolutePath, bool sync);
inline constexpr char PlayWaveEntry[] = "lumettaPlayWave";
