#!/usr/bin/env bash
# The browser build: installs what it needs from Debian, builds the third-party libraries once
# per machine (scripts/web_deps.sh), then the game, into build/web/ (page, script, wasm, packed
# assets, icons, manifest, offline worker).
#   bash scripts/web.sh            build
#   bash scripts/web.sh serve [P]  serve build/web on http://127.0.0.1:P/ (8080 by default)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
out=$root/build/web
obj=$root/build/web-obj

if [ "${1:-}" = "serve" ]; then
  port=${2:-8080}
  [ -f "$out/index.html" ] || { echo "web: nothing built yet; run bash scripts/web.sh first" >&2; exit 1; }
  echo "web: serving $out on http://127.0.0.1:$port/ (Ctrl-C stops)"
  exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$out"
fi

packages=(emscripten ninja-build cmake dpkg-dev tcl fonttools python3 fonts-dejavu-core fonts-wqy-microhei)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "web: installing ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq || true
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

prefix=$(bash scripts/web_deps.sh | tail -n 1)

# The fonts, cut down to the characters the game's texts use (the Chinese face alone is 5 MB).
mkdir -p "$obj/fonts"
chars=$obj/font-characters.txt
python3 - "$root/assets" >"$chars.new" <<'PY'
import pathlib, sys
seen = set(chr(c) for c in range(0x20, 0x7f))
seen.update("…–—“”‘’·•×÷©°%‰€¥「」『』、。，！？：；（）《》〈〉～")
for path in pathlib.Path(sys.argv[1]).rglob("*.json"):
    seen.update(path.read_text(encoding="utf-8"))
print("".join(sorted(c for c in seen if c.isprintable())))
PY
if ! cmp -s "$chars.new" "$chars" || [ ! -f "$obj/fonts/wqy-microhei.ttc" ]; then
  mv "$chars.new" "$chars"
  echo "web: cutting the fonts down to $(wc -m <"$chars") characters"
  subset() { pyftsubset "$1" --text-file="$chars" --output-file="$2" --layout-features='*' --no-hinting "${@:3}" 2>&1 | grep -v 'FFTM NOT subset' || true; }
  subset /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf "$obj/fonts/DejaVuSans.ttf"
  subset /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf "$obj/fonts/DejaVuSans-Bold.ttf"
  # A single face cut from the collection, under the collection's name the game looks for.
  subset /usr/share/fonts/truetype/wqy/wqy-microhei.ttc "$obj/fonts/wqy-microhei.ttc" --font-number=0
else
  rm -f "$chars.new"
fi

echo "web: building the game"
export NODE_PATH=/usr/share/nodejs  # emscripten's optimiser needs acorn from here
emcmake cmake -S "$root" -B "$obj" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_PREFIX_PATH="$prefix" \
  -DCMAKE_FIND_ROOT_PATH="$prefix" >"$obj/configure.log" 2>&1 || { tail -n 40 "$obj/configure.log"; exit 1; }
cmake --build "$obj" --target burstrunner -j "$(nproc)"

# The icons, drawn by the desktop program from the game's own art.
native=$root/build/release/burstrunner
if [ ! -x "$native" ]; then bash scripts/build.sh release >/dev/null; fi
mkdir -p "$out"
for size in 384 512; do
  if [ ! -f "$obj/icon-$size.png" ] || [ "$root/assets/scenes/AppIcon.json" -nt "$obj/icon-$size.png" ]; then
    SDL_AUDIODRIVER=dummy "$native" --headless --scene AppIcon --frames 2 --size "${size}x${size}" \
      --screenshot "$obj/icon-$size.png" --save-dir "$obj/icon-save" >/dev/null
  fi
done

cp "$obj"/burstrunner.js "$obj"/burstrunner.wasm "$obj"/burstrunner.data "$obj"/icon-*.png "$out"/
cp web/index.html web/page.js web/manifest.webmanifest "$out"/
build_id=$(cat "$out"/burstrunner.js "$out"/burstrunner.wasm "$out"/burstrunner.data web/*.js web/index.html | sha256sum | cut -c1-16)
sed "s/@BUILD_ID@/$build_id/" web/sw.js >"$out/sw.js"

sizes=$(cd "$out" && for f in burstrunner.wasm burstrunner.js burstrunner.data; do
  printf '%s %s KB (%s KB gzipped); ' "$f" $(( $(stat -c %s "$f") / 1024 )) $(( $(gzip -9c "$f" | wc -c) / 1024 ))
done)
echo "web: built $out: $sizes"
echo "web: open it with: bash scripts/web.sh serve   (then http://127.0.0.1:8080/)"
