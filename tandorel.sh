#!/usr/bin/env bash
# Tandorel: install what is missing, build, then start the game or run the tests.
#   ./tandorel.sh run [game options...]   build the release and start the game
#   ./tandorel.sh test                    build and run every test (the CI command)
# Set TANDOREL_PRESET to pick another CMake preset (debug, release, asan, ci).
set -euo pipefail
cd "$(dirname "$0")"

packages=(
  g++ cmake ninja-build pkg-config
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libfontconfig-dev libharfbuzz-dev
  libicu-dev libsqlite3-dev nlohmann-json3-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-noto-core fonts-noto-cjk
)

install_missing() {
  local missing=()
  for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$p")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
  else
    echo "Tandorel needs these Debian packages. Run this once, then try again:" >&2
    echo "  sudo apt-get install -y ${missing[*]}" >&2
    exit 1
  fi
}

build() {
  local preset=$1
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset"
}

command=${1:-run}
shift || true
case "$command" in
  run)
    install_missing
    preset=${TANDOREL_PRESET:-release}
    build "$preset"
    exec "build/$preset/tandorel" "$@"
    ;;
  test)
    install_missing
    if [ "${CI:-}" = "true" ]; then preset=${TANDOREL_PRESET:-ci}; else preset=${TANDOREL_PRESET:-debug}; fi
    build "$preset"
    ctest --preset "$preset"
    ;;
  *)
    echo "usage: $0 run [game options...] | test" >&2
    exit 2
    ;;
esac
