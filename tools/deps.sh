# Sourced by ./play, ./test and .ci/run: installs the Debian packages the build needs,
# touching the network only when one of them is missing.
xingtu_install_missing() {
  local missing=()
  local p
  for p in "$@"; do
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

xingtu_ensure_deps() {
  xingtu_install_missing cmake ninja-build g++ pkg-config libgtest-dev libgmock-dev nlohmann-json3-dev \
    libssl-dev libbenchmark-dev clang-format libcpp-httplib-dev
}

# The tests also play the web page in a real browser, headless.
xingtu_ensure_test_deps() {
  xingtu_ensure_deps
  xingtu_install_missing chromium chromium-driver fonts-wqy-microhei
}
