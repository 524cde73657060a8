#!/usr/bin/env bash
# Prepares a release's version file for the update: writes the package's SHA-256 digest as
# "SHA256" into its section [ZORV] (replacing an older one) and signs the file's exact bytes
# with the release's private key into VERSION_FILE.sig (base64 of the Ed25519 signature).
# Upload both files and the package together; any later change to the version file breaks the
# signature.
#   scripts/sign-update.sh Spiele/zorvchess.ini Spiele/ZorvChess.deb ~/secret/zorv-release.pem
set -euo pipefail

if [[ $# -ne 3 ]]; then
    echo "usage: $0 VERSION_FILE PACKAGE PRIVATE_KEY_FILE" >&2
    exit 2
fi
version_file=$1
package=$2
private=$3

digest=$(openssl dgst -sha256 -r "$package" | cut -d ' ' -f 1)
updated=$(mktemp "$version_file.XXXXXX")
trap 'rm -f "$updated" "$updated.sig"' EXIT
# Names and the section match in any letter case; a file with CR LF lines keeps them.
awk -v digest="$digest" '
    function header(line) { sub(/^\xef\xbb\xbf/, "", line); gsub(/[ \t\r]/, "", line); return toupper(line) }
    {
        eol = /\r$/ ? "\r" : ""
        if ($0 ~ /^(\xef\xbb\xbf)?[ \t]*\[/) {
            if (inside && !written) { print "SHA256=" digest eol; written = 1 }
            inside = header($0) == "[ZORV]"
            print
            found = found || inside
            next
        }
        if (inside && toupper($0) ~ /^[ \t]*SHA256[ \t]*=/) {
            if (!written) { print "SHA256=" digest eol; written = 1 }
            next
        }
        print
    }
    END {
        if (inside && !written) { print "SHA256=" digest eol; written = 1 }
        if (!found) exit 3
    }' "$version_file" >"$updated" || {
    echo "$version_file has no section [ZORV]" >&2
    exit 1
}
chmod --reference="$version_file" "$updated"
openssl pkeyutl -sign -inkey "$private" -rawin -in "$updated" | base64 -w 0 >"$updated.sig"
mv "$updated.sig" "$version_file.sig"
mv "$updated" "$version_file"
trap - EXIT
echo "signed $version_file (SHA256=$digest)"
