# Sourced by ./play, ./test and .ci/run: installs the Debian packages the build needs,
# touching the network only when one of them is missing.
xingtu_ensure_deps() {
  local wanted=(cmake ninja-build g++ libgtest-dev libgmock-dev nlohmann-json3-dev libssl-dev libbenchmark-dev clang-format)
  local missing=()
  local p
  for p in "${wanted[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$p")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing missing packages: ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  "${sudo[@]}" apt-get update -q
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q "${missing[@]}"
}
