#!/usr/bin/env bash
# Re-records the routes of the named stages (all Stage*.json scenes by default) with the level
# bot, into tests/e2e/routes/: each stage is solved twice, by the sharp player (its route is the
# one kept, replayed by CI) and by the new player (a first-clear estimate). Prints a table and
# writes docs/stages.md, checked against the first-clear ranges of the content plan.
#   bash scripts/record-routes.sh [STAGE...]     e.g. Stage001 Stage002
# Environment: BOT_TIME_LIMIT (seconds per solve, default 120), BOT_JOBS (default 12).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
if [ ! -x build/release/stage_bot ] || [ ! -x build/release/burstrunner ]; then bash scripts/build.sh release; fi
bot=build/release/stage_bot
routes=tests/e2e/routes
limit=${BOT_TIME_LIMIT:-120}
jobs=${BOT_JOBS:-12}
mkdir -p "$routes" docs
stages=("$@")
if [ ${#stages[@]} -eq 0 ]; then
  for f in assets/scenes/Stage[0-9]*.json; do stages+=("$(basename "$f" .json)"); done
fi

# First-clear range (seconds) of stage N from the content plan's table.
content=${CONTENT_MD:-}
for c in ../shared/CONTENT.md ../../shared/CONTENT.md; do [ -n "$content" ] || { [ -f "$c" ] && content=$c; }; done
range_of() {
  [[ $1 =~ ^Stage[0-9]+$ ]] || return 0
  local n=$((10#${1#Stage}))
  [ -n "$content" ] || return 0
  awk -F'|' -v n="$n" '$2+0 == n && $5 ~ /[0-9]+-[0-9]+ s/ { gsub(/[ s]/, "", $5); print $5 }' "$content"
}

# A save state for a stage without one: the coins and upgrades of a player who cleared every
# stage before it at rank A, spent as the upgrade page would (see docs/stages.md).
default_save() {
  local n=$((10#${1#Stage}))
  local prev=$((n - 1))
  local coins=0 i
  for ((i = 1; i <= prev; i++)); do coins=$((coins + (150 + 40 * i) * 70 / 100)); done
  local lv=$((prev / 2)); [ $lv -gt 10 ] && lv=10
  local skill=$(( prev >= 3 ? 1 : 0 ))
  cat <<JSON
{
  "_comment": "A player reaching stage $n after clearing stages 1 to $prev at about rank A; written by record-routes.sh, edit freely.",
  "PlayerCoins": $((coins / 4)),
  "PlayerMaxHPLV": $lv,
  "PlayerATKLV": $lv,
  "PlayerHurtTimeLV": $((lv / 2)),
  "PlayerInvincibleTimeLV": $((lv / 2)),
  "PlayerSpeedLV": $((lv / 2)),
  "PlayerDoubleJumpSkillLV": $skill,
  "PlayerBackJumpSkillLV": 0,
  "PlayerSprintSkillLV": $(( prev >= 6 ? 1 : 0 )),
  "PlayerAutoShootSkillLV": $(( prev >= 9 ? 1 : 0 )),
  "PlayerEnergyBurstSkillLV": $(( prev >= 5 ? 1 : 0 )),
  "playerUnlockID": $n,
  "playerPlayedPageIndex": $(( (n - 1) / 3 )),
  "GameSetting_Language": 0,
  "GameSetting_ShowStoryDialog": 0
}
JSON
}

field() { sed -n "s/.* $1=\([^ ]*\).*/\1/p" <<<"$2" | head -1; }

rows=()
outside=()
total_start=$(date +%s.%N)
for s in "${stages[@]}"; do
  [ -f "assets/scenes/$s.json" ] || { echo "no scene $s" >&2; exit 2; }
  save="$routes/$s.save.json"
  if [ ! -f "$save" ]; then
    [[ $s =~ ^Stage[0-9]+$ ]] || { echo "$s has no save state $save; write one" >&2; exit 2; }
    default_save "$s" >"$save"
  fi
  echo "== $s: sharp player" >&2
  tmp=$(mktemp)
  if sharp=$("$bot" solve "$s" --save "$save" --profile sharp --route "$tmp" --time-limit "$limit" --jobs "$jobs" --verbose); then
    mv "$tmp" "$routes/$s.txt"
    sharp=$(grep '^result' <<<"$sharp" || true)
  else
    rm -f "$tmp"
    echo "   $s: the sharp player did not clear it in ${limit} s; its old route is left as it was" >&2
    sharp=$(grep '^result' <<<"$sharp" || true)
    if [ -f "$routes/$s.txt" ]; then
      # The table shows what the kept route does today.
      kept=$("$bot" replay "$routes/$s.txt" | grep '^result' || true)
      [ "$(field cleared "$kept")" = 1 ] && sharp="${kept/ solve=0.0/ solve=kept}"
    fi
  fi
  echo "   $sharp" >&2
  echo "== $s: new player" >&2
  newp=$("$bot" solve "$s" --save "$save" --profile new --route /tmp/stage_bot-new-$s.txt --time-limit "$limit" \
         --jobs "$jobs" --verbose || true)
  newp=$(grep '^result' <<<"$newp" || true)
  echo "   $newp" >&2
  range=$(range_of "$s")
  lo=${range%-*}; hi=${range#*-}
  t_new=$(field time "$newp")
  check="-"
  if [ -n "$range" ] && [ "$(field cleared "$newp")" = 1 ]; then
    if awk -v t="$t_new" -v lo="$lo" -v hi="$hi" 'BEGIN { exit !(t >= lo && t <= hi) }'; then check="inside"
    else check="outside"; outside+=("$s (new player ${t_new} s, plan ${range} s)"); fi
  elif [ -n "$range" ]; then check="not cleared"; outside+=("$s (the new player did not clear it)"); fi
  fight="-"
  [ "$(field boss "$sharp")" = 1 ] && fight="$(field fight "$sharp") / $(field fight "$newp")"
  rows+=("| $s | $(field cleared "$sharp") | $(field time "$sharp") | $(field deaths "$sharp") | $(field hp "$sharp") | $(field kills "$sharp") | $(field score "$sharp") | $(field rank "$sharp") | $(field cleared "$newp") | $t_new | $(field deaths "$newp") | $(field hp "$newp") | $(field kills "$newp") | $(field score "$newp") | $(field rank "$newp") | $fight | ${range:--} | $check | $(field solve "$sharp") + $(field solve "$newp") |")
done
total=$(awk -v a="$total_start" -v b="$(date +%s.%N)" 'BEGIN { printf "%.1f", b - a }')

header="| stage | sharp cleared | sharp time s | deaths | HP left | kills | score | rank | new cleared | new time s | deaths | HP left | kills | score | rank | boss fight s (sharp / new) | first clear plan s | check | solving s (sharp + new) |"
rule="|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|"
# A recording of some stages keeps the other stages' rows of the last recording.
allrows=("${rows[@]}")
if [ $# -gt 0 ] && [ -f docs/stages.md ]; then
  while IFS= read -r line; do
    st=$(awk -F'|' '{ gsub(/ /, "", $2); print $2 }' <<<"$line")
    keep=1
    for s in "${stages[@]}"; do [ "$s" = "$st" ] && keep=0; done
    [ $keep = 1 ] && allrows+=("$line")
  done < <(sed -n '/^<!-- record-routes.sh: begin -->/,/^<!-- record-routes.sh: end -->/p' docs/stages.md |
             grep -E '^\| [A-Za-z]+[0-9]+ \|' || true)
fi
table=$(printf '%s\n' "${allrows[@]}" | sort)
outside_all=$(awk -F'|' '$19 ~ /outside|not cleared/ { gsub(/ /, "", $2); print "- " $2 " (new player: " $11 " s, plan " $18 " s," $19 ")" }' <<<"$table")
{
  echo "<!-- record-routes.sh: begin -->"
  echo "## Measured by the level bot"
  echo
  echo "Written by \`bash scripts/record-routes.sh\` between the markers (edit the rest of the page freely). Each stage is solved"
  echo "headless from the save state beside its route in \`tests/e2e/routes/\` by two profiles of"
  echo "\`stage_bot\`: the sharp player (no reaction delay, frame-exact inputs; its clear time is the"
  echo "basis of \`ClearTimeS\`, its route is the one CI replays) and the new player (inputs held at"
  echo "least 0.25 s, jumps that must also work pressed 4 frames early or late, no look-ahead past"
  echo "1.5 s; its clear time, deaths and HP left estimate a first clear and the basis of"
  echo "\`ClearTimeA\`). The check compares the new player's time with the first-clear range of the"
  echo "content plan. A boss fight is timed from the first hit on the boss to the clear."
  echo
  echo "$header"
  echo "$rule"
  echo "$table"
  echo
  if [ -z "$outside_all" ]; then echo "Every stage measured is inside its first-clear range."
  else
    echo "Outside their first-clear range (or not cleared by the new player):"
    echo
    echo "$outside_all"
  fi
  echo
  echo "Solving time of this recording: ${total} s for ${#stages[@]} stage(s), both profiles."
  echo "<!-- record-routes.sh: end -->"
} >docs/stages.md.block
# The table replaces its own section of docs/stages.md; the rest of the page is left as it is.
if [ -f docs/stages.md ] && grep -q '^<!-- record-routes.sh: begin -->' docs/stages.md; then
  awk -v block=docs/stages.md.block '
    /^<!-- record-routes.sh: begin -->/ { while ((getline l < block) > 0) print l; skip = 1; next }
    /^<!-- record-routes.sh: end -->/ { skip = 0; next }
    !skip { print }' docs/stages.md >docs/stages.md.new
elif [ -f docs/stages.md ]; then
  { cat docs/stages.md; echo; cat docs/stages.md.block; } >docs/stages.md.new
else
  { echo "# Stages"; echo; cat docs/stages.md.block; } >docs/stages.md.new
fi
rm -f docs/stages.md.block
mv docs/stages.md.new docs/stages.md
echo
echo "$header"
echo "$rule"
printf '%s\n' "${rows[@]}"
echo
echo "total solving time: ${total} s; written docs/stages.md and the routes in $routes/"
[ ${#outside[@]} -eq 0 ] || { echo "outside their first-clear range:"; printf '  %s\n' "${outside[@]}"; }
