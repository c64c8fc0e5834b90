# No include loop between units anywhere in the program's sources. A unit is
# NAME.h with NAME.cpp (a .cpp alone is a unit too); a header without a .cpp
# counts with the units that include it, so a loop through such a header is
# a loop between the units on either side. The program's sources are the
# folders the top CMakeLists.txt builds as layers (antcalc_layer), never the
# tests or a build tree. Each loop is printed with its chain of files, one
# include a line; the status is 1 if there is any.
# Usage: sh include_loops.sh SOURCE_ROOT
root=${1:?usage: sh include_loops.sh SOURCE_ROOT}

folders=$(sed -n 's/^[ \t]*antcalc_layer([ \t]*\([A-Za-z0-9_]*\).*/\1/p' "$root/CMakeLists.txt" |
  tr '\n' ' ' | sed 's/ $//')
[ -n "$folders" ] || { echo "no antcalc_layer folders in $root/CMakeLists.txt"; exit 2; }
for folder in $folders; do
  [ -d "$root/$folder" ] || { echo "the layer $folder has no folder in $root"; exit 2; }
done

# shellcheck disable=SC2086  # the folders are words
(cd "$root" && find $folders -type f \( -name '*.h' -o -name '*.cpp' \) | LC_ALL=C sort) |
  ROOT=$root FOLDERS=$folders LC_ALL=C awk '
function base(file) { sub(/\.(h|cpp)$/, "", file); return file }
function folder_of(file) { return sub(/\/[^\/]*$/, "", file) ? file : "" }
# The file a quoted include names: from the source root, as the layers
# include, or else beside the including file.
function resolve(name, from,   beside) {
  if (name in present) return name
  beside = folder_of(from)
  beside = (beside == "" ? "" : beside "/") name
  while (sub(/[^\/]*\/\.\.\//, "", beside)) {}
  gsub(/\/\.\//, "/", beside)
  return (beside in present) ? beside : ""
}
{ files[++count] = $0; present[$0] = 1 }
END {
  root = ENVIRON["ROOT"]
  for (i = 1; i <= count; i++) if (files[i] ~ /\.cpp$/) has_cpp[base(files[i])] = 1
  for (i = 1; i <= count; i++) {
    f = files[i]
    unit[f] = (f ~ /\.cpp$/ || (base(f) in has_cpp)) ? base(f) : ""
    if (unit[f] != "" && !(unit[f] in unit_seen)) {
      unit_seen[unit[f]] = 1
      units[++unit_count] = unit[f]
    }
    includes[f] = 0
    while ((getline line < (root "/" f)) > 0) {
      if (line !~ /^[ \t]*#[ \t]*include[ \t]*"/) continue
      sub(/^[^"]*"/, "", line)
      sub(/".*/, "", line)
      target = resolve(line, f)
      if (target != "") included[f, ++includes[f]] = target
    }
    close(root "/" f)
  }
  # From each file of a unit, through headers without a .cpp, to the files
  # of other units: the unit edges, each with its shortest chain of files.
  for (i = 1; i <= count; i++) {
    start = files[i]
    from = unit[start]
    if (from == "") continue
    split("", via); split("", queue)
    head = 1; tail = 1; queue[1] = start; via[start] = ""
    while (head <= tail) {
      f = queue[head++]
      for (k = 1; k <= includes[f]; k++) {
        t = included[f, k]
        if (unit[t] == "") {
          if (!(t in via)) { via[t] = f; queue[++tail] = t }
          continue
        }
        if (unit[t] == from) continue
        chain = t
        for (g = f; g != ""; g = via[g]) chain = g " includes " chain
        key = from SUBSEP unit[t]
        if (!(key in edge)) {
          edge[key] = chain
          successors[from] = successors[from] " " unit[t]
        } else if (split(chain, a, " ") < split(edge[key], b, " ")) {
          edge[key] = chain
        }
      }
    }
  }
  found = 0
  # Each unit edge that a way back closes into a loop, that way the shortest.
  for (u = 1; u <= unit_count; u++) {
    from = units[u]
    s = split(successors[from], next_units, " ")
    for (j = 1; j <= s; j++) {
      split("", back); split("", queue)
      head = 1; tail = 1; queue[1] = next_units[j]; back[next_units[j]] = ""
      while (head <= tail && !(from in back)) {
        v = queue[head++]
        r = split(successors[v], after, " ")
        for (k = 1; k <= r; k++)
          if (!(after[k] in back)) { back[after[k]] = v; queue[++tail] = after[k] }
      }
      if (!(from in back)) continue
      # The units of the loop: this one, then the way back from the next one.
      size = 0
      for (v = from; v != next_units[j]; v = back[v]) path[++size] = v
      path[++size] = next_units[j]
      ring[1] = from
      for (k = 2; k <= size; k++) ring[k] = path[size - k + 2]
      # Told from its smallest unit on, so that each loop is printed once.
      first = 1
      for (k = 2; k <= size; k++) if (ring[k] < ring[first]) first = k
      for (k = 1; k <= size; k++) told[k] = ring[(first + k - 2) % size + 1]
      told[size + 1] = told[1]
      name = told[1]
      for (k = 2; k <= size + 1; k++) name = name " -> " told[k]
      if (name in printed) continue
      printed[name] = 1
      print "include loop: " name
      for (k = 1; k <= size; k++) print "  " edge[told[k], told[k + 1]]
      found++
    }
  }
  if (!found) print "no include loop between units in: " ENVIRON["FOLDERS"]
  exit found > 0
}'
