# Installs the Debian packages named as arguments that are missing.
# Sourced by the build and test scripts.
install_missing() {
  local missing=()
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
      missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq "${missing[@]}"
}

BUILD_PACKAGES=(g++ cmake make pkg-config libncurses-dev)
# acl, attr and libcap2-bin set what a store must keep on the program's file;
# util-linux runs it under a file-size limit (prlimit) and without /proc (unshare).
TEST_PACKAGES=(libgtest-dev libvterm-dev acl attr libcap2-bin util-linux)
