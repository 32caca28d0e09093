#!/usr/bin/env bash
# Adapts the Android-built Skia archives to glibc and Debian's libc++:
#  - libc++'s inline namespace std::__ndk1 becomes std::__1 (same ABI version 1 layouts);
#  - the few bionic-only references, and the calls that hand over bionic's records, are renamed
#    to our shims in platform/bionic_shim.cpp.
# Usage: adapt-skia.sh <archive folder> <output folder>
set -euo pipefail
src=$1 out=$2
NM=${NM:-llvm-nm-22}
OBJCOPY=${OBJCOPY:-llvm-objcopy-22}
tmp="$out.tmp"
rm -rf "$tmp" && mkdir -p "$tmp"

# Every symbol that mentions the NDK's inline namespace, defined or referenced.
$NM --format=just-symbols "$src"/*.a | grep '6__ndk1' | sort -u |
  awk '{ n = $0; gsub(/6__ndk1/, "3__1", n); print $0, n }' > "$tmp/syms.map"

# bionic-only names, the stdio calls that may receive bionic's &__sF[n], and the semaphore calls,
# whose sem_t Skia sizes as bionic's.
cat >> "$tmp/syms.map" <<'MAP'
__errno tramu_bionic_errno
__sF tramu_bionic_sF
fprintf tramu_bionic_fprintf
vfprintf tramu_bionic_vfprintf
fputs tramu_bionic_fputs
fputc tramu_bionic_fputc
fwrite tramu_bionic_fwrite
fflush tramu_bionic_fflush
sysconf tramu_bionic_sysconf
__system_property_get tramu_bionic_system_property_get
__android_log_vprint tramu_bionic_android_log_vprint
dlopen tramu_bionic_dlopen
sem_init tramu_bionic_sem_init
sem_destroy tramu_bionic_sem_destroy
sem_wait tramu_bionic_sem_wait
sem_post tramu_bionic_sem_post
MAP

for a in "$src"/*.a; do
  $OBJCOPY --redefine-syms="$tmp/syms.map" "$a" "$tmp/$(basename "$a")"
done

# Any other semaphore call would hand glibc a semaphore of bionic's size. nm runs on its own: in a
# pipeline, or in the condition of an `if`, its failure would read as "no such call".
if ! undefined=$($NM --undefined-only --format=just-symbols "$tmp"/*.a); then
  echo "adapt-skia.sh: $NM could not list the adapted archives' references" >&2
  exit 1
fi
unshimmed=$(grep '^sem_' <<<"$undefined" | sort -u || true)
if [ -n "$unshimmed" ]; then
  echo "adapt-skia.sh: no shim for" $unshimmed >&2
  exit 1
fi
rm -rf "$out" && mv "$tmp" "$out"
