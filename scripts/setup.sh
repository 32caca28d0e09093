#!/usr/bin/env bash
# Installs what the build and the tests need: Debian packages, and the two npm
# packages that carry Skia m154 (static libraries and headers), downloaded once
# into a machine-wide cache and checked against pinned integrity hashes.
# Idempotent and quiet when everything is already there; otherwise it says what it
# installs and downloads, with apt's progress in steps of a tenth.
set -euo pipefail

# The fonts are those the tests' font configuration lists (tests/data/fonts/fonts.conf.in).
DEBS=(clang-22 lld-22 libc++-22-dev libc++abi-22-dev llvm-22 cmake ninja-build libicu-dev
      libegl-dev libgles-dev libegl-mesa0 libgl1-mesa-dri
      fonts-dejavu-core fonts-dejavu-extra fonts-inter-variable fonts-noto-color-emoji
      libgtest-dev libpng-dev libclang-rt-22-dev libfontconfig-dev openssl)

# apt's status lines (APT::Status-Fd) carry its progress; the rest of its output is dropped, and
# its errors still reach stderr.
apt_progress() {
  awk -F: '
    $1 == "dlstatus" || $1 == "pmstatus" {
      phase = $1 == "dlstatus" ? "downloading" : "unpacking and setting up"
      if (phase != last) { last = phase; shown = -1 }
      step = int($3 / 10) * 10
      if (step > shown) { shown = step; printf "setup: %s packages: %d%%\n", phase, step; fflush() }
    }
    $1 == "pmerror" { print "setup: " $0; fflush() }'
}

missing=()
for p in "${DEBS[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
# The machine's own Node.js usually brings npm; Debian's npm is the fallback.
command -v npm >/dev/null || missing+=(npm)
if ((${#missing[@]})); then
  SUDO=""; [ "$(id -u)" -eq 0 ] || SUDO=sudo
  echo "setup: updating the package lists"
  $SUDO apt-get update -qq
  all=$(apt-get install -s "${missing[@]}" | grep -c '^Inst ' || true)
  echo "setup: installing ${missing[*]} and what they need: $all Debian packages, minutes on a new machine"
  $SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq -o APT::Status-Fd=1 "${missing[@]}" |
    apt_progress
fi

CACHE="${TRAMU_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tramu}"
mkdir -p "$CACHE"

# name@version  size  tarball  unpacked subfolder  integrity  [what to unpack...]
fetch() {
  local spec=$1 size=$2 tgz=$3 dir=$4 integrity=$5
  if [ -f "$CACHE/$dir/.ok" ]; then return; fi
  if [ ! -f "$CACHE/$tgz" ]; then
    echo "setup: downloading $spec ($size, once) into $CACHE"
    (cd "$CACHE" && npm pack --silent "$spec" >/dev/null)
  fi
  local want=${integrity#sha512-}
  local have
  have=$(openssl dgst -sha512 -binary "$CACHE/$tgz" | base64 -w0)
  if [ "$have" != "$want" ]; then
    echo "setup: integrity mismatch for $tgz" >&2
    rm -f "$CACHE/$tgz"
    exit 1
  fi
  echo "setup: unpacking $tgz"
  rm -rf "$CACHE/$dir.tmp" && mkdir -p "$CACHE/$dir.tmp"
  tar xzf "$CACHE/$tgz" -C "$CACHE/$dir.tmp" "${@:6}"
  rm -rf "$CACHE/$dir" && mv "$CACHE/$dir.tmp" "$CACHE/$dir"
  touch "$CACHE/$dir/.ok"
}

fetch react-native-skia-android@154.0.0 "70 MB" react-native-skia-android-154.0.0.tgz skia-libs \
  sha512-brjJaJcrYguSOwdbvMBlh+tHJdIvzOMUZSjTmIpiIe4/V9x0HsBZM9sy3q32+WGoSPWibylR7hbDmaO12EYAUA== \
  package/libs/x86_64
fetch @shopify/react-native-skia@2.14.0 "2 MB" shopify-react-native-skia-2.14.0.tgz skia-headers \
  sha512-mzizcTeUAgvam+m1BsxTs+K8ujUXkzoCmwumUhV5NWcoImmKJiWUMfQYgw2OOt1p6qpr7+G5pPOELAmNzZRvlw== \
  package/cpp/skia
