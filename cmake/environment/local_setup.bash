# Sets up the environment for quorvel (bash):
#   source <prefix>/share/quorvel/local_setup.bash
# The prefix is found from this file's own location, so a moved install
# still works.
AMENT_CURRENT_PREFIX=$(CDPATH= builtin cd -- "$(dirname -- "${BASH_SOURCE[0]}")/../.." > /dev/null && pwd)
. "$AMENT_CURRENT_PREFIX/share/quorvel/local_setup.sh"
