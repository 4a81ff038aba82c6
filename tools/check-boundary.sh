#!/usr/bin/env bash
# The engine layer and the SDK stand-ins are the seam a second host or a real engine
# would replace, so they may include only each other and system headers. The build
# already gives them no include path into the game; this also catches relative paths.
set -euo pipefail
cd "$(dirname "$0")/.."
bad=$(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' engine sdk 2>/dev/null |
      grep -vE '#[[:space:]]*include[[:space:]]*"(engine|sdk)/[^".]*[^"]*"' || true)
if [ -n "$bad" ]; then
  echo "engine/ and sdk/ may include only engine/ and sdk/ headers:" >&2
  echo "$bad" >&2
  exit 1
fi
bad=$(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"]*\.\.' engine sdk 2>/dev/null || true)
if [ -n "$bad" ]; then
  echo "engine/ and sdk/ include through a relative path:" >&2
  echo "$bad" >&2
  exit 1
fi
echo "engine boundary holds"
