# Shared by quorvel's scripts and .ci/run; sourced, not run.

# A failing command inside $(...) stops the script as well.
shopt -s inherit_errexit

# The Debian 12 packages that building, testing and benchmarking quorvel need.
# shellcheck disable=SC2034 # used by install-deps
QUORVEL_DEBIAN_PACKAGES=(
  # Tool chain and build.
  build-essential cmake ninja-build pkg-config git ca-certificates binutils
  # Second compiler; its runtime gives the sanitizers and libFuzzer.
  clang libclang-rt-14-dev
  # Tests, benchmarks, leak checks and benchmark plots.
  googletest libgtest-dev libgmock-dev libbenchmark-dev valgrind gnuplot-nox
  # The install tests read package.xml with Python's standard library.
  python3
  # The Python message classes: their C extension and their tests.
  python3-dev python3-pytest
  # The YAML text of the C++ messages is read back by PyYAML in its test.
  python3-yaml
  # The example exchange's tests: pgrep finds a left-over server, tcpdump
  # shows that no packet leaves the loopback interface.
  procps tcpdump
  # The ROS 2 runtime packages and Fast DDS that quorvel builds against.
  librosidl-runtime-c-cpp-dev librosidl-typesupport-interface-dev librcutils-dev
  libfastcdr-dev libfastrtps-dev
)

# ROS 2 interface code generators, and the package that drags them in:
# quorvel is written without them, so none may be on the machine.
QUORVEL_FORBIDDEN_PACKAGES=(
  python3-rosidl rosidl-generator-c-cpp rosidl-cmake rosidl-core rosidl-tools
  librosidl-typesupport-introspection-c-cpp-dev fastddsgen
)

# quorvel_fail_listing <heading> <lines> [<advice>]: reports an error with
# the lines indented below the heading and stops the script.
quorvel_fail_listing() {
  local line
  {
    echo "error: $1"
    while IFS= read -r line; do echo "  $line"; done <<<"$2"
    if [[ -n "${3:-}" ]]; then echo "$3"; fi
  } >&2
  exit 1
}

quorvel_repo_root() {
  (cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
}

# Prints the forbidden packages whose files are on the machine (any dpkg
# state but "not-installed" and "config-files"), one a line.
quorvel_installed_forbidden_packages() {
  local package state
  for package in "${QUORVEL_FORBIDDEN_PACKAGES[@]}"; do
    state=$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null || true)
    case "$state" in
      "" | not-installed | config-files) ;;
      *) echo "$package" ;;
    esac
  done
}

# Stops the calling script when a ROS 2 interface code generator is installed.
quorvel_refuse_installed_generators() {
  local found
  found=$(quorvel_installed_forbidden_packages)
  if [[ -n "$found" ]]; then
    quorvel_fail_listing "ROS 2 interface code generator packages are installed:" "$found" \
      "quorvel must be built and tested without them; remove them (apt-get purge <package>) and run again."
  fi
}

# quorvel_split_words <array name> <text>: splits <text> into words the way a
# shell would (quotes group, nothing is expanded), so that CMAKE_ARGS can
# carry values with spaces, e.g. -DCMAKE_C_FLAGS='-O1 -fsanitize=address'.
quorvel_split_words() {
  local -n _quorvel_words=$1
  local parsed
  if ! parsed=$(xargs -r printf '%s\n' <<<"$2"); then
    echo "error: cannot split into words (unbalanced quote?): $2" >&2
    exit 2
  fi
  _quorvel_words=()
  if [[ -n "$parsed" ]]; then
    mapfile -t _quorvel_words <<<"$parsed"
  fi
}
