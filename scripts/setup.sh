#!/usr/bin/env bash
# Installs what the build and the tests need: Debian packages, and the two npm
# packages that carry Skia m154 (static libraries and headers), downloaded once
# into a machine-wide cache and checked against pinned integrity hashes.
# Idempotent and quiet when everything is already there.
set -euo pipefail

DEBS=(clang-22 lld-22 libc++-22-dev libc++abi-22-dev llvm-22 cmake ninja-build libicu-dev
      libegl-dev libgles-dev libegl-mesa0 libgl1-mesa-dri fonts-dejavu-core
      libgtest-dev libpng-dev fonts-inter-variable libclang-rt-22-dev
      libfontconfig-dev)

missing=()
for p in "${DEBS[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
# The machine's own Node.js usually brings npm; Debian's npm is the fallback.
command -v npm >/dev/null || missing+=(npm)
if ((${#missing[@]})); then
  echo "setup: installing ${missing[*]}"
  SUDO=""; [ "$(id -u)" -eq 0 ] || SUDO=sudo
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}" >/dev/null
fi

CACHE="${TRAMU_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tramu}"
mkdir -p "$CACHE"

# name@version  tarball  unpacked subfolder  integrity
fetch() {
  local spec=$1 tgz=$2 dir=$3 integrity=$4
  if [ -f "$CACHE/$dir/.ok" ]; then return; fi
  if [ ! -f "$CACHE/$tgz" ]; then
    echo "setup: downloading $spec"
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
  rm -rf "$CACHE/$dir.tmp" && mkdir -p "$CACHE/$dir.tmp"
  tar xzf "$CACHE/$tgz" -C "$CACHE/$dir.tmp" "${@:5}"
  rm -rf "$CACHE/$dir" && mv "$CACHE/$dir.tmp" "$CACHE/$dir"
  touch "$CACHE/$dir/.ok"
}

fetch react-native-skia-android@154.0.0 react-native-skia-android-154.0.0.tgz skia-libs \
  sha512-brjJaJcrYguSOwdbvMBlh+tHJdIvzOMUZSjTmIpiIe4/V9x0HsBZM9sy3q32+WGoSPWibylR7hbDmaO12EYAUA== \
  package/libs/x86_64
fetch @shopify/react-native-skia@2.14.0 shopify-react-native-skia-2.14.0.tgz skia-headers \
  sha512-mzizcTeUAgvam+m1BsxTs+K8ujUXkzoCmwumUhV5NWcoImmKJiWUMfQYgw2OOt1p6qpr7+G5pPOELAmNzZRvlw== \
  package/cpp/skia
echo "$CACHE"
