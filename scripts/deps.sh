# Installs the Debian packages that are missing (through sudo when not root).
# Sourced by scripts/play and scripts/test.

# True when an installed package provides the name (a nodejs build that
# brings its own npm, for example).
provided_by_installed() {
  dpkg-query -W -f='${Status}|${Provides}\n' 2>/dev/null | grep "^install ok installed|" |
    tr ',' '\n' | sed 's/^.*|//; s/ *(.*//; s/^ *//' | grep -x "$1" >/dev/null
}

ensure_packages() {
  local missing=()
  local pkg
  for pkg in "$@"; do
    # grep reads all of its input: an early exit would break the pipe under pipefail.
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep "install ok installed" >/dev/null &&
       ! provided_by_installed "$pkg"; then
      missing+=("$pkg")
    fi
  done
  if [ ${#missing[@]} -eq 0 ]; then
    return 0
  fi
  echo "Installing missing packages: ${missing[*]}"
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    sudo="sudo"
  fi
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

BUILD_PACKAGES=(g++ cmake ninja-build pkg-config nlohmann-json3-dev libcpp-httplib-dev)
TEST_PACKAGES=(googletest libgtest-dev libbenchmark-dev clang libclang-rt-14-dev nodejs npm chromium fonts-wqy-microhei)
