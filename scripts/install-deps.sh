#!/usr/bin/env bash
# Installs, with apt-get, the Debian packages the build and the tests need and
# the machine lacks. Does nothing when everything is there. With the argument
# "build", only what building the library and its programs needs.
set -euo pipefail
# "locales" brings the sources of the comma-decimal locale the tests make.
packages=(g++ cmake ninja-build libpugixml-dev)
if [ "${1:-}" != "build" ]; then
  packages+=(clang libclang-rt-14-dev libgtest-dev libgmock-dev libbenchmark-dev tzdata locales)
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
if [ "$(id -u)" -ne 0 ]; then
  echo "missing packages: ${missing[*]} (run as root to install them)" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}"
