# Environment hook of quorvel: ament's resource index lookups (ros2 interface,
# ament_index) search this prefix.
_quorvel_prepend_unique_value AMENT_PREFIX_PATH "$AMENT_CURRENT_PREFIX"
