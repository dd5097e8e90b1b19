# Environment hook of quorvel: the loader finds the libraries in <prefix>/lib.
# Sourced by share/quorvel/local_setup.sh with AMENT_CURRENT_PREFIX set.
_quorvel_prepend_unique_value LD_LIBRARY_PATH "$AMENT_CURRENT_PREFIX/lib"
