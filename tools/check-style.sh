#!/usr/bin/env bash
# Holds the C++ style: clang-format (.clang-format, checked, never applied) and clang-tidy (.clang-tidy) over
# engine/, game/, platform/, tests/ and bench/. Prints every finding and fails when there is one.
#   tools/check-style.sh              the whole tree
#   tools/check-style.sh BASE         only the files changed since BASE (a branch or commit), committed or not
#   --build DIR                       the build folder whose compile_commands.json clang-tidy reads (default: build);
#                                     it is configured when it has none
#   --format-only / --tidy-only       run one of the two tools
# JOBS sets how many clang-tidy processes run at once (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."

build=build
base=""
run_format=1
run_tidy=1
while (($#)); do
  case "$1" in
    --build)
      build=${2:?--build needs a folder}
      shift 2
      ;;
    --format-only)
      run_tidy=0
      shift
      ;;
    --tidy-only)
      run_format=0
      shift
      ;;
    -*)
      echo "check-style: unknown option $1" >&2
      exit 2
      ;;
    *)
      base=$1
      shift
      ;;
  esac
done

folders=(engine game platform tests bench)
list_sources() {
  if [ -n "$base" ]; then
    local fork
    fork=$(git merge-base "$base" HEAD)
    # Against the working tree, so uncommitted edits count too; deleted files drop out.
    git diff --name-only --diff-filter=d "$fork" -- "${folders[@]}"
    git ls-files --others --exclude-standard -- "${folders[@]}"
  else
    git ls-files -- "${folders[@]}"
  fi | grep -E '\.(h|cpp)$' | sort -u || true
}

mapfile -t files < <(list_sources)
if ((${#files[@]} == 0)); then
  echo "style: no C++ files to check"
  exit 0
fi

found=0

need() {
  command -v "$1" >/dev/null || {
    echo "check-style: $1 is missing; tools/install-deps.sh installs it" >&2
    exit 2
  }
}

if ((run_format)); then
  need clang-format
  # --dry-run reports each place it would change as a warning and still exits 0; any other exit is a real failure.
  format_out=$(printf '%s\0' "${files[@]}" | xargs -0 -n 50 clang-format --dry-run 2>&1) || {
    echo "$format_out" >&2
    echo "check-style: clang-format failed" >&2
    exit 2
  }
  format_count=$(grep -c ': warning: code should be clang-formatted' <<<"$format_out" || true)
  if ((format_count)); then
    echo "$format_out"
    echo "style: clang-format would change $format_count place(s); clang-format -i applies it" >&2
    found=1
  fi
fi

if ((run_tidy)); then
  need clang-tidy
  if [ ! -f "$build/compile_commands.json" ]; then
    launcher=()
    command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_EXPORT_COMPILE_COMMANDS=ON \
      "${launcher[@]}" >/dev/null
  fi

  # clang-tidy reads translation units: the changed sources, and for a changed header the source beside it. Findings
  # in headers come with the sources that include them, once each.
  mapfile -t units < <(
    /usr/bin/python3 - "$build/compile_commands.json" "${files[@]}" <<'EOF'
import json, os, sys
known = {os.path.realpath(entry["file"]) for entry in json.load(open(sys.argv[1]))}
for name in sys.argv[2:]:
    for candidate in (name, os.path.splitext(name)[0] + ".cpp"):
        path = os.path.realpath(candidate)
        if path in known:
            print(path)
            break
EOF
  )
  if ((${#units[@]})); then
    # Each unit writes its own file, so that the reports of parallel runs do not interleave. A unit that does not
    # compile prints its errors and exits 1; a crash of clang-tidy itself is made a finding.
    reports=$(mktemp -d)
    trap 'rm -rf "$reports"' EXIT
    printf '%s\0' "${units[@]}" | sort -zu | xargs -0 -n 1 -P "${JOBS:-$(nproc)}" sh -c '
      out="$1/$(printf "%s" "$2" | md5sum | cut -c1-16)"
      clang-tidy -p "$0" --quiet "$2" >"$out" 2>/dev/null
      rc=$?
      [ "$rc" -le 1 ] || echo "$2:1:1: error: clang-tidy stopped with exit status $rc" >>"$out"
      exit 0' "$build" "$reports"
    tidy_out=$(cat "$reports"/* 2>/dev/null || true)
    # Keep each diagnostic (its line and the source lines under it) once, however many units reported it.
    diagnostic='^[^ ].*:[0-9]+:[0-9]+: (warning|error):'
    tidy_findings=$(awk -v d="$diagnostic" '$0 ~ d { keep = !seen[$0]++ } keep { print }' <<<"$tidy_out")
    tidy_count=$(grep -cE "$diagnostic" <<<"$tidy_findings" || true)
    if ((tidy_count)); then
      echo "$tidy_findings"
      echo "style: clang-tidy found $tidy_count problem(s)" >&2
      found=1
    fi
  fi
fi

if ((found)); then
  exit 1
fi
tools=()
((run_format)) && tools+=(clang-format)
((run_tidy)) && tools+=(clang-tidy)
echo "style: ${#files[@]} file(s) clean under ${tools[*]}"
