# Shared by the scripts beside this file: installing what a preset needs, and building it.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# Installs those of the named Debian packages that are missing.
need_packages() {
  if ! command -v apt-get >/dev/null; then
    [[ -n ${PACKAGES_INSTALLED:-} ]] && return
    echo "Install the equivalents of these Debian packages, then set PACKAGES_INSTALLED=1: $*" >&2
    exit 1
  fi

  local package missing=() as_root=()
  for package in "$@"; do
    [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] ||
      missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  echo "Installing ${missing[*]}" >&2
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update -qq >&2
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# configure PRESET
configure() {
  local packages=(cmake ninja-build googletest)
  case $1 in
    release) packages+=(g++ libbenchmark-dev) ;;
    sanitize) packages+=(g++) ;;
    windows) packages+=(g++-mingw-w64-x86-64-posix wine wine64) ;;
    *)
      echo "Unknown preset '$1': use release, sanitize or windows." >&2
      exit 2
      ;;
  esac
  need_packages "${packages[@]}"
  cmake --preset "$1" --log-level=WARNING >/dev/null
}

# build PRESET [TARGET]
build() {
  configure "$1"
  cmake --build --preset "$1" --target "${2:-all}" >&2
}
