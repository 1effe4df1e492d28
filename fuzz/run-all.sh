#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, AddressSanitizer,
# UndefinedBehaviorSanitizer) and runs each for a bounded time.
#   fuzz/run-all.sh [seconds per target, default 60]
# Build folder: $GRIDELLE_FUZZ_BUILD, default build-fuzz/ in the repository.
# Inputs found along the way go to <build>/corpus/<target>/ (the seed corpora
# in fuzz/corpus/ are only read); crashes to <build>/artifacts/<target>/.
set -euo pipefail
seconds="${1:-60}"
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${GRIDELLE_FUZZ_BUILD:-$root/build-fuzz}"
# The targets change into a working directory of their own: absolute paths only.
mkdir -p "$build" && build="$(cd "$build" && pwd)"
jobs="${GRIDELLE_FUZZ_JOBS:-$(nproc)}"
[ "$jobs" -gt 8 ] && jobs=8
workers="${GRIDELLE_FUZZ_WORKERS:-1}"
shift || true
wanted=("$@")

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DGRIDELLE_FUZZ=ON -DGRIDELLE_TESTS=OFF -DGRIDELLE_BENCH=OFF >/dev/null
cmake --build "$build" --target fuzz_all --parallel "$jobs"

# The targets write files on every run; a memory file system keeps the
# rewrites' flushes to disk from setting the pace.
if [ -z "${TMPDIR:-}" ] && [ -d /dev/shm ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi
export ASAN_OPTIONS="${ASAN_OPTIONS:-abort_on_error=1:detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"

targets=()
for exe in "$build"/fuzz/fuzz_*; do
  [ -x "$exe" ] && [ -f "$exe" ] || continue
  name="$(basename "$exe" | sed 's/^fuzz_//')"
  if [ ${#wanted[@]} -gt 0 ] && [[ ! " ${wanted[*]} " == *" $name "* ]]; then continue; fi
  targets+=("$name")
done
[ ${#targets[@]} -gt 0 ] || { echo "no fuzz targets were built" >&2; exit 1; }

# The targets run side by side, at most $jobs at a time.
run_one() {
  local name="$1"
  local corpus="$build/corpus/$name" artifacts="$build/artifacts/$name/"
  mkdir -p "$corpus" "$artifacts"
  local seeds=()
  [ -d "$root/fuzz/corpus/$name" ] && seeds=("$root/fuzz/corpus/$name")
  local length=8192
  if [ "$name" = importers ]; then
    # The XML reader must meet nesting deep enough to break a reader that
    # recurses: a 70,000-level title, made here rather than kept in the tree.
    length=1100000
    local deep="$build/seeds/importers"
    mkdir -p "$deep"
    { printf '<puzzleset><puzzle><title>'
      printf '<b>%.0s' $(seq 70000); printf 'x'; printf '</b>%.0s' $(seq 70000)
      printf '</title><clues type="columns"><line><count>1</count></line></clues>'
      printf '<clues type="rows"><line><count>1</count></line></clues></puzzle></puzzleset>\n'
    } >"$deep/deep-title.xml"
    seeds+=("$deep")
  fi
  local options=(-max_total_time="$seconds" -max_len="$length" -timeout=10 -rss_limit_mb=4096
    -print_final_stats=1 -dict="$root/fuzz/gridelle.dict" -artifact_prefix="$artifacts")
  if [ "$workers" -le 1 ]; then
    "$build/fuzz/fuzz_$name" "${options[@]}" "$corpus" "${seeds[@]}" >"$build/fuzz-$name.log" 2>&1
    return
  fi
  # Several processes on one corpus; each writes fuzz-<n>.log where it starts.
  local logs="$build/logs/$name"
  rm -rf "$logs" && mkdir -p "$logs"
  local status=0
  (cd "$logs" && "$build/fuzz/fuzz_$name" -jobs="$workers" -workers="$workers" "${options[@]}" \
     "$corpus" "${seeds[@]}" >/dev/null 2>&1) || status=$?
  cat "$logs"/fuzz-*.log >"$build/fuzz-$name.log" 2>/dev/null
  return $status
}
pids=()
names=()
for name in "${targets[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do sleep 1; done
  run_one "$name" &
  pids+=($!)
  names+=("$name")
done

failed=0
printf '%-10s %12s %8s %8s  %s\n' target executions exec/s corpus result
for i in "${!pids[@]}"; do
  name="${names[$i]}"
  log="$build/fuzz-$name.log"
  if wait "${pids[$i]}" && ! grep -q "^==[0-9]*== ERROR\|invariant broken" "$log"; then result=ok
  else result="FAILED (see $log)"; failed=1; fi
  runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | awk '{s += $1} END {if (NR) print s}')"
  speed="$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | awk '{s += $1} END {if (NR) print s}')"
  units="$(find "$build/corpus/$name" -type f | wc -l)"
  printf '%-10s %12s %8s %8s  %s\n' "$name" "${runs:-?}" "${speed:-?}" "$units" "$result"
done
exit "$failed"
