# cmake -DSTAGE=<prefix> -DSTANDINS=<packages> -DLIBRARIES=<type supports>
#       [-DPYTHON_DIR=<site-packages folder> -DPYTHON_PACKAGES=<packages>
#        -DPYTHON_EXTENSION=<the C extension, relative to that folder>] -P check_layout.cmake
# Checks that an installed quorvel is a complete ROS 2 workspace package:
# package.xml, the CMake config, the environment hooks, the libraries and
# headers, and an ament resource index that ament_index and ros2 interface
# can read (every rosidl_interfaces entry names an installed definition and
# has its packages marker; package markers are empty).
set(failures "")
macro(fail)
  string(APPEND failures "  ${ARGN}\n")
endmacro()

set(index "${STAGE}/share/ament_index/resource_index")
set(expected_files
  share/quorvel/package.xml
  share/quorvel/local_setup.sh
  share/quorvel/local_setup.bash
  share/quorvel/environment/library_path.sh
  share/quorvel/environment/ament_prefix_path.sh
  share/quorvel/cmake/quorvelConfig.cmake
  share/quorvel/cmake/quorvelConfigVersion.cmake
  share/quorvel/cmake/quorvelTargets.cmake
  share/quorvel/cmake/QuorvelAmentVariables.cmake
  share/quorvel/action/DarovTask.action
  include/quorvel/quorvel/action/darov_task.h
  include/quorvel/quorvel/action/darov_task.hpp)
foreach(library IN LISTS LIBRARIES)
  list(APPEND expected_files lib/libquorvel__${library}.so)
endforeach()
foreach(package quorvel ${STANDINS})
  list(APPEND expected_files share/ament_index/resource_index/packages/${package}
    share/${package}/cmake/${package}Config.cmake)
endforeach()
# The Python packages, each importable (an __init__.py), quorvel's with its
# action module and type descriptions, and the hook that finds them.
if(PYTHON_DIR)
  list(APPEND expected_files share/quorvel/environment/pythonpath.sh
    ${PYTHON_DIR}/quorvel/action/__init__.py ${PYTHON_DIR}/quorvel/_descriptions.py)
  foreach(package IN LISTS PYTHON_PACKAGES)
    list(APPEND expected_files ${PYTHON_DIR}/${package}/__init__.py)
  endforeach()
  if(PYTHON_EXTENSION)
    list(APPEND expected_files ${PYTHON_DIR}/${PYTHON_EXTENSION})
  endif()
endif()
foreach(file IN LISTS expected_files)
  if(NOT EXISTS "${STAGE}/${file}")
    fail("missing ${file}")
  endif()
endforeach()

file(GLOB markers "${index}/packages/*")
foreach(marker IN LISTS markers)
  file(SIZE "${marker}" size)
  if(NOT size EQUAL 0)
    get_filename_component(name "${marker}" NAME)
    fail("packages/${name} is not an empty marker")
  endif()
endforeach()

# ament_index's interface listing refuses an interface package without a
# packages marker, for every package at once.
file(GLOB interface_packages RELATIVE "${index}/rosidl_interfaces" "${index}/rosidl_interfaces/*")
foreach(package IN LISTS interface_packages)
  if(NOT EXISTS "${index}/packages/${package}")
    fail("rosidl_interfaces/${package} has no packages/${package} marker")
  endif()
  file(STRINGS "${index}/rosidl_interfaces/${package}" lines)
  foreach(line IN LISTS lines)
    if(NOT EXISTS "${STAGE}/share/${package}/${line}")
      fail("rosidl_interfaces/${package} lists ${line}, not installed in share/${package}/")
    endif()
  endforeach()
endforeach()

set(interfaces "${index}/rosidl_interfaces/quorvel")
if(EXISTS "${interfaces}")
  file(READ "${interfaces}" content)
  if(NOT content STREQUAL "action/DarovTask.action\n")
    fail("rosidl_interfaces/quorvel holds [${content}], expected [action/DarovTask.action\\n]")
  endif()
else()
  fail("missing share/ament_index/resource_index/rosidl_interfaces/quorvel")
endif()

if(failures)
  message(FATAL_ERROR "install layout in ${STAGE}:\n${failures}")
endif()
