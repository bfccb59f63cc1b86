# Sourced by the other scripts: installs what is missing, and builds.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

packages=(
  # building and testing
  g++ cmake ninja-build ccache mold pkg-config libgtest-dev libbenchmark-dev
  # libraries
  libfmt-dev libssl-dev libx11-dev libsdl2-dev libsdl2-image-dev libvorbis-dev libfreetype-dev
  libgles-dev libegl-dev libgl1-mesa-dri libegl-mesa0 xdg-utils
  # the online side: the HTTP client, the loopback server and its store, the socket test, and the
  # server's load figure
  libcurl4-openssl-dev libcpp-httplib-dev libsqlite3-dev strace wrk
  # content
  python3 python3-pil fonts-vlgothic abcmidi fluidsynth fluidr3mono-gm-soundfont vorbis-tools
)

is_installed() {
  [[ $(dpkg-query --show --showformat='${db:Status-Status}' "$1" 2>/dev/null) == installed ]]
}

# Installs those of the packages above, and of the arguments, that this machine lacks.
install_missing_packages() {
  if ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian: make sure of the packages that scripts/setup.sh lists." >&2
    return
  fi
  local missing=() as_root=() package
  for package in "${packages[@]}" "$@"; do
    is_installed "$package" || missing+=("$package")
  done
  ((${#missing[@]} > 0)) || return 0
  ((EUID == 0)) || as_root=(sudo)
  echo "Installing ${missing[*]}" >&2
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET]
build() {
  local folder=$root/build/$1
  [[ -f $folder/build.ninja ]] || cmake -S "$root" --preset "$1"
  cmake --build "$folder" --target "${2:-all}"
}
