#!/usr/bin/env bash
# Makes the key pair that signs the update's version files. The private key goes to the file
# named (it stays with whoever publishes releases and never enters the repository); the public
# key, base64 of its 32 raw bytes, replaces the one the program carries, or goes to the second
# file named. Rebuild the program afterwards so that it trusts the new key.
#   scripts/make-release-key.sh ~/secret/zorv-release.pem
set -euo pipefail

if [[ $# -lt 1 || $# -gt 2 ]]; then
    echo "usage: $0 PRIVATE_KEY_FILE [PUBLIC_KEY_FILE]" >&2
    exit 2
fi
private=$1
public=${2:-$(dirname "$0")/../services/release-update-key.pub}
if [[ -e $private ]]; then
    echo "$private exists already; a release key is never overwritten" >&2
    exit 1
fi

(umask 077 && openssl genpkey -algorithm ed25519 -out "$private")
# The DER form of an Ed25519 public key ends with the 32 raw key bytes.
openssl pkey -in "$private" -pubout -outform DER | tail -c 32 | base64 -w 0 >"$public.new"
echo >>"$public.new"
mv "$public.new" "$public"
echo "private key: $private"
echo "public key:  $(cat "$public") (in $public)"
