# Install rules that make an installed package look like a package of a
# ROS 2 (ament) workspace: its ament resource index entries and, for quorvel
# itself, package.xml and the environment hooks (share/quorvel/environment/
# and share/quorvel/local_setup.sh/.bash).
include_guard(GLOBAL)
include(GNUInstallDirs)

# quorvel_ament_index_entry(<resource type> <package> [<lines>...]): the file
# resource_index/<resource type>/<package>, holding one line per argument
# (an empty file without any).
function(quorvel_ament_index_entry type package)
  set(content "")
  foreach(line IN LISTS ARGN)
    string(APPEND content "${line}\n")
  endforeach()
  set(file "${PROJECT_BINARY_DIR}/ament_index/${type}/${package}")
  file(CONFIGURE OUTPUT "${file}" CONTENT "${content}" @ONLY)
  install(FILES "${file}" DESTINATION ${CMAKE_INSTALL_DATADIR}/ament_index/resource_index/${type})
endfunction()

# quorvel_ament_index_package(<package>): the marker that registers <package>
# in the index (ament_index's get_package_prefix, ros2 interface list).
function(quorvel_ament_index_package package)
  quorvel_ament_index_entry(packages ${package})
endfunction()

# quorvel_environment_hooks(<hook files>...): installs the hooks into
# share/quorvel/environment/ and the local_setup scripts that run them. The
# sh script names the prefix it was installed into, so it is written at
# install time (cmake --install --prefix may differ from the configured one).
function(quorvel_environment_hooks)
  set(share ${CMAKE_INSTALL_DATADIR}/quorvel)
  install(FILES ${ARGN} DESTINATION ${share}/environment)
  install(FILES "${QUORVEL_SOURCE_DIR}/cmake/environment/local_setup.bash" DESTINATION ${share})
  set(template "${QUORVEL_SOURCE_DIR}/cmake/environment/local_setup.sh.in")
  # Written first into a folder of its own per destination, so that
  # installs into several prefixes at once do not share the file.
  set(staging "${PROJECT_BINARY_DIR}/environment")
  install(CODE "
    # The prefix as an absolute path (cmake --install --prefix takes one
    # relative to the working folder), single quotes escaped for sh.
    get_filename_component(QUORVEL_QUOTED_PREFIX \"\${CMAKE_INSTALL_PREFIX}\" ABSOLUTE)
    string(MD5 _quorvel_destination \"\$ENV{DESTDIR}\${QUORVEL_QUOTED_PREFIX}\")
    string(REPLACE \"'\" \"'\\\\''\" QUORVEL_QUOTED_PREFIX \"\${QUORVEL_QUOTED_PREFIX}\")
    configure_file(\"${template}\" \"${staging}/\${_quorvel_destination}/local_setup.sh\" @ONLY)
    file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${share}\" TYPE FILE
      FILES \"${staging}/\${_quorvel_destination}/local_setup.sh\")
  ")
endfunction()
