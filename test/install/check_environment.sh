#!/bin/sh
# check_environment.sh <prefix>: sources the installed local_setup scripts in
# fresh shells and checks what they leave in the environment.
prefix=$(cd "$1" && pwd) || exit 1
failures=0

# expect <description> <expected> <actual>
expect() {
  if [ "$2" != "$3" ]; then
    printf '%s\n  expected [%s]\n  got      [%s]\n' "$1" "$2" "$3"
    failures=$((failures + 1))
  fi
}

# in_sh <LD_LIBRARY_PATH or "-" for unset> <variable to print>: the variable
# after `. local_setup.sh` in sh, started from another folder.
in_sh() {
  (cd / && if [ "$1" = - ]; then unset LD_LIBRARY_PATH; else LD_LIBRARY_PATH=$1; export LD_LIBRARY_PATH; fi &&
    unset AMENT_PREFIX_PATH AMENT_CURRENT_PREFIX &&
    sh -c '. "$1/share/quorvel/local_setup.sh" && printf "%s|%s" "${'"$2"'-unset}" "${AMENT_CURRENT_PREFIX-unset}"' sh "$prefix")
}

lib=$prefix/lib
expect "unset LD_LIBRARY_PATH" "$lib|unset" "$(in_sh - LD_LIBRARY_PATH)"
expect "empty LD_LIBRARY_PATH" "$lib|unset" "$(in_sh '' LD_LIBRARY_PATH)"
expect "other entries kept in order" "$lib:/a:/b|unset" "$(in_sh /a:/b LD_LIBRARY_PATH)"
expect "entry moved to the front, not repeated" "$lib:/a:/b|unset" "$(in_sh "/a:$lib:/b:$lib" LD_LIBRARY_PATH)"
expect "empty entries dropped" "$lib:/a|unset" "$(in_sh ":/a:" LD_LIBRARY_PATH)"
expect "AMENT_PREFIX_PATH" "$prefix|unset" "$(in_sh - AMENT_PREFIX_PATH)"
# The Python modules' folder (lib/pythonX.Y/site-packages), where installed.
for python_dir in "$prefix"/lib/python*/site-packages; do
  if [ -d "$python_dir" ]; then
    expect "PYTHONPATH" "$python_dir:/a" \
      "$(cd / && PYTHONPATH=/a:$python_dir sh -c '. "$1/share/quorvel/local_setup.sh"; . "$1/share/quorvel/local_setup.sh"; printf %s "$PYTHONPATH"' sh "$prefix")"
  fi
done
expect "exported to child processes" "$lib" \
  "$(cd / && unset LD_LIBRARY_PATH && sh -c '. "$1/share/quorvel/local_setup.sh" && sh -c "printf %s \"\$LD_LIBRARY_PATH\""' sh "$prefix")"
expect "sourcing twice" "$lib:/a|unset" \
  "$(cd / && LD_LIBRARY_PATH=/a sh -c '. "$1/share/quorvel/local_setup.sh"; . "$1/share/quorvel/local_setup.sh"; printf "%s|%s" "$LD_LIBRARY_PATH" "${AMENT_CURRENT_PREFIX-unset}"' sh "$prefix")"

# bash finds the prefix from the script's own location: a copy of the
# install elsewhere sets up the copy.
if command -v bash > /dev/null; then
  copy=$(mktemp -d) || exit 1
  cp -R "$prefix/share" "$copy/"
  expect "local_setup.bash of a moved install" "$copy/lib" \
    "$(cd / && unset LD_LIBRARY_PATH && bash -c 'source "$1/share/quorvel/local_setup.bash" && printf %s "$LD_LIBRARY_PATH"' bash "$copy")"
  rm -rf "$copy"
fi

[ "$failures" -eq 0 ]
