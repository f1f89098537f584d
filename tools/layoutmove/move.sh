#!/usr/bin/env bash
# The layout move on a checkout (default: the current folder).
#   move.sh --check [CHECKOUT]   verifies every entry and rewrite rule; changes nothing
#   move.sh [CHECKOUT]           git mv every entry, rewrites the paths naming them, stages all
set -euo pipefail
kit="$(cd "$(dirname "$0")" && pwd)"
mode=run
if [ "${1:-}" = "--check" ]; then
  mode=check
  shift
fi
PYTHONDONTWRITEBYTECODE=1 exec python3 "$kit/kit.py" "$mode" "${1:-.}"
