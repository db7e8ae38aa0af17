#!/usr/bin/env bash
# Sets up a Debian 12 machine, builds Lumetta and then runs it or its tests.
#   ./build.sh run    build (Release) and start Lumetta
#   ./build.sh test   build (Release) and run every test through ctest
set -euo pipefail
cd "$(dirname "$0")"

mode=${1:-run}
case "$mode" in run | test) ;; *) echo "usage: $0 run|test" >&2; exit 2 ;; esac

# qt6-base-dev brings Qt Test and the OpenGL headers that Qt Gui's CMake
# package asks for; libgl1-mesa-dev names them for older package layouts.
# fonts-liberation2 gives the windows a face of the classic dialog metrics.
packages=(cmake g++ make pkg-config qt6-base-dev qt6-multimedia-dev libgl1-mesa-dev
    libgtest-dev libgmock-dev libbenchmark-dev fonts-liberation2)
missing=()
for p in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
    [ "$status" = "install ok installed" ] || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
fi

cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
cmake --build build --parallel "$(nproc)"

if [ "$mode" = run ]; then
    exec build/bin/lumetta
fi
cd build
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)"
