#!/bin/sh
# Stops a command of the project that would do as root what belongs to a user: started through sudo,
# or by root for a folder in another user's home (the project, or the program folder named after
# the command). Its files would then belong to root, and the program would run as root. Says how to
# run it instead and exits 1; root working in folders of its own (a CI machine, a clean root) goes on.
#
#   sh scripts/as-user.sh "COMMAND AS THE USER TYPES IT" [FOLDER...]
set -eu
command=$1
shift
[ "$(id -u)" -eq 0 ] || exit 0

# The user in whose home a folder lies and who owns it (or its nearest parent that exists), when
# that user is not root; nothing otherwise.
home_owner() {
  f=$1
  # "--" ends the options: a folder's name may begin with "-". The dot after dirname's line keeps a
  # line break that ends a parent's name, which the command substitution would drop.
  while [ ! -e "$f" ] && [ "$f" != / ] && [ "$f" != . ]; do
    f=$(dirname -- "$f" && echo .)
    f=${f%?.}
  done
  uid=$(stat -c %u -- "$f")
  [ "$uid" -ne 0 ] || return 0
  entry=$(getent passwd "$uid") || return 0
  home=$(echo "$entry" | cut -d: -f6)
  case "$1/" in "$home"/*) echo "$entry" | cut -d: -f1 ;; esac
}

user=""
if [ -n "${SUDO_USER:-}" ] && [ "$SUDO_USER" != root ]; then
  user=$SUDO_USER
else
  for folder in "$PWD" "$@"; do
    user=$(home_owner "$folder")
    [ -z "$user" ] || break
  done
fi
[ -n "$user" ] || exit 0

# Where to run it: this folder when it lies in the user's home, where the user can enter it;
# otherwise (root's own copy of the project) the user's own copy.
where="in your own copy of the project"
home=$(getent passwd "$user" | cut -d: -f6) || home=""
if [ -n "$home" ] && [ "$home" != / ]; then
  case "$PWD/" in "$home"/*) where="in $PWD" ;; esac
fi

# printf and not echo: the shell's echo would turn a backslash in a folder's name into another
# character.
echo "This command runs as the user of the program, not as root (its files and the program would" >&2
printf '%s\n' "belong to root). Run it as $user, without sudo, $where:" >&2
printf '    %s\n' "$command" >&2
echo "It calls sudo itself, and only when Debian packages are missing." >&2
exit 1
