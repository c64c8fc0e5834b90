#!/bin/sh
# make install and make uninstall: "install BUILD PREFIX" installs the build
# into PREFIX under DESTDIR (when set) and notes which folders below PREFIX
# it creates; "uninstall BUILD" removes exactly the files of the last
# install and then those of its folders that are empty, deepest first, so a
# folder that existed before or holds anything else stays.
set -eu
destdir=${DESTDIR:-}
build=${2:?usage: $0 install BUILD PREFIX | uninstall BUILD}
manifest="$build/install_manifest.txt"
folders="$build/install_folders.txt"

# The folders between PREFIX and each file of the manifest that do not exist
# under DESTDIR, one a line, without DESTDIR.
missing_folders() { # prefix
  while read -r file || [ -n "$file" ]; do
    folder=$(dirname "$file")
    while [ "$folder" != "$1" ] && [ "${folder#"$1"/}" != "$folder" ]; do
      [ -d "$destdir$folder" ] || echo "$folder"
      folder=$(dirname "$folder")
    done
  done <"$manifest"
}

case "$1" in
  install)
    prefix=${3:?usage: $0 install BUILD PREFIX}
    # The files an install would write, from an install into a scratch
    # folder; the real one below rewrites the manifest.
    staging=$(mktemp -d)
    trap 'rm -rf "$staging"' EXIT
    DESTDIR="$staging" cmake --install "$build" --prefix "$prefix" >/dev/null
    # A second install before an uninstall keeps the folders the first made.
    { [ -f "$folders" ] && cat "$folders"; missing_folders "$prefix"; } |
      sort -u >"$folders.new"
    mv "$folders.new" "$folders"
    DESTDIR="$destdir" cmake --install "$build" --prefix "$prefix"
    ;;
  uninstall)
    [ -f "$manifest" ] || {
      echo "antcalc: nothing installed from $build"
      exit 1
    }
    while read -r file || [ -n "$file" ]; do
      rm -f "$destdir$file"
      echo "removed $destdir$file"
    done <"$manifest"
    if [ -f "$folders" ]; then
      # Deepest first; rmdir leaves a folder that is not empty.
      awk -F/ '{ print NF "\t" $0 }' "$folders" | sort -rn | cut -f2- |
        while read -r folder; do
          rmdir "$destdir$folder" 2>/dev/null && echo "removed $destdir$folder/"
          true
        done
      rm -f "$folders"
    fi
    rm -f "$manifest"
    ;;
  *)
    echo "usage: $0 install BUILD PREFIX | uninstall BUILD" >&2
    exit 2
    ;;
esac
