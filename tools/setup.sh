# Sourced by ./play and ./test: gets a Debian machine ready and builds a preset.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

install_missing_packages() {
  if ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian: please install the counterparts of what packages.txt lists." >&2
    return
  fi
  local wanted missing as_root=()
  wanted=$(grep -Ev '^(#|$)' "$root/packages.txt" | sort -u)
  missing=$(comm -23 <(echo "$wanted") <(
    dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort -u))
  [ -n "$missing" ] || return 0

  echo "Installing:" $missing
  [ "$(id -u)" = 0 ] || as_root=(sudo)
  "${as_root[@]}" apt-get update
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $missing
}

# build <preset> [<target>...]
build() (
  cd "$root"
  [ -f "build/$1/build.ninja" ] || cmake --preset "$1"
  cmake --build --preset "$1" --target "${@:2}"
)
