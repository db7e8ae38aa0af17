#pragma once

#include "core/TextFile.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

// The input as the program reads its files: 8-bit text, byte for byte.
inline QString fuzzText(const std::uint8_t* data, std::size_t size) {
    return fromEightBit(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
}

// A broken round trip is a finding: say what broke and with which texts, and
// abort so that libFuzzer keeps the input.
inline void fuzzCheck(bool ok, const char* what, const QString& got = {},
                      const QString& expected = {}) {
    if (ok)
        return;
    std::fprintf(stderr, "round trip broken: %s\n  got:      \"%s\"\n  expected: \"%s\"\n", what,
                 got.toUtf8().constData(), expected.toUtf8().constData());
    std::abort();
}
