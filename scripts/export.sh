#!/usr/bin/env bash
# The export command: installs what is missing (as root, with apt-get),
# builds vswmm-export in its own build folder and writes the SWMM 5 input
# file of a solution folder, by default the example's:
#   scripts/export.sh [SOLUTION_FOLDER] [vswmm-export options]
# The options go to vswmm-export as they stand (see scripts/export.sh --help).
# It prints where the input file is and the rows of each section.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/install-deps.sh" build
build=${EXPORT_BUILD_DIR:-$root/build-export}
mkdir -p "$build"
log="$build/export-build.log"
if ! { cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVSWMM_TESTS=OFF -DVSWMM_BENCHMARKS=OFF &&
       cmake --build "$build" --target vswmm-export; } >"$log" 2>&1; then
  cat "$log" >&2
  echo "export.sh: building vswmm-export failed (see above)" >&2
  exit 1
fi
args=("$@")
if [ ${#args[@]} -eq 0 ] || { [[ "${args[0]}" == -* ]] && [[ "${args[0]}" != -h && "${args[0]}" != --help ]]; }; then
  args=("$root/examples/示例项目/VOSWMM/示例方案" "${args[@]}")
fi
exec "$build/Source/Tools/vswmm-export" "${args[@]}"
