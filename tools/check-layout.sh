#!/usr/bin/env bash
# Fails when a dependency arrow points the wrong way (platform -> game -> engine), when SDL, GL or JNI headers turn up
# outside the code that is allowed to use them, when an include climbs with `..` instead of naming its top folder, or
# when code draws randomness or the time of day around the engine's seeded random source and calendar (so that a
# seeded run replays exactly).
set -euo pipefail
cd "$(dirname "$0")/.."

problems=0
report() {
  echo "layout: $1" >&2
  problems=$((problems + 1))
}

sources() {
  find engine game platform tests bench -name '*.h' -o -name '*.cpp' 2>/dev/null | sort
}

# Every include names its top folder ("engine/core/Node.h"); a path with a `..` step is refused.
check_no_parent_steps() {
  local file=$1 includes=$2
  grep -qE '#\s*include\s*[<"]([^>"]*/)?\.\.(/|[>"])' <<<"$includes" &&
    report "$file: an include climbs with '..'; name the top folder instead"
  return 0
}

# JNI lives in the engine's JNI folder; tests may start a Java VM of their own to drive it.
# The files listed second still declare their own native entry points and leave the list when those move there.
check_jni_header() {
  local file=$1 includes=$2
  grep -qE '#\s*include\s*[<"]jni\.h[>"]' <<<"$includes" || return 0
  case "$file" in
    engine/platform/jni/* | tests/*) ;;
    game/app/AdNetworkBridge.cpp | game/app/BridgeClass.cpp | platform/android/NativeEntry.cpp) ;;
    *) report "$file: <jni.h> belongs in engine/platform/jni" ;;
  esac
}

# Inside the game the arrows point screens -> activities (care, puzzles, arcade, bubble) -> app: an activity includes
# app and the engine, never the screens or another activity, and app includes nothing of the game above it.
check_game_folder_arrows() {
  local file=$1 includes=$2 folder target
  folder=$(cut -d/ -f2 <<<"$file")
  while IFS= read -r target; do
    case "$folder:$target" in
      "$folder:$folder" | screens:* | care:app | puzzles:app | arcade:app | bubble:app) ;;
      *) report "$file: game/$folder includes game/$target (screens -> care, puzzles, arcade, bubble -> app)" ;;
    esac
  done < <(grep -oE '#\s*include\s*"game/[A-Za-z0-9_]+/' <<<"$includes" | sed -E 's#.*"game/##; s#/$##' | sort -u)
}

while IFS= read -r file; do
  includes=$(grep -hE '^\s*#\s*include' "$file" || true)
  check_no_parent_steps "$file" "$includes"
  check_jni_header "$file" "$includes"

  case "$file" in
    engine/*)
      grep -qE '#\s*include\s*"(game|platform)/' <<<"$includes" && report "$file: the engine includes game or platform code"
      ;;
    game/*)
      grep -qE '#\s*include\s*"platform/' <<<"$includes" && report "$file: the game includes platform code"
      check_game_folder_arrows "$file" "$includes"
      ;;
  esac

  if grep -qE '#\s*include\s*[<"](GLES[0-9]*|EGL|GL|KHR)/' <<<"$includes"; then
    case "$file" in
      engine/render/gles2/* | game/*/PixelCollision.cpp) ;;
      *) report "$file: GL headers belong in engine/render/gles2" ;;
    esac
  fi

  if grep -qE '#\s*include\s*[<"]SDL2?/' <<<"$includes"; then
    case "$file" in
      engine/platform/* | engine/render/gles2/* | engine/audio/sdl_mixer/*) ;;
      # The image and font loaders of the renderer read files through SDL_image and SDL_ttf.
      engine/render/*.cpp) ;;
      *) report "$file: SDL headers belong in the platform layer and the SDL backends" ;;
    esac
  fi

  case "$file" in
    engine/platform/* | engine/core/Random.cpp | tests/* | bench/*) ;;
    *)
      # Comments may name the C library's calls; code may not.
      if sed -e 's://.*$::' "$file" | grep -qE 'std::random_device|\bs?rand\(|\btime\(|system_clock'; then
        report "$file: randomness and the time of day come from engine/core/Random.h and eng::Calendar"
      fi
      ;;
  esac
done < <(sources)

if ((problems)); then
  echo "layout: $problems problem(s)" >&2
  exit 1
fi
echo "layout: dependency arrows, include paths, SDL/GL/JNI headers and sources of randomness and time in place"
