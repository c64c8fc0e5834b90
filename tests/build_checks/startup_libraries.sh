# The program starts with the curses and C libraries only: zlib and cairo,
# and everything cairo brings, are loaded when a picture or a template is
# made (the sanitizers add their own runtimes). A new library linked in
# unawares slows every start.
binary=$1
allowed='^(libncursesw|libtinfo|libm|libc|ld-linux[-a-z0-9_]*|ld64|libasan|libubsan)\.so'
needed=$(readelf -d "$binary" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
[[ -n "$needed" ]] || { echo "no NEEDED entries read from $binary"; exit 1; }
status=0
while read -r library; do
  if ! [[ "$library" =~ $allowed ]]; then
    echo "loaded at start-up: $library"
    status=1
  fi
done <<<"$needed"
exit $status
