#!/usr/bin/env bash
# Checks the layering of the sources (see docs/ARCHITECTURE.md, "Layers"):
#   - no file includes another folder's *_internal.h;
#   - gSavedState and gTeams[ appear only under database/, also through a macro of a database
#     header that names them (directly or through another such macro);
#   - the interface (shell/, pages/, dialogs/, setup/) includes no write header of the database
#     (database/*_writes.h) and writes no reference global of the saved block
#     (database/saved_state.h, the `inline ...& gX = ...` lines): no `=`, compound assignment,
#     `++`/`--`, address taken, binding to a non-const reference or pointer, or copy into it, also
#     through a macro; except the view settings listed under "View settings the interface writes"
#     in docs/ARCHITECTURE.md (a listed name that is no such global is an error);
#   - no file includes a header of a library its own library does not link (the link lines of
#     CMakeLists.txt say which), of a higher folder of the simulation (personnel, engine, season,
#     lowest first) or of a higher window folder within the interface (shell < pages < dialogs <
#     setup), except the edges listed in the table under "Allowed upward includes" in
#     docs/ARCHITECTURE.md; a listed edge that no longer exists is an error too, so the list
#     stays exact. Includes in quotes, in angle brackets, through "." or "..", and through a
#     macro of ours that names a header all count.
# The programs under apps/ may include anything, but name the saved state no more than the layers.
# Usage: check_layers.sh [source root]. Prints every violation; exits 1 when there is one.
set -euo pipefail

root="${1:-$(cd "$(dirname "$0")/.." && pwd)}"
cd "$root"
doc=docs/ARCHITECTURE.md
folders=(platform resources core database engine season personnel reports tools game shell pages dialogs setup)
interface=(shell pages dialogs setup)


[ -f "$doc" ] || { echo "check_layers: $doc is missing" >&2; exit 1; }
allowed="$(awk '/^#+ Allowed upward includes/ { on = 1; next }
                /^#+ / { on = 0 }
                on && /^\| `/ { gsub(/[`| ]+/, " "); print $1 " " $2 }' "$doc")"

failures=0
fail() {
  echo "check_layers: $*" >&2
  failures=$((failures + 1))
}

sources="$(find "${folders[@]}" \( -name '*.cpp' -o -name '*.h' \) -type f | sort)"

# Which folder's library may call which, from the build's link lines: "<folder> <library>
# <libraries it links, directly or not>". platform/ and resources/ are the bottom, under every
# library. Folders of one library may include each other in the order of `rank` below.
libraries="$(awk '
  /^vanto_layer_library\(/ {
    line = $0; sub(/^vanto_layer_library\(/, "", line); sub(/\).*$/, "", line)
    n = split(line, word, /[[:space:]]+/); name = word[1]; part = ""
    for (i = 2; i <= n; i++) {
      if (word[i] == "FOLDERS" || word[i] == "LINKS") { part = word[i]; continue }
      if (part == "FOLDERS") folder[word[i]] = name
      else if (word[i] ~ /^vanto_/) links[name] = links[name] " " word[i]
    }
  }
  function reach(name, seen,    n, each, i, out) {
    n = split(links[name], each, " "); out = ""
    for (i = 1; i <= n; i++)
      if (!(each[i] in seen)) { seen[each[i]] = 1; out = out " " each[i] reach(each[i], seen) }
    return out
  }
  END {
    print "platform platform"; print "resources platform"
    for (f in folder) { delete seen; print f, folder[f], reach(folder[f], seen) }
  }' CMakeLists.txt)"
[ -n "$libraries" ] || { echo "check_layers: no layer library in CMakeLists.txt" >&2; exit 1; }

# The macros of ours that name a header: "<name> <path>", for an include written through one.
include_macros="$(xargs grep -hE '^[[:space:]]*#[[:space:]]*define[[:space:]]+[A-Za-z_][A-Za-z_0-9]*[[:space:]]+["<]' \
  <<<"$sources" | sed -E 's/^[[:space:]]*#[[:space:]]*define[[:space:]]+([A-Za-z_0-9]+)[[:space:]]+["<]([^">]*)[">].*$/\1 \2/' || true)"

# One line per include of ours: "<file> <included file from the root> <upward: 1 or 0>
# <another folder's internal header: 1 or 0>". An include in quotes or angle brackets, or through
# a macro of ours that names a header, is taken from the root when it names a file there (after
# "." and ".." are worked out) and, in quotes, else from the including file's folder; includes
# that name no file of ours are left out.
edges="$(xargs grep -HE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[^[:space:]]' <<<"$sources" | awk \
    -v files="$sources" -v libraries="$libraries" -v macros="$include_macros" '
  # Within a library, the folders in their order: the simulation (personnel, engine, season)
  # and the interface (shell, pages, dialogs, setup).
  function rank(top) {
    if (top == "engine" || top == "pages") return 1
    if (top == "season" || top == "dialogs") return 2
    if (top == "setup") return 3
    return 0
  }
  function is_upward(from, to) {
    if (!(from in library) || !(to in library)) return 0
    if (library[from] == library[to]) return rank(to) > rank(from)
    if (library[to] == "platform") return 0
    return index(below[from] " ", " " library[to] " ") == 0
  }
  function normalise(path,    n, parts, out, i, m) {
    n = split(path, parts, "/"); m = 0
    for (i = 1; i <= n; i++) {
      if (parts[i] == "." || parts[i] == "") continue
      if (parts[i] == ".." && m > 0) { m--; continue }
      out[++m] = parts[i]
    }
    path = out[1]
    for (i = 2; i <= m; i++) path = path "/" out[i]
    return path
  }
  BEGIN {
    n = split(files, list, "\n"); for (i = 1; i <= n; i++) known[list[i]] = 1
    n = split(libraries, list, "\n")
    for (i = 1; i <= n; i++) {
      split(list[i], word, " "); library[word[1]] = word[2]
      below[word[1]] = substr(list[i], length(word[1]) + length(word[2]) + 2)
    }
    n = split(macros, list, "\n")
    for (i = 1; i <= n; i++) { split(list[i], word, " "); macro[word[1]] = word[2] }
  }
  {
    file = substr($0, 1, index($0, ":") - 1)
    inc = substr($0, index($0, ":") + 1); sub(/^[[:space:]]*#[[:space:]]*include[[:space:]]*/, "", inc)
    quoted = (inc ~ /^"/)
    if (inc ~ /^["<]/) { inc = substr(inc, 2); sub(/[">].*$/, "", inc) }
    else { sub(/[^A-Za-z_0-9].*$/, "", inc); if (!(inc in macro)) next; inc = macro[inc]; quoted = 1 }
    dir = file; sub(/\/[^\/]*$/, "", dir)
    if (inc !~ /^\./ && (normalise(inc) in known)) target = normalise(inc)
    else if (quoted) target = normalise(dir "/" inc)
    else next
    if (!(target in known)) next
    from = file; sub(/\/.*/, "", from)
    to = target; sub(/\/.*/, "", to)
    print file, target, (is_upward(from, to) ? 1 : 0), (to != from && target ~ /_internal\.h$/ ? 1 : 0)
  }')"

used_edges=""
while read -r file target upward internal; do
  [ -n "$file" ] || continue
  case "${file%%/*}" in
    shell | pages | dialogs | setup)
      if [[ "$target" =~ ^database/[^/]+_writes\.h$ ]]; then
        fail "$file includes $target, a write header of the database (the interface changes the league through game/'s actions)"
      fi ;;
  esac
  if [ "$internal" = 1 ]; then
    fail "$file includes $target, an internal header of another folder"
  fi
  if [ "$upward" = 1 ]; then
    used_edges+="$file $target"$'\n'
    grep -qxF "$file $target" <<<"$allowed" ||
      fail "$file includes $target, a header of a layer its library does not link or of a higher folder (not listed in $doc)"
  fi
done <<<"$edges"

while IFS= read -r edge; do
  [ -n "$edge" ] || continue
  grep -qxF "$edge" <<<"$used_edges" || fail "listed edge no longer exists: $edge"
done <<<"$allowed"

state_names='\bgSavedState\b|\bgTeams[[:space:]]*\['
while IFS= read -r hit; do
  fail "the saved state outside database/: $hit"
done < <(grep -rnE "$state_names" --include='*.cpp' --include='*.h' "${folders[@]}" apps |
           grep -v '^database/' || true)

# The macros of the database's headers whose expansion names the saved state: their own text
# names it, or another such macro (continued lines are joined first).
state_macros="$(find database -name '*.h' -print0 | xargs -0 awk '
  function names(text, word) {
    return text ~ ("(^|[^A-Za-z0-9_])" word "([^A-Za-z0-9_]|$)")
  }
  FNR == 1 { continued = "" }
  {
    line = continued $0; continued = ""
    if (line ~ /\\$/) { continued = substr(line, 1, length(line) - 1) " "; next }
    if (!match(line, /^[[:space:]]*#[[:space:]]*define[[:space:]]+[A-Za-z_][A-Za-z_0-9]*/)) next
    name = substr(line, RSTART, RLENGTH); sub(/^.*[[:space:]]/, "", name)
    body[name] = substr(line, RSTART + RLENGTH)
  }
  END {
    for (name in body)
      if (names(body[name], "gSavedState") || body[name] ~ /(^|[^A-Za-z0-9_])gTeams[[:space:]]*\[/)
        state[name] = 1
    do {
      grew = 0
      for (name in body) {
        if (name in state) continue
        for (macro in state)
          if (names(body[name], macro)) { state[name] = 1; grew = 1; break }
      }
    } while (grew)
    for (macro in state) print macro
  }')"
if [ -n "$state_macros" ]; then
  while IFS= read -r hit; do
    fail "the saved state outside database/ through a macro: $hit"
  done < <(grep -rnwE "$(paste -sd'|' <<<"$state_macros")" --include='*.cpp' --include='*.h' \
             "${folders[@]}" apps | grep -v '^database/' || true)
fi

# The interface's writes to the saved block's reference globals. The globals are read from
# database/saved_state.h; the view settings it may write from the table in the document.
block_globals=""
if [ -f database/saved_state.h ]; then
  block_globals="$(sed -nE 's/^inline[^=(]*\(?&[[:space:]]*(g[A-Za-z0-9_]+)\)?[^=]*=.*$/\1/p' \
    database/saved_state.h | sort -u)"
  [ -n "$block_globals" ] || fail "no reference global of the saved block in database/saved_state.h"
fi
view_settings="$(awk '/^#+ View settings the interface writes/ { on = 1; next }
                      /^#+ / { on = 0 }
                      on && /^\| `/ { gsub(/[`| ]+/, " "); print $1 }' "$doc")"
while IFS= read -r name; do
  [ -n "$name" ] || continue
  grep -qxF "$name" <<<"$block_globals" ||
    fail "listed view setting $name is not a reference global of the saved block"
done <<<"$view_settings"
written="$(grep -vxF -f <(printf '%s\n' "$view_settings" | sed '/^$/d'; echo '^$') <<<"$block_globals" || true)"

mapfile -t checked < <(find "${interface[@]}" \( -name '*.cpp' -o -name '*.h' \) -type f | sort)

if [ -n "$written" ] && [ "${#checked[@]}" -gt 0 ]; then
  while IFS= read -r hit; do
    fail "$hit"
  done < <(WRITTEN="$written" xargs perl -e '
    use strict; use warnings;
    my @globals = split /\n/, $ENV{WRITTEN};
    my (%body, %alias);
    my @checked = @ARGV;
    my @all = split /\n/, `find platform resources core database engine season personnel reports tools game shell pages dialogs setup -name "*.cpp" -o -name "*.h"`;
    # Every macro of the sources, continued lines joined.
    for my $file (@all) {
      open my $in, "<", $file or next;
      my $text = do { local $/; <$in> };
      $text =~ s/\\\n/ /g;
      while ($text =~ /^[ \t]*#[ \t]*define[ \t]+([A-Za-z_]\w*)(\([^)]*\))?(.*)$/mg) { $body{$1} = $3 }
    }
    # A macro that names a global stands for it (directly or through another such macro).
    my %name = map { $_ => $_ } @globals;
    my $grew = 1;
    while ($grew) {
      $grew = 0;
      my $any = join "|", map { quotemeta } keys %name;
      for my $macro (keys %body) {
        next if exists $name{$macro};
        if ($body{$macro} =~ /\b($any)\b/) { $name{$macro} = $name{$1}; $grew = 1 }
      }
    }
    my $n = join "|", map { quotemeta } keys %name;
    my $acc = qr/(?:\s*(?:\[[^\]]*\]|\.\w+|->\w+))*/;
    my $write = qr/
        \b(?<w>$n)\b$acc\s*(?:[-+*\/%&|^]|<<|>>)?=(?!=)
      | (?:\+\+|--)\s*\b(?<w>$n)\b
      | \b(?<w>$n)\b$acc\s*(?:\+\+|--)
      | (?:^|[=(,{:?]|\breturn)\s*&\s*\b(?<w>$n)\b
      | (?:^|[;{}])\s*(?!const\b)(?:static\s+)?[A-Za-z_][\w:<>]*\s*[&*]+\s*\w+\s*(?:=|\{)\s*&?\s*\b(?<w>$n)\b
      | \b(?:memset|memcpy|memmove|safe_strncpy|strcpy|strncpy|strcat|strncat|snprintf|sprintf|Format_String|fread)\s*\(\s*&?\s*\b(?<w>$n)\b
    /x;
    # A macro whose body writes one of them writes it where it is used.
    my %writing;
    for my $macro (keys %body) { $writing{$macro} = $name{$+{w}} if $body{$macro} =~ $write }
    my $wm = join "|", map { quotemeta } keys %writing;
    for my $file (@checked) {
      open my $in, "<", $file or next;
      my $line = 0;
      while (my $text = <$in>) {
        $line++;
        next if $text =~ /^\s*#\s*define\b/;
        $text =~ s{//.*$}{};
        $text =~ s/"(?:\\.|[^"\\])*"/""/g;
        if ($text =~ $write) {
          print "$file:$line writes $name{$+{w}} of the saved block (the interface changes the league through game/\x27s actions)\n";
        } elsif ($wm ne "" && $text =~ /\b($wm)\b/) {
          print "$file:$line writes $writing{$1} of the saved block through the macro $1\n";
        }
      }
    }' <<<"$(printf '%s\n' "${checked[@]}")" || true)
fi
# ---- the tests reach the league through the doors ----------------------------------------------
# A test reads and writes the league through the database's doors and the one test door
# (database/test_league_doors.h), never through gSavedState or gTeams; and only tests/ include
# that door.
if [ -d tests ]; then
  while IFS= read -r hit; do
    fail "the saved state named in a test (use the database's doors or database/test_league_doors.h): $hit"
  done < <(grep -rnwE 'gSavedState|gTeams' --include='*.cpp' --include='*.h' tests || true)
fi
while IFS= read -r hit; do
  fail "the test door outside tests/: $hit"
done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*["<]([^">]*/)?test_league_doors\.h[">]' \
           --include='*.cpp' --include='*.h' "${folders[@]}" apps \
           | grep -v '^database/test_league_doors\.cpp:' || true)

if [ "$failures" -gt 0 ]; then
  echo "check_layers: $failures problem(s)" >&2
  exit 1
fi
echo "check_layers: layering holds"
