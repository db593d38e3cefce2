#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer, address and undefined-behaviour sanitizers) and runs
# one target or all of them for SECONDS each (all run in parallel, BURST_FUZZ_PARALLEL at a time).
#   bash scripts/fuzz.sh [TARGET|all] [SECONDS]
# Targets: data_loader input_script config save_store utf8. The seed corpus is made from
# assets/ (and tests/e2e/ for input scripts); the dictionary is fuzz/json.dict. A crashing input
# is written to build/fuzz/crashes/TARGET/ and the script fails; once mended, copy it into
# fuzz/regressions/TARGET/ so CTest replays it in every build.
set -euo pipefail
cd "$(dirname "$0")/.."
target=${1:-all}
seconds=${2:-60}
all=(data_loader input_script config save_store utf8)
build=build/fuzz
if [ "$target" = all ]; then targets=("${all[@]}"); else targets=("$target"); fi
for t in "${targets[@]}"; do
  [[ " ${all[*]} " == *" $t "* ]] || { echo "fuzz: no target \"$t\" (targets: ${all[*]})" >&2; exit 2; }
done

if [ "${BURST_FUZZ_NO_BUILD:-0}" != "1" ]; then
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=None -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_CXX_FLAGS="-O1 -g" \
    -DBURST_FUZZ=ON -DBURST_BUILD_TESTS=OFF -DBURST_BUILD_BENCH=OFF >/dev/null
  cmake --build "$build" -j "${BURST_FUZZ_JOBS:-$(nproc)}" --target "${targets[@]/#/fuzz_}"
fi

# Seeds: each data file prefixed with the byte that picks its kind in the target.
seeds=$build/seeds
prefixed() {  # BYTE DEST FILES...
  local byte=$1 dest=$2
  shift 2
  mkdir -p "$dest"
  for f in "$@"; do
    [ -f "$f" ] || continue
    { printf "\\x$byte"; cat "$f"; } >"$dest/$byte-$(basename "$(dirname "$f")")-$(basename "$f")"
  done
}
make_seeds() {
  rm -rf "$seeds"
  prefixed 00 "$seeds/data_loader" assets/scenes/*.json
  prefixed 01 "$seeds/data_loader" assets/templates/*.json
  prefixed 02 "$seeds/data_loader" assets/anim/*.json
  prefixed 03 "$seeds/data_loader" assets/sounds/*.json
  prefixed 04 "$seeds/data_loader" assets/sprites/*.json
  prefixed 00 "$seeds/config" assets/config/input.json
  prefixed 01 "$seeds/config" assets/config/ads.json
  mkdir -p "$seeds/input_script" "$seeds/utf8" "$seeds/save_store"
  cp tests/e2e/*.txt "$seeds/input_script/"
  cp assets/scenes/*.json assets/templates/*.json "$seeds/utf8/"
  if command -v python3 >/dev/null 2>&1; then
    python3 - "$seeds" <<'PY'
import json, pathlib, sqlite3, sys
seeds = pathlib.Path(sys.argv[1])
# Tile maps: every TileMap component entry of the scenes, as the target wraps it.
n = 0
def walk(o):
    global n
    if isinstance(o, dict):
        if o.get("type") == "TileMap":
            n += 1
            (seeds / "data_loader" / f"05-tilemap-{n}.json").write_bytes(b"\x05" + json.dumps(o).encode())
        for v in o.values(): walk(v)
    elif isinstance(o, list):
        for v in o: walk(v)
for f in sorted(pathlib.Path("assets/scenes").glob("*.json")):
    walk(json.loads(f.read_text()))
# Save files as the game writes them: a fresh one and one with every kind of value.
for name, rows in (("empty.db", []), ("full.db", [("PlayerCoins", 500), ("playerStageTimeRecord_1", 31.5),
                                                  ("playerStageRankRecord_1", "S"), ("GameSetting_Language", 1)])):
    p = seeds / "save_store" / name
    db = sqlite3.connect(p)
    db.execute("CREATE TABLE kv(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID")
    db.executemany("INSERT INTO kv VALUES(?, ?)", rows)
    db.commit()
    db.close()
PY
  fi
}
make_seeds

status=0
run_one() {
  local t=$1
  local corpus=$build/corpus/$t crashes=$build/crashes/$t log=$build/logs/$t.log
  mkdir -p "$corpus" "$crashes" "$build/logs" "fuzz/regressions/$t"
  local extra=()
  case $t in
    data_loader) extra=(-max_len=600000) ;;
    save_store) extra=(-max_len=65536) ;;
    *) extra=(-max_len=16384) ;;
  esac
  if "$build/fuzz/fuzz_$t" -max_total_time="$seconds" -dict=fuzz/json.dict -timeout=20 -rss_limit_mb=2560 \
      -artifact_prefix="$crashes/" -print_final_stats=1 "${extra[@]}" \
      "$corpus" "$seeds/$t" "fuzz/regressions/$t" >"$log" 2>&1; then
    echo "fuzz: $t: $(grep -c '' "$log") log lines, $(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo ?) runs, no crash"
  else
    echo "fuzz: $t: CRASH, see $log and $crashes/" >&2
    tail -40 "$log" >&2
    return 1
  fi
}

pids=()
parallel=${BURST_FUZZ_PARALLEL:-${#targets[@]}}
for t in "${targets[@]}"; do
  # Runs last equally long, so waiting for the oldest frees a place as soon as any would.
  if [ "${#pids[@]}" -ge "$parallel" ]; then
    wait "${pids[0]}" || status=1
    pids=("${pids[@]:1}")
  fi
  run_one "$t" &
  pids+=($!)
done
for p in "${pids[@]}"; do wait "$p" || status=1; done
exit $status
