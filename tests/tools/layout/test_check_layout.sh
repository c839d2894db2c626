#!/usr/bin/env bash
# Runs the layout check on a tiny tree: once clean, then once per planted file, which it must refuse with its reason.
# Usage: test_check_layout.sh path/to/check-layout.sh
set -euo pipefail
check=$1
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT

put() {
  mkdir -p "$tree/$(dirname "$1")"
  printf '%s\n' "$2" >"$tree/$1"
}

mkdir -p "$tree/tools"
cp "$check" "$tree/tools/check-layout.sh"
put engine/core/Node.h '#pragma once'
put engine/platform/jni/JniHelper.h $'#pragma once\n#include <jni.h>'
put engine/render/gles2/GlProgram.cpp '#include <GLES2/gl2.h>'
put engine/platform/Window.cpp '#include <SDL2/SDL.h>'
put game/app/Globals.cpp '#include "engine/core/Node.h"'
put platform/desktop/main.cpp $'#include "game/app/Globals.h"\n#include "engine/core/Node.h"'
put tests/support/EmbeddedJvm.h '#include <jni.h>'

failures=0
fail() {
  echo "FAIL: $1" >&2
  failures=$((failures + 1))
}

if ! out=$(bash "$tree/tools/check-layout.sh" 2>&1); then
  fail "the clean tree is refused: $out"
fi

# file | its include line | words of the reason the check must give
plants=(
  'engine/core/Bad.cpp|#include "game/app/Globals.h"|the engine includes game or platform code'
  'engine/core/Bad.h|#include "platform/desktop/Host.h"|the engine includes game or platform code'
  'game/app/Bad.cpp|#include "platform/desktop/Host.h"|the game includes platform code'
  'game/app/Bad.cpp|#include "../engine/core/Node.h"|climbs'
  'engine/core/Bad.cpp|#include "engine/render/../core/Node.h"|climbs'
  'tests/engine/BadTest.cpp|#include <../engine/core/Node.h>|climbs'
  'game/app/Bad.cpp|#include <jni.h>|jni.h> belongs in engine/platform/jni'
  'engine/render/Bad.cpp|  #  include "jni.h"|jni.h> belongs in engine/platform/jni'
  'platform/desktop/Bad.cpp|#include <jni.h>|jni.h> belongs in engine/platform/jni'
  'game/screens/Bad.cpp|#include <GLES2/gl2.h>|GL headers belong in engine/render/gles2'
  'game/screens/Bad.cpp|#include <SDL2/SDL.h>|SDL headers belong'
)

for plant in "${plants[@]}"; do
  IFS='|' read -r file line reason <<<"$plant"
  put "$file" "$line"
  if out=$(bash "$tree/tools/check-layout.sh" 2>&1); then
    fail "$file with '$line' passes"
  elif ! grep -qF "$file: " <<<"$out" || ! grep -qF "$reason" <<<"$out"; then
    fail "$file with '$line' is refused for another reason: $out"
  fi
  rm "$tree/$file"
done

if ((failures)); then
  exit 1
fi
echo "layout check: clean tree passes, ${#plants[@]} planted faults refused"
