#!/usr/bin/env bash
# Installs the build into a scratch folder (DESTDIR, prefix /usr), as the
# package does, and follows every relative link of the installed
# documentation: each must name a file that is installed, and a #fragment a
# heading of that file (as Markdown viewers make anchors of headings).
#   installed-links.sh BUILD_DIR
set -euo pipefail
build=$1

fail()
{
    echo "FAIL: $*" >&2
    exit 1
}

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
DESTDIR=$scratch cmake --install "$build" --prefix /usr > /dev/null
docs=$scratch/usr/share/doc/calyxon
[[ -d $docs ]] || fail "no documentation installed in /usr/share/doc/calyxon"

# The link targets of a Markdown file, one per line, outside code blocks.
links_of()
{
    awk '/^```/ { code = !code; next } !code' "$1" |
        grep -oE '\]\([^)[:space:]]+\)' | sed -E 's/^\]\(//; s/\)$//' || true
}

# The anchors of a Markdown file's headings: lower case, punctuation
# dropped, spaces turned into hyphens.
anchors_of()
{
    awk '/^```/ { code = !code; next } !code && /^#+ /' "$1" |
        sed -E 's/^#+ +//' | tr '[:upper:]' '[:lower:]' |
        sed -E 's/[^[:alnum:] _-]//g; s/ /-/g'
}

links=0
problems=()
while IFS= read -r -d '' page; do
    while IFS= read -r link; do
        [[ $link =~ ^[a-z]+: ]] && continue # a web address or mail
        links=$((links + 1))
        path=${link%%#*}
        fragment=
        [[ $link == *'#'* ]] && fragment=${link#*#}
        target=$page
        [[ -n $path ]] && target=$(dirname "$page")/$path
        where=${page#"$scratch"}
        if [[ ! -f $target ]]; then
            problems+=("$where: $link: no such file")
        elif [[ -n $fragment ]] && ! anchors_of "$target" | grep -qxF -- "$fragment"; then
            problems+=("$where: $link: no such heading")
        fi
    done < <(links_of "$page")
done < <(find "$docs" -name '*.md' -print0)

((${#problems[@]} == 0)) || fail "broken links in the installed documentation:
$(printf '  %s\n' "${problems[@]}")"
# Both indexes are there, each as written: the one could overwrite the other.
root=$(cd "$(dirname "$0")/../.." && pwd)
cmp -s "$docs/README.md" "$root/README.md" || fail "/usr/share/doc/calyxon/README.md is not README.md"
cmp -s "$docs/docs/README.md" "$root/docs/README.md" ||
    fail "/usr/share/doc/calyxon/docs/README.md is not the documentation's index"
((links > 50)) || fail "only $links links found: the search missed the pages"
echo "$links relative links in $(find "$docs" -name '*.md' | wc -l) installed pages resolve"
