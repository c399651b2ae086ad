#!/usr/bin/env bash
# Tandorel: install what is missing, build, then start the game or run the tests.
#   ./tandorel.sh run [game options...]   build the release and start the game
#   ./tandorel.sh test                    build and run every test (the CI command; with CI=true
#                                         the ci preset's tests and then the asan preset's)
#   ./tandorel.sh fuzz [SECONDS]          fuzz the stored-record reader with clang's libFuzzer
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
# Only the fuzz command needs these; nothing else is built with clang.
fuzz_packages=(clang libclang-rt-14-dev)

install_missing() {
  local missing=()
  for p in "${packages[@]}" "$@"; do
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
    # CI also runs every test under the address and undefined-behaviour sanitizers, where a
    # signed overflow or a memory fault fails the run.
    if [ "${CI:-}" = "true" ] && [ -z "${TANDOREL_PRESET:-}" ]; then
      build asan
      ctest --preset asan
    fi
    ;;
  fuzz)
    install_missing "${fuzz_packages[@]}"
    build fuzz
    # New inputs the fuzzer finds go to a scratch folder; the corpus in the tree stays as it is.
    work=$(mktemp -d)
    echo "Fuzzing the stored-record reader for ${1:-60} s; findings go to $work"
    build/fuzz/Tests/Fuzz/fuzz_stored_records -max_total_time="${1:-60}" -artifact_prefix="$work/" "$work" Tests/Fuzz/corpus
    ;;
  *)
    echo "usage: $0 run [game options...] | test | fuzz [seconds]" >&2
    exit 2
    ;;
esac
